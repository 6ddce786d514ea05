#pragma once
// The owned items, supplies and coupons exactly as the server last sent them, on the persistent
// "SceneManager" object so they survive scene changes. Readers get copies, by index in sorted
// order.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "character/lists/MyItemRecords.h"
#include "platform/GameObject.h"

class MyItemdataSetting : public engine::Component {
 public:
  /// Most entries an owned list keeps: more than any inventory category holds, so that a list
  /// cannot grow the grids past what they show.
  static constexpr std::size_t kMaxListEntries = 500;
  std::vector<MyItemData> m_MyItemList;
  std::vector<MyItemSupplyData> m_MyItemSupplyList;
  std::vector<MyItemCouponData> m_MyItemCouponList;

  /// The component on "SceneManager" (added on first use), or null while that object is not
  /// loaded (logged once).
  static MyItemdataSetting* Find();

  void SetMyItemData(const MyItemData& data) { m_MyItemList.push_back(data); }
  void SetMyItemSupplyData(const MyItemSupplyData& data) { m_MyItemSupplyList.push_back(data); }
  void SetMyItemCouponData(const MyItemCouponData& data) { m_MyItemCouponList.push_back(data); }
  void InitMyItemList() { m_MyItemList.clear(); }
  void InitMyItemSupplyList() { m_MyItemSupplyList.clear(); }
  void InitMyCouponItemList() { m_MyItemCouponList.clear(); }
  /// A copy of the record at `index`; an empty record outside the list.
  MyItemData GetMyItemData(int index) const;
  MyItemSupplyData GetMyItemSupplyData(int index) const;
  MyItemCouponData GetMyItemCouponData(int index) const;
  int GetMyItemDataCnt() const { return static_cast<int>(m_MyItemList.size()); }
  int GetMyItemSupplyDataCnt() const { return static_cast<int>(m_MyItemSupplyList.size()); }
  int GetMyItemCouponDataCnt() const { return static_cast<int>(m_MyItemCouponList.size()); }
  std::string GetMyItemSupplyQty(int index) const { return GetMyItemSupplyData(index).m_ItemQty; }

  /// Sorts the items (stable) and, on the my-info screen, picks the tab of the first record.
  /// An empty list keeps the current tab.
  void SortMyItem();
  /// On the my-info screen, the tab of the first item; an empty list keeps the current tab.
  void ShowFirstItemTab();

  /// The texts of an item that its place in the sort depends on.
  struct ItemSortFields {
    std::string_view parts, reqLev, grade, id;
  };
  /// Where each item goes in SortMyItem's order: the k-th sorted item is `items[order[k]]`.
  static std::vector<std::uint32_t> ItemOrder(std::span<const ItemSortFields> items);
  /// Sorts the supplies (stable) and, on the my-info screen, picks the supply tab.
  void SortSupply();

  /// Negative when `a` goes first, positive when `b` does, 0 when equal. Each record has one
  /// key, so both are strict weak orderings; records of unknown parts (or levels and grades
  /// that are not numbers) go last.
  static int MyItemSort(const MyItemData& a, const MyItemData& b);
  static int SupplySort(const MyItemSupplyData& a, const MyItemSupplyData& b);
  /// 0, 1 or 2 for the three tutorial supplies, 3 for any other id.
  static int GetTutoSupplyItemSort(const std::string& itemId);
  /// Normal 0, rare 1, unique 2, legend 3 for the grade codes "0" to "3"; -1 otherwise.
  static int GradeRank(std::string_view grade);
  /// The my-info tab of a part code: rods and floats 0, tops and pants 1, hair and accessories
  /// 2, supplies 3, anything else 4.
  static int TabOfPart(const std::string& part);
};
