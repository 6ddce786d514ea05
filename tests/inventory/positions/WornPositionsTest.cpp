/*
 * Clicks the five item positions in the my-info room and in the shop and checks which worn part
 * each click opens. A table row per tab says what positions 1 to 5 should open, and each position
 * is clicked once with everything worn and once with nothing worn. The worn parts live in static
 * holders, so a pass first writes or resets them, then plants old values in the selection, clicks,
 * and compares the request, the scratch fields and the selection. The last test checks that both
 * scenes carry the objects and components the screens rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/detail/ShowMyItemDetailInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/Subsystems.h"
#include "core/ui/ButtonManager.h"
#include "inventory/MyInfoFixture.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "support/fakes/FakeShop.h"

namespace {

using engine::GameObject;
// The same path in both scenes.
constexpr const char* kSlots = "UI/Camera/Anchor/Panel_ItemSlot/ItemSlot";
// These three are read in the shop test only. A position click there closes the package popup and
// brings the clipped list back whether or not a part opens; the kShopPopup object opens only
// together with a part.
constexpr const char* kPackage = "UI/PanelItemList/Panel_Package_popup2";
constexpr const char* kListView = "UI/Camera/Anchor - Center/Window Root/UIPanel (Clipped View)";
constexpr const char* kShopPopup = "UI/Camera/PanelpopupEq";

// What a position click opens: the worn part's category, whether it is a supply, its id and seq.
struct Opened {
  // Also decides the holder in Scratch: 0 and 4 are equipment, 1 to 3 supplies, 5 to 8 costume.
  const char* ctg;
  bool supply;
  const char* id;
  const char* seq;
};
// Ids and seqs are all different, so opening the wrong part cannot match by chance. They must
// equal what WearEverything writes.
const Opened kRod{"0", false, "rod_1", "11"}, kLine{"1", true, "line_1", "12"},
    kFloat{"4", false, "float_1", "14"}, kBait{"2", true, "bait_1", "13"}, kGBait{"3", true, "chum_1", "19"},
    kHair{"5", false, "hair_1", "15"}, kUpper{"6", false, "top_1", "16"}, kPants{"7", false, "pants_1", "17"},
    kAcc{"8", false, "acc_1", "18"};

// Repeats the ids and seqs of the Opened constants; a value changed in one place only makes
// ExpectOpened fail.
void WearEverything() {
  using E = equipSelectInfo;
  using C = cosSelectInfo;
  using U = useSelectInfo;
  E::mRodID = "rod_1", E::mRodSeq = "11", E::mFloatName = "float_1", E::mFloatSeq = "14";
  C::mHairName = "hair_1", C::mHairSeq = "15", C::mUpperName = "top_1", C::mUpperSeq = "16";
  C::mPantsName = "pants_1", C::mPantsSeq = "17", C::mAccessoryName = "acc_1", C::mAccessorySeq = "18";
  U::mLineName = "line_1", U::mLineSeq = "12", U::mBaitName = "bait_1", U::mBaitSeq = "13";
  U::mGBaitName = "chum_1", U::mGBaitSeq = "19";
}

// Called before Unselect in each pass, which then blanks the scratch fields whatever the resets
// leave in them.
void WearNothing() {
  equipSelectInfo::Reset();
  cosSelectInfo::Reset();
  useSelectInfo::Reset();
}

// The holder's scratch fields the click of `o` fills.
std::pair<std::string, std::string> Scratch(const Opened& o) {
  const std::string c = o.ctg;
  // The pair is seq first, then id, the order ExpectOpened compares. kFloat (4) is caught here,
  // kBait (2) goes to the supply holder by its flag, and kHair (5) falls through to the costume
  // holder.
  if (c == "0" || c == "4") return {equipSelectInfo::mTempSeq, equipSelectInfo::mPanelTempName};
  if (o.supply) return {useSelectInfo::mTempSeq, useSelectInfo::mPanelTempName};
  return {cosSelectInfo::mTempSeq, cosSelectInfo::mPanelTempName};
}

class WornPositions : public invtest::MyInfoTest {
 protected:
  /// Clicks position `n` (1 to 5) after its debounce; the requests it sent.
  static std::vector<std::string> Click(int n, double after = 0.6) {
    // Position 3 is the object ItemSlot3 under the panel, in either scene. A missing slot or
    // button fails the expectation and yields an empty list instead of a null dereference.
    GameObject* slot = At(kSlots + std::to_string(n));
    auto* button = slot ? slot->GetComponent<ButtonManager>() : nullptr;
    EXPECT_NE(button, nullptr) << n;
    return button ? ClickSending(*button, after) : std::vector<std::string>{};
  }
  // Plants values that no worn part has, so a field left alone can be told from one that was
  // written. The scratch fields are blanked as well, or the values of an earlier pass could
  // satisfy the comparison.
  static void Unselect() {
    so().SelectItemSeq = "old", so().m_SelectMyITemID = "old_item", so().m_SelectMyItemType = 0;
    for (std::string* s :
         {&equipSelectInfo::mTempSeq, &equipSelectInfo::mPanelTempName, &cosSelectInfo::mTempSeq,
          &cosSelectInfo::mPanelTempName, &useSelectInfo::mTempSeq, &useSelectInfo::mPanelTempName})
      *s = "";
  }
  /// The one request and selection `o` asks for with `scene`.
  static void ExpectOpened(const std::vector<std::string>& sent, const Opened& o, int scene,
                           const std::string& what) {
    // ASSERT leaves only this helper, not the calling test; it keeps sent[0] from being read when
    // nothing was sent.
    ASSERT_EQ(sent.size(), 1u) << what;
    // Supplies are asked for by item id and other parts by issue seq: kLine expects item_id
    // line_1, kRod expects issue_seq 11.
    const std::string field = o.supply ? "\"item_id\":\"" + std::string(o.id) + "\""
                                       : "\"issue_seq\":\"" + std::string(o.seq) + "\"";
    const std::string req = o.supply ? "\"req_id\":\"myitem_supply_info\"" : "\"req_id\":\"myitem_info\"";
    EXPECT_NE(sent[0].find(req), std::string::npos) << what << ": " << sent[0];
    EXPECT_NE(sent[0].find(field), std::string::npos) << what << ": " << sent[0];
    // The scene is optional on a packet. One without it counts as -1 and so fails against both 19
    // (room) and 25 (shop).
    const auto& last = so().m_SendPacketList.back().m_Scene;
    EXPECT_EQ(last ? static_cast<int>(*last) : -1, scene) << what;
    EXPECT_EQ(Scratch(o), std::make_pair(std::string(o.seq), std::string(o.id))) << what;
    EXPECT_EQ(so().m_SelectMyITemID, o.id) << what;
    EXPECT_EQ(so().m_SelectMyItemType, o.supply ? 2 : 1) << what;
    // A supply click must leave this seq alone, so the value planted by Unselect has to survive
    // it.
    EXPECT_EQ(so().SelectItemSeq, o.supply ? "old" : o.seq) << what;
  }
  // Needs Unselect before the click: an empty request list alone would not show that the selection
  // stayed untouched.
  static void ExpectNothing(const std::vector<std::string>& sent, const std::string& what) {
    EXPECT_TRUE(sent.empty()) << what;
    EXPECT_EQ(so().m_SelectMyITemID, "old_item") << what;
    EXPECT_EQ(so().SelectItemSeq, "old") << what;
    EXPECT_EQ(so().m_SelectMyItemType, 0) << what;
  }
};

// Shared by the room and shop tables. Each fills the field its own scene uses, index or shop, and
// leaves the other at 0 or empty.
struct TabCase {
  const char* tab;
  int index;                      ///< my-info room: the tab index shown
  std::vector<std::string> shop;  ///< shop: its markers shown
  const Opened* positions[5];     ///< what positions 1 to 5 open; null: nothing
};

TEST_F(WornPositions, InTheMyInfoRoomAPositionOpensThePartItsTabShows) {
  ASSERT_TRUE(Open());
  // Equipment and supplies open the same five parts, and so do costume and skill. In the latter
  // pair position 3 is empty, so the categories run 5, 6, none, 7, 8.
  const TabCase cases[] = {
      {"equipment", 0, {}, {&kRod, &kLine, &kFloat, &kBait, &kGBait}},
      {"supplies", 3, {}, {&kRod, &kLine, &kFloat, &kBait, &kGBait}},
      {"costume", 1, {}, {&kHair, &kUpper, nullptr, &kPants, &kAcc}},
      {"skill", 2, {}, {&kHair, &kUpper, nullptr, &kPants, &kAcc}},
      {"coupons", 4, {}, {nullptr, nullptr, nullptr, nullptr, nullptr}},
  };
  for (const TabCase& c : cases) {
    // The index has to be stored before ResetItemTap, which redraws the bar from it.
    so().m_MyRoomClickMenuIndex = c.index;
    Subsystems::Get<IMyInfoScreen>().ResetItemTap();
    for (int n = 1; n <= 5; ++n) {
      const std::string what = std::string(c.tab) + " tab, position " + std::to_string(n);
      for (bool worn : {true, false}) {
        worn ? WearEverything() : WearNothing();
        Unselect();
        // An opening click must clear this flag and replace the category, while any other click
        // must leave "x" in place.
        Panel().bEquipNoEquip = true;
        Panel().mSelectedCategory = "x";
        // The worn and the bare pass click the same button, so the default wait of 0.6 is needed
        // to keep the debounce from swallowing the second one.
        const std::vector<std::string> sent = Click(n);
        const Opened* o = c.positions[n - 1];
        if (worn && o) {
          ExpectOpened(sent, *o, 19, what);
          EXPECT_EQ(Panel().mSelectedCategory, o->ctg) << what;
          EXPECT_FALSE(Panel().bEquipNoEquip) << what;
        } else {
          ExpectNothing(sent, what + (worn ? "" : ", nothing worn"));
          EXPECT_EQ(Panel().mSelectedCategory, "x") << what;
        }
      }
    }
  }
  // With no rod worn, position 1 of the equipment tab does nothing even though hair is worn.
  so().m_MyRoomClickMenuIndex = 0;
  Subsystems::Get<IMyInfoScreen>().ResetItemTap();
  WearEverything();
  // Only the id is cleared and the seq stays 11, so the id alone decides whether a rod is worn.
  equipSelectInfo::mRodID.clear();
  Unselect();
  ExpectNothing(Click(1), "no rod, hair worn");
}

TEST_F(WornPositions, TwoClicksInsideTheDebounceSendOneRequest) {
  ASSERT_TRUE(Open());
  WearEverything();
  // The second click comes 0.2 after the first and is dropped. Position 2 follows 0.1 later, still
  // too early for position 3, and is accepted.
  EXPECT_EQ(Click(3).size(), 1u);
  EXPECT_TRUE(Click(3, 0.2).empty());
  EXPECT_EQ(Click(2, 0.1).size(), 1u) << "each position has its own debounce";
}

TEST_F(WornPositions, InTheShopAPositionOpensThePartItsTabShowsAndAlwaysBringsTheListBack) {
  // The fake tells the scene which tab markers are shown and holds the category a click chooses.
  auto& shop = testenv::InstallFake<testenv::FakeShop>();
  auto op = engine::Scenes::LoadSceneAsync("Scene_shop_RE");
  // Loading takes frames. The limit of ten turns a load that never finishes into a failed assert
  // rather than an endless loop.
  for (int i = 0; i < 10 && !op->isDone; ++i) Step();
  ASSERT_TRUE(op->succeeded);
  // Unlike in the room, the skill tab opens only the hair at position 1. Without a marker no
  // position opens a part.
  const TabCase cases[] = {
      {"equipment", 0, {"OEquip"}, {&kRod, &kLine, &kFloat, &kBait, &kGBait}},
      {"supplies", 0, {"OUse"}, {&kRod, &kLine, &kFloat, &kBait, &kGBait}},
      {"costume", 0, {"OCos"}, {&kHair, &kUpper, nullptr, &kPants, &kAcc}},
      {"skill", 0, {"OSkill"}, {&kHair, nullptr, nullptr, nullptr, nullptr}},
      {"none", 0, {}, {nullptr, nullptr, nullptr, nullptr, nullptr}},
  };
  for (const TabCase& c : cases) {
    shop.shownMarkers = c.shop;
    for (int n = 1; n <= 5; ++n) {
      const std::string what = std::string(c.tab) + " tab, position " + std::to_string(n);
      for (bool worn : {true, false}) {
        worn ? WearEverything() : WearNothing();
        Unselect();
        shop.selectCtg = "x";
        // Each object starts in the state opposite to the one an opening click leaves, so the
        // checks prove that the click switched it.
        At(kPackage)->SetActive(true);
        At(kListView)->SetActive(false);
        At(kShopPopup)->SetActive(false);
        const std::vector<std::string> sent = Click(n);
        // Checked ahead of the branch because the list must also come back when the position is
        // empty or nothing is worn.
        EXPECT_FALSE(At(kPackage)->activeSelf()) << what;
        EXPECT_TRUE(At(kListView)->activeSelf()) << what;
        const Opened* o = c.positions[n - 1];
        if (worn && o) {
          ExpectOpened(sent, *o, 25, what);
          EXPECT_EQ(shop.selectCtg, o->ctg) << what;
          EXPECT_TRUE(At(kShopPopup)->activeSelf()) << what;
        } else {
          ExpectNothing(sent, what + (worn ? "" : ", nothing worn"));
          EXPECT_EQ(shop.selectCtg, "x") << what;
          EXPECT_FALSE(At(kShopPopup)->activeSelf()) << what;
        }
      }
    }
  }
}

// Click looks up a slot's ButtonManager and neither its collider nor its numbered component, so
// those are looked for here by name.
TEST_F(WornPositions, TheScenesCarryTheTabBarTheCullingAndThePositions) {
  ASSERT_TRUE(Open());
  const std::string bar = "UI/Camera/Anchor/Panel_tap/";
  for (const char* button :
       {"EquipNoSelect", "CostumeNoSelect", "SkillNoSelect", "UseItemNoSelect", "CouponNoSelect"}) {
    GameObject* b = At(bar + button);
    ASSERT_NE(b, nullptr) << button;
    EXPECT_NE(b->GetComponentByName("cMenuSelect"), nullptr) << button;
    EXPECT_NE(b->GetComponentByName("BoxCollider"), nullptr) << button;
  }
  // Compares addresses: the panel must hold the very objects of the bar, not others that look
  // alike.
  EXPECT_EQ(At(bar + "EquipSelect"), Panel().OEquip.get());
  EXPECT_EQ(At(bar + "UseItemSelect"), Panel().OUse.get());
  EXPECT_EQ(At(bar + "CostumeSelect"), Panel().OCos.get());
  EXPECT_EQ(At(bar + "SkillSelect"), Panel().OSkill.get());
  EXPECT_EQ(At(bar + "CouponSelect"), Panel().m_Coupon.get());
  EXPECT_NE(At("UI/Camera/Anchor/Panel_List")->GetComponentByName("cMyChildOptimize"), nullptr);
  const cMyRoomPanel::Ref* columns[] = {&Panel().oItemSlot1, &Panel().oItemSlot2, &Panel().oItemSlot3,
                                        &Panel().oItemSlot4, &Panel().oItemSlot5};
  // Column n of the panel must carry the component of the same number, CItemSlot3 for the third,
  // so two swapped references fail.
  for (int n = 1; n <= 5; ++n) {
    GameObject* slot = columns[n - 1]->get();
    ASSERT_NE(slot, nullptr) << n;
    EXPECT_NE(slot->GetComponentByName("CItemSlot" + std::to_string(n)), nullptr) << n;
    EXPECT_NE(slot->GetComponentByName("BoxCollider"), nullptr) << n;
  }

  auto op = engine::Scenes::LoadSceneAsync("Scene_shop_RE");
  for (int i = 0; i < 10 && !op->isDone; ++i) Step();
  ASSERT_TRUE(op->succeeded);
  auto* detail = At("MyShopManager")->GetComponent<ShowMyItemDetailInfo>();
  ASSERT_NE(detail, nullptr);
  // Ties the object the shop click test watches to the one this component holds.
  EXPECT_EQ(detail->m_PanelPopupEq.get(), At(kShopPopup));
  EXPECT_NE(At(kPackage), nullptr);
  EXPECT_NE(At(kListView), nullptr);
  for (int n = 1; n <= 5; ++n) {
    GameObject* slot = At(kSlots + std::to_string(n));
    ASSERT_NE(slot, nullptr) << n;
    EXPECT_NE(slot->GetComponentByName("CItemSlot" + std::to_string(n)), nullptr) << n;
    EXPECT_NE(slot->GetComponentByName("BoxCollider"), nullptr) << n;
  }
}

}  // namespace
