/*
 * Follows a tab click on the my-info screen from the button to the redrawn bar. The click only
 * stores the tab's index and sends the list request; the bar changes when the answer arrives, and
 * the answered list then decides the index. The tests check these halves apart, by clicking
 * without an answer and by redrawing for a chosen index, and at the end run click and answer
 * together. The index lives in the shared object, so a test sets it before relying on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/lists/ListReplies.h"
#include "character/lists/MyItemdataSetting.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/Subsystems.h"
#include "core/ui/ButtonManager.h"
#include "inventory/MyInfoFixture.h"
#include "inventory/tabs/MyInfoTabs.h"
#include "inventory/tabs/cMenuSelect.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {

using engine::GameObject;
using nlohmann::json;
constexpr const char* kBar = "UI/Camera/Anchor/Panel_tap/";

class MyInfoTabs : public invtest::MyInfoTest {
 protected:
  void SetUp() override {
    MyInfoTest::SetUp();
    ASSERT_TRUE(Open());
  }
  /// Clicks the tab button `name` after its debounce; the requests the click sent.
  static std::vector<std::string> Click(const std::string& name, double after = 0.6) {
    // A missing button or handler fails the expectation before the empty list is returned, so a
    // caller that expects no request cannot mistake it for a dropped click.
    GameObject* button = At(kBar + name);
    auto* handler = button ? button->GetComponent<cMenuSelect>() : nullptr;
    EXPECT_NE(handler, nullptr) << name;
    return handler ? ClickSending(*handler, after) : std::vector<std::string>{};
  }
  /// The tab the bar shows selected, or -1 when its objects disagree or none is.
  static int SelectedTab() {
    int selected = -1;
    for (int k = 0; k < static_cast<int>(myinfotabs::kTabs.size()); ++k) {
      // A tab has four objects. When it is selected, its selected object and on-caption are shown
      // while its button and off-caption are hidden; otherwise it is the reverse. Any mixture
      // gives -2 at once.
      const myinfotabs::Tab& t = myinfotabs::kTabs[static_cast<std::size_t>(k)];
      const bool on = ShownSelf(kBar + std::string(t.selected));
      if (on != ShownSelf(kBar + std::string(t.onCaption)) || on == ShownSelf(kBar + std::string(t.button)) ||
          on == ShownSelf(kBar + std::string(t.offCaption)))
        return -2;
      // A second selected tab turns the result into -2, and it stays so because only -1 can still
      // take an index. A bar with none selected gives -1.
      if (on) selected = selected == -1 ? k : -2;
    }
    return selected;
  }
  // Stores the index first, since the redraw shows the tab the index names at that moment.
  static void ShowTab(int index) {
    so().m_MyRoomClickMenuIndex = index;
    Subsystems::Get<IMyInfoScreen>().ResetItemTap();
  }
};

TEST_F(MyInfoTabs, ATabClickStoresItsIndexAndAsksForItsListRedrawingNothing) {
  struct Case {
    const char* button;
    int index;
    std::vector<std::string> fields;  ///< in the one request sent
  };
  // The requested category is not the tab index: costume has index 1 and asks for 2, skill has
  // index 2 and asks for 3. Supplies and coupons have requests of their own.
  const Case cases[] = {
      {"EquipNoSelect", 0, {"\"req_id\":\"myitem_list\"", "\"all_yn\":\"Y\"", "\"ctg\":\"0\""}},
      {"CostumeNoSelect", 1, {"\"req_id\":\"myitem_list\"", "\"all_yn\":\"Y\"", "\"ctg\":\"2\""}},
      {"SkillNoSelect", 2, {"\"req_id\":\"myitem_list\"", "\"all_yn\":\"Y\"", "\"ctg\":\"3\""}},
      {"UseItemNoSelect", 3, {"\"req_id\":\"myitem_supply_list\"", "\"all_yn\":\"Y\""}},
      {"CouponNoSelect", 4, {"\"req_id\":\"myitem_coupon_list\"", "\"coupon_id\":\"all\""}},
  };
  for (const Case& c : cases) {
    // Draws tab 0 and then puts 9 in the index, so the click's write becomes visible. The bar
    // still on 0 at the end shows, for the tabs other than equipment, that the click did not
    // redraw it.
    ShowTab(0);
    so().m_MyRoomClickMenuIndex = 9;
    so().m_HairAcc = "x";
    engine::LogCapture log;
    const std::vector<std::string> sent = Click(c.button);
    EXPECT_EQ(so().m_MyRoomClickMenuIndex, c.index) << c.button;
    ASSERT_EQ(sent.size(), 1u) << c.button;
    for (const std::string& f : c.fields)
      EXPECT_NE(sent[0].find(f), std::string::npos) << c.button << ": " << sent[0];
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, std::string("name = ") + c.button), 1) << c.button;
    // Clearing is required only of the three tabs that send myitem_list; for 3 and 4 nothing is
    // checked.
    if (c.index < 3) {
      EXPECT_EQ(so().m_HairAcc, "") << c.button;
    }
    EXPECT_EQ(SelectedTab(), 0) << c.button << ": the bar waits for the answer";
  }
}

TEST_F(MyInfoTabs, AnUnknownButtonAndASecondClickInsideTheDebounceDoNothing) {
  // The handler is a real one and only the object's name is unknown, so it is the name that makes
  // the click do nothing.
  GameObject* other = GameObject::Create("ShopNoSelect", At("UI/Camera/Anchor/Panel_tap"));
  other->AddComponent<cMenuSelect>();
  so().m_MyRoomClickMenuIndex = 2;
  // Wait first, or the debounce could be what drops the click. The list is emptied afterwards so
  // that earlier requests do not count.
  engine::Runtime::Get().StepSeconds(0.6);
  so().m_SendPacketList.clear();
  other->GetComponent<cMenuSelect>()->OnClick();
  EXPECT_EQ(so().m_MyRoomClickMenuIndex, 2);
  EXPECT_TRUE(so().m_SendPacketList.empty());

  EXPECT_EQ(Click("CostumeNoSelect").size(), 1u);
  // An accepted click would replace the 7 with 1.
  so().m_MyRoomClickMenuIndex = 7;
  EXPECT_TRUE(Click("CostumeNoSelect", 0.3).empty());
  EXPECT_EQ(so().m_MyRoomClickMenuIndex, 7);
  // A dropped click does not restart the debounce: this one comes 0.3 after the dropped click but
  // 0.6 after the accepted one.
  EXPECT_EQ(Click("CostumeNoSelect", 0.3).size(), 1u) << "half a second after the accepted click";
}

TEST_F(MyInfoTabs, TheBarShowsTheIndexedTabSelectedAndEveryOtherUnselected) {
  // 5 and -1 name no tab: the bar then shows none selected, and no warning is logged.
  for (int index : {0, 1, 2, 3, 4, 5, -1}) {
    engine::LogCapture log;
    ShowTab(index);
    EXPECT_EQ(SelectedTab(), index >= 0 && index <= 4 ? index : -1) << index;
    // A developer's trace: at debug level, so a road run's warnings stay for faults.
    EXPECT_EQ(log.Count(engine::LogLevel::Debug,
                        "*** cMenuSelect.ResetItemTap().m_MyRoomClickMenuIndex:" + std::to_string(index)),
              1)
        << index;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << index;
  }
  // The selected objects are the controller's tab markers.
  ShowTab(3);
  EXPECT_TRUE(Panel().OUse->activeSelf());
  EXPECT_FALSE(Panel().OEquip->activeSelf());
  EXPECT_FALSE(Panel().ONoUse->activeSelf());
  EXPECT_TRUE(Panel().ONoEquip->activeSelf());
}

TEST_F(MyInfoTabs, WithoutTheBarTheRedrawIsLoggedAndNothingChanges) {
  ShowTab(1);
  // Switching the bar off is enough for the redraw to miss it, and it keeps the state of the bar's
  // objects to be read afterwards. The index is 3 by then, yet the bar must still show 1.
  At("UI/Camera/Anchor/Panel_tap")->SetActive(false);
  engine::LogCapture log;
  ShowTab(3);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "!!!!!! Obj_Panel_Tap is NULL !!!!!"), 1);
  At("UI/Camera/Anchor/Panel_tap")->SetActive(true);
  EXPECT_EQ(SelectedTab(), 1);
}

// Only seq, id and part vary. The part decides the tab of a list: 0 gives tab 0, 6 gives tab 1 and
// 5 gives tab 2.
json Item(const std::string& seq, const std::string& id, const std::string& part) {
  return {{"issue_seq", seq},    {"item_id", id},       {"parts", part},      {"curr_equiped_yn", "N"},
          {"can_equip_yn", "Y"}, {"dur", "10"},         {"max_dur", "10"},    {"gender", "1"},
          {"req_lvl", "1"},      {"item_grade", "0"},   {"enchant_lvl", "0"}, {"bind", "0"},
          {"bind_type", "0"},    {"grow_or_ench", "E"}, {"growth", "0"},      {"max_growth", "0"},
          {"synth_lvl", "0"},    {"max_synth", "0"}};
}

// The list's member name is a parameter because it depends on the answer: item_list for items,
// supply_list for supplies.
json ListAnswer(const char* resId, const char* member, json list) {
  return {{"res_id", resId},
          {"category", "Fnd"},
          {member, std::move(list)},
          {"curr_slot_info", {{"occupied", "1"}, {"capacity", "5"}}},
          {"next_slot_info", json::object()}};
}

// The tab shown after an answer is the one its sorted list belongs to, whichever tab was clicked.
TEST_F(MyInfoTabs, TheAnsweredListChoosesTheTabTheBarShows) {
  struct Case {
    const char* what;
    const char* button;
    // Kept as a function so that the answer is handled after the click, inside the loop, and not
    // while the table is built.
    std::function<void()> answer;
    int tab;
  };
  // In the first three rows the answer belongs to another tab than the clicked button: costume is
  // clicked, a part 0 item arrives, and tab 0 is shown. The empty supply list still gives tab 3,
  // so no item is needed for that choice.
  const Case cases[] = {
      {"an equipment list", "CostumeNoSelect",
       [] { RecvMyitemlistOK(ListAnswer("myitem_list_ok", "item_list", {Item("1", "rod_1", "0")})); }, 0},
      {"a costume list", "EquipNoSelect",
       [] { RecvMyitemlistOK(ListAnswer("myitem_list_ok", "item_list", {Item("2", "top_1", "6")})); }, 1},
      {"a hair list after the costume tab", "CostumeNoSelect",
       [] { RecvMyitemlistOK(ListAnswer("myitem_list_ok", "item_list", {Item("3", "hair_1", "5")})); }, 2},
      {"an empty supply list", "UseItemNoSelect",
       [] { RecvMyItemSupplyInfoOK(ListAnswer("myitem_supply_list_ok", "supply_list", json::array())); }, 3},
      {"the coupons", "CouponNoSelect",
       [] {
         RecvCouponListOK(json{
             {"res_id", "myitem_coupon_list_ok"},
             {"category", "Fnd"},
             {"coupon_list",
              json::array({{{"coupon_id", "Gold"}, {"qty", "2"}, {"coupon_nm", "c1"}, {"desc", "d1"}}})}});
       },
       4},
  };
  for (const Case& c : cases) {
    // Starts on a tab other than the expected one, 0 when 1 is expected and 1 otherwise, so the
    // bar has to change.
    ShowTab(c.tab == 1 ? 0 : 1);
    Click(c.button);
    c.answer();
    EXPECT_EQ(so().m_MyRoomClickMenuIndex, c.tab) << c.what;
    EXPECT_EQ(SelectedTab(), c.tab) << c.what;
  }
}

}  // namespace
