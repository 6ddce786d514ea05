/*
 * Keeps static lists of items, supplies and coupons, and writes an item's durability or a supply's
 * quantity into a panel's labels. Callers name a record by list index, which At checks, or by
 * issue sequence, which mHtMyItemList first turns into an index. InputDurablilty and
 * InputSupplyItemCnt share the labels under "PanelDur", so the first shows again what the second
 * hides.
 */
#include "character/legacy/MyInfoRecvItemList.h"

#include <optional>

#include "character/ui/Widgets.h"
#include "data/CConvertKorean.h"
#include "platform/NetNumber.h"

using kitui::Part;
using kitui::SetText;
using kitui::Show;

namespace {

// Null for a negative index or one past the end. The pointer goes into the vector, so it must not
// be kept across a change of the list.
template <class T>
T* At(std::vector<T>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

}  // namespace

void MyInfoRecvItemList::Init() {
  LMyInfoRecvItemList.clear();
  m_MyInfoRecvSupplyItemList.clear();
  mHtMyItemList.clear();
  hashIndex = 0;
}

// The index text found for the sequence must parse and lie inside the list, or the answer is
// false. Durabilities are compared as text: "5" and "05" count as different.
bool MyInfoRecvItemList::IsCanRepair(const std::string& aSeq) {
  auto it = mHtMyItemList.find(aSeq);
  const std::optional<int> index =
      it == mHtMyItemList.end() ? std::nullopt : engine::TryParseInt32(it->second);
  const MyInfoRecvItemInfo* item = index ? At(LMyInfoRecvItemList, *index) : nullptr;
  return item && item->durability != item->MaxDurability;
}

void MyInfoRecvItemList::InputDurablilty(engine::GameObject& panel, int itemListIndex) {
  const MyInfoRecvItemInfo* item = At(LMyInfoRecvItemList, itemListIndex);
  engine::GameObject* dur = item ? Part(panel, "PanelDur") : nullptr;
  if (!dur) return;
  engine::GameObject* now = Part(*dur, "NowDur");
  Show(now, true);
  SetText(now, item->durability);
  engine::GameObject* max = Part(*dur, "MaxDur");
  Show(max, true);
  SetText(max, item->MaxDurability);
  // InputSupplyItemCnt writes a quantity into this label, so a reused panel needs its separator
  // back.
  SetText(Part(*dur, "DurSlash"), "/");
}

// Takes the labels from the given panel itself, not from its "PanelDur", and leaves visibility and
// separator alone.
void MyInfoRecvItemList::InputDurabliltyPanel(engine::GameObject& panel, int itemListIndex) {
  const MyInfoRecvItemInfo* item = At(LMyInfoRecvItemList, itemListIndex);
  if (!item) return;
  SetText(Part(panel, "NowDur"), item->durability);
  SetText(Part(panel, "MaxDur"), item->MaxDurability);
}

void MyInfoRecvItemList::InputSupplyItemCnt(engine::GameObject& panel, int itemIndex) {
  const MyInfoRecvSupplyItemInfo* supply = At(m_MyInfoRecvSupplyItemList, itemIndex);
  engine::GameObject* dur = supply ? Part(panel, "PanelDur") : nullptr;
  if (!dur) return;
  Show(Part(*dur, "NowDur"), false);
  Show(Part(*dur, "MaxDur"), false);
  engine::GameObject* slash = Part(*dur, "DurSlash");
  Show(slash, true);
  panel.SetActive(true);
  // A quantity of "-1" shows the text kept under "14"; "30" shows as it is.
  SetText(slash, supply->m_Qty == "-1" ? CConvertKorean::GetText("14") : supply->m_Qty);
}

void MyInfoRecvItemList::ChangeGuisok(int Index) {
  MyInfoRecvItemInfo* item = At(LMyInfoRecvItemList, Index);
  if (!item || item->BindType != "2") return;
  item->Bind = "1";
  item->BindType = "1";
}

void MyInfoRecvItemList::InputRefairMaxValue(int Index) {
  if (MyInfoRecvItemInfo* item = At(LMyInfoRecvItemList, Index)) item->durability = item->MaxDurability;
}

void MyInfoRecvItemList::Reset() {
  Init();
  m_MyCouponList.clear();
}
