/*
 * Exercises the quest popup from a finished quest's record down to the labels, icons and portrait
 * in the scene. Records wait in SharedObject2's compQuestQue, a frame takes one out and opens the
 * popup, and the server's answer to the claim frees it for the next. The tests of the contents
 * skip the queue and call CompQuestPopup::MainQ through Fill. A record supplies the money and
 * points to a row of QuestInfos::Questlist, which supplies the texts, the reward item and the
 * giver, so tests edit that row before filling.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/globalfunc/GlobalFunc.h"
#include "core/language/LocalHelper.h"
#include "core/records/CompQuestInfo.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/popups/CompQuestPopup.h"
#include "progress/quest/popups/GlobalQuestPopup.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

using engine::GameObject;

namespace {

// The checks on whether the popup is open look at its Camera child. The constants that end in a
// slash are prefixes for a child's name, while kStory is already a whole path.
const std::string kPopup = "Popup_Quest/Camera";
const std::string kWindow = "Popup_Quest/Camera/Anchor/popup_mainbasic/";
const std::string kBack = kWindow + "Panel_background/";
const std::string kQuest = kBack + "Label_quest/";
const std::string kMoney = kWindow + "Panel_reward/Panel_money/";
const std::string kItem = kWindow + "Panel_reward/Panel_item/";
const std::string kChar = kWindow + "Panel_char/";
const std::string kStory = kWindow + "Window Root/UIPanel (Clipped View)/UIGrid_Quest/indexbook_index/Label";
constexpr const char* kRod = "A1000_0_rod_1";

// The texts are derived from the name, so a label shows which field it was filled from: "First"
// gives the condition "Do First", the story "First done" in AC and "First first" in BC. The
// default reward is one rod of grade 2 without a coupon, and tests overwrite these fields where
// they need others.
QuestInfo Row(const char* idx, const char* num, const char* name, const char* npc) {
  QuestInfo q;
  q.idx = idx;
  q.world = "1";
  q.stage = "1";
  q.num = num;
  q.name = name;
  q.npcname = npc;
  q.condition = std::string("Do ") + name;
  q.condition_icon = "icon_fish";
  q.comp_num = "3";
  q.AC = std::string(name) + " done";
  q.BC = std::string(name) + " first";
  q.exp = "20";
  q.rewarditem = kRod;
  q.m_RewardCoponID = "";
  q.m_RewardItemCnt = "1";
  q.m_RewardItemGrade = "2";
  return q;
}

// The map, stage and number have to fit a row of the table: Record(1, "11") belongs to the first
// row and Record(2, "12") to the second. The designated initializers must keep the order in which
// CompQuestInfo declares its fields, and a field not named here takes its default.
std::shared_ptr<CompQuestInfo> Record(int num, const char* id, const char* gold = "100",
                                      const char* cash = "0") {
  return std::make_shared<CompQuestInfo>(CompQuestInfo{.worldidx = 1,
                                                       .stageidx = 1,
                                                       .questnum = num,
                                                       .main_yn = "Y",
                                                       .quest_id = id,
                                                       .quest_seq = "-1",
                                                       .squest_id = "-1",
                                                       .m_RewardGold = gold,
                                                       .m_RewardCash = cash});
}

// The whole client on its persistent scene, with a table of two quests of map 1, stage 1.
class CompQuestPopupTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    so().m_IsTutorial = false;
    // These rows replace whatever the list held before. They are assigned directly, so Reindex has
    // to follow before a quest is looked up.
    QuestInfos::Questlist = {Row("11", "1", "First", "npc_lorina"), Row("12", "2", "Second", "npc_captain")};
    QuestInfos::Reindex();
    analyzer = GameObject::Create("PacketAnalyzer")->AddComponent<PacketAnalyzer_fishing>();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static void Step() { engine::Runtime::Get().Step(); }
  // Asks for the object and its parents to be active, unlike ShownSelf. A path that leads nowhere
  // also reads as not shown.
  static bool Shown(const std::string& path) {
    GameObject* o = testenv::At(path);
    return o && o->activeInHierarchy();
  }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  // A missing object or component gives a marker text, so a comparison fails with a readable
  // message instead of following a null pointer.
  static std::string Sprite(const std::string& path) {
    GameObject* o = testenv::At(path);
    auto* s = o ? o->GetComponent<engine::UISprite>() : nullptr;
    return s ? s->spriteName : "<no sprite>";
  }
  /// Fills the popup for the record as the queue check would, the popup shown.
  static void Fill(const std::shared_ptr<CompQuestInfo>& record) {
    // An opened popup leaves "Quest" in this list, so a test that fills several times begins each
    // fill with an empty one.
    so().m_PopupList.clear();
    // A failed ASSERT leaves only this helper, and the calling test goes on to its own checks.
    ASSERT_TRUE(CompQuestPopup::MainQ(*record));
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

// QuestCompPopup is the gate between the queue and the popup. A frame opens the popup for the
// first record and raises the flag, later frames leave the queue alone while it is up, and the
// handler of quest_complete_ok lowers it.
TEST_F(CompQuestPopupTest, RecordsShowOneAtATimeAndTheNextFollowsTheClaim) {
  so().compQuestQue = {Record(1, "11"), Record(2, "12")};
  Step();
  EXPECT_TRUE(Shown(kPopup));
  EXPECT_EQ(Text(kBack + "Label_title"), "First");
  EXPECT_TRUE(so().QuestCompPopup);
  // The record leaves the queue when its popup opens, not when the reward is claimed.
  EXPECT_EQ(so().compQuestQue.size(), 1u);
  EXPECT_EQ(so().SelectedQuestID, "11");
  EXPECT_EQ(so().prevQuestList, engine::OptString("main"));
  EXPECT_EQ(so().m_PopupList, std::vector<std::string>{"Quest"});
  // A completed quest offers the reward button and no skip, the reverse of the accept form.
  EXPECT_TRUE(ShownSelf(kBack + "Button_reward"));
  EXPECT_FALSE(ShownSelf(kQuest + "Button_skip"));

  // Open: the second waits, whatever the frames.
  Step();
  Step();
  EXPECT_EQ(Text(kBack + "Label_title"), "First");
  EXPECT_EQ(so().compQuestQue.size(), 1u);

  ASSERT_TRUE(
      testenv::CallRowHandler(*analyzer, "quest_complete_ok", {{"lvl_up", "N"}, {"prod_lvl_up", "N"}}));
  // The handler lowers the flag by itself, before another frame runs. The second quest then
  // appears with the next Step.
  EXPECT_FALSE(so().QuestCompPopup);
  Step();
  EXPECT_EQ(Text(kBack + "Label_title"), "Second");
  EXPECT_EQ(so().SelectedQuestID, "12");
  EXPECT_TRUE(so().compQuestQue.empty());
  EXPECT_TRUE(so().QuestCompPopup);
}

// A record whose quest has no row must not block the queue. The first frame uses it up, logs it
// and leaves the popup closed with the flag down, and the second frame opens the record behind it.
TEST_F(CompQuestPopupTest, ARecordWithoutARowIsDroppedSoTheNextShows) {
  engine::LogCapture log;
  so().compQuestQue = {Record(9, "19"), Record(2, "12")};
  Step();
  EXPECT_FALSE(so().QuestCompPopup);
  EXPECT_FALSE(Shown(kPopup));
  EXPECT_TRUE(so().m_PopupList.empty());
  EXPECT_EQ(so().compQuestQue.size(), 1u);
  // The brackets hold the map, stage and number of the record, here 1, 1 and 9.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "quest 19 (1-1-9) has no mainquest row"), 1);
  Step();
  EXPECT_TRUE(so().QuestCompPopup);
  EXPECT_EQ(Text(kBack + "Label_title"), "Second");
}

// While m_FishDone is set, the popup is filled, listed and flagged as open, and only its Camera
// stays off. The raised flag means that the queue treats the popup as occupied although nothing is
// visible yet.
TEST_F(CompQuestPopupTest, APendingCatchResultKeepsTheFilledPopupHidden) {
  so().m_FishDone = true;
  so().compQuestQue = {Record(1, "11")};
  Step();
  EXPECT_TRUE(so().QuestCompPopup);
  EXPECT_FALSE(ShownSelf(kPopup));
  EXPECT_EQ(Text(kBack + "Label_title"), "First");
  EXPECT_EQ(so().m_PopupList, std::vector<std::string>{"Quest"});
}

TEST_F(CompQuestPopupTest, TheFillShowsTheQuestAsReachedWithTheRecordsMoney) {
  Fill(Record(1, "11"));
  EXPECT_EQ(Text(kQuest + "LabelQuest1"), "Do First");
  // The record carries no progress count, so the number reached is the row's target, 3 of 3.
  EXPECT_EQ(Text(kQuest + "LabelQuest1Now"), "3");
  EXPECT_EQ(Text(kQuest + "LabelQuest1max"), "3");
  EXPECT_EQ(Sprite(kQuest + "SlicedSprite (icon_fishbowl)"), "icon_fish");
  EXPECT_EQ(Text(kStory), "First done");
  EXPECT_EQ(Text(kWindow + "Panel_reward/Panel_exp/Label_exp"), "20");
  EXPECT_EQ(Sprite(kItem + "Sprite (itembox_normal)"), GlobalFunc::GetGradeIconByGrade("2"));
  EXPECT_FALSE(ShownSelf(kQuest + "Skip_value"));
  EXPECT_TRUE(ShownSelf(kItem + "ItemRod"));

  struct Case {
    const char* gold;
    const char* cash;
    const char* shows;
    bool cashIcon;
  };
  // Cash wins over gold as soon as it is not "0": gold 100 with cash 50 shows 50 and the cash
  // icon. With both at "0" the label reads 0 beside the gold icon.
  for (const Case& c :
       {Case{"100", "0", "100", false}, Case{"0", "0", "0", false}, Case{"100", "50", "50", true}}) {
    SCOPED_TRACE(std::string("gold ") + c.gold + ", cash " + c.cash);
    Fill(Record(1, "11", c.gold, c.cash));
    EXPECT_EQ(Text(kMoney + "Label_gold"), c.shows);
    EXPECT_EQ(ShownSelf(kMoney + "Sprite (icon_cash)"), c.cashIcon);
    EXPECT_EQ(ShownSelf(kMoney + "Sprite (icon_gold)"), !c.cashIcon);
  }
}

// A coupon id takes precedence for the name, but the picture still follows the item, so the second
// case names the coupon and shows the rod. With neither set, the name is whatever the lookup gives
// for an empty id.
TEST_F(CompQuestPopupTest, TheRewardNameAndCountFollowTheCouponItemAndQuantity) {
  struct Case {
    const char* item;
    const char* coupon;
    const char* count;
    std::string name;
    bool countShown;
  };
  const std::vector<Case> cases = {
      {kRod, "", "1", GlobalFunc::GetItemNameByItemID(kRod), false},
      {kRod, "coupon_gold", "3", GlobalFunc::GetItemNameByItemID("coupon_gold"), true},
      {"", "", "2", GlobalFunc::GetItemNameByItemID(""), true},
  };
  GameObject* count = testenv::At(kItem + "Label_ItemCnt");
  ASSERT_NE(count, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("item '") + c.item + "', coupon '" + c.coupon + "', count " + c.count);
    // A quantity of "1" hides the label and leaves its text alone. The marker tells an untouched
    // label from one that was filled and then hidden.
    count->GetComponent<engine::UILabel>()->text = "before";
    // Changed in place: the row keeps its position, map, stage and number, so no Reindex follows.
    QuestInfos::Questlist[0].rewarditem = c.item;
    QuestInfos::Questlist[0].m_RewardCoponID = c.coupon;
    QuestInfos::Questlist[0].m_RewardItemCnt = c.count;
    Fill(Record(1, "11"));
    EXPECT_EQ(Text(kBack + "Label_Reward"), c.name);
    EXPECT_EQ(count->activeSelf(), c.countShown);
    EXPECT_EQ(Text(kItem + "Label_ItemCnt"), c.countShown ? c.count : "before");
    EXPECT_EQ(ShownSelf(kItem + "ItemRod"), std::string(c.item) == kRod);
  }
}

// The row's npcname selects one of six portrait objects and also becomes the sprite name on it.
// Several givers share an object, and the name shown need not match the sprite: npc_clala uses the
// first portrait with the text of Npc_Bell.
TEST_F(CompQuestPopupTest, TheGiverPicksThePortraitItsNameAndItsPlace) {
  struct Case {
    const char* npcname;
    const char* portrait;  ///< "" for none
    const char* key;       ///< nullptr: the label keeps its text
    engine::Vector3 place;
  };
  // A position that none of the named places uses, so a label that was not moved can be told from
  // one that was.
  const engine::Vector3 kept{1, 2, 0};
  const std::vector<Case> cases = {
      {"npc_lorina", "Sprite (npc)", "Npc_Lorina", {10, -135, 0}},
      {"npc_clala", "Sprite (npc)", "Npc_Bell", {35, -132, 0}},
      {"npc_captain", "Sprite (npc)2", "Npc_Captain", {10, -138, 0}},
      {"npc_elin", "Sprite (npc)2", nullptr, kept},
      {"npc_jeff", "Sprite (npc)3", "Npc_Jeff", {10, -140, 0}},
      {"npc_luis", "Sprite (npc)3", "", kept},
      {"npc_carrol", "Sprite (npc)4", "", kept},
      {"npc_Amy", "Sprite (npc)5", "Npc_Amy", {11, -155, 0}},
      {"npc_Sieg", "Sprite (npc)6", "Npc_Sieg", {14, -144, 0}},
      {"npc_Nobody", "", nullptr, kept},
  };
  const char* portraits[] = {"Sprite (npc)",  "Sprite (npc)2", "Sprite (npc)3",
                             "Sprite (npc)4", "Sprite (npc)5", "Sprite (npc)6"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.npcname);
    // Reset before each fill, because npc_lorina and npc_clala share a portrait and the place and
    // text of the previous giver would otherwise still be there.
    for (const char* p : portraits) {
      GameObject* label = testenv::At(kChar + p + "/Label_Name");
      label->transform.SetLocalPosition(kept);
      label->GetComponent<engine::UILabel>()->text = "before";
    }
    // Switched on beforehand, so the check below proves that the fill switches it off.
    testenv::At(kChar + "npc_laban")->SetActive(true);
    QuestInfos::Questlist[0].npcname = c.npcname;
    Fill(Record(1, "11"));
    for (const char* p : portraits) EXPECT_EQ(ShownSelf(kChar + p), std::string(p) == c.portrait) << p;
    EXPECT_FALSE(ShownSelf(kChar + "npc_laban"));
    // A giver without a portrait has no sprite or name left to compare.
    if (!*c.portrait) continue;
    const std::string label = kChar + c.portrait + "/Label_Name";
    EXPECT_EQ(Sprite(kChar + c.portrait), c.npcname);
    EXPECT_EQ(testenv::At(label)->transform.localPosition(), c.place);
    // Three outcomes: a null key leaves "before", an empty key blanks the label, and another key
    // gives its translated title. The null test has to come first, since the second test
    // dereferences the key.
    const std::string shows = !c.key ? "before" : *c.key ? LocalHelper::GetLangUI(c.key).title : "";
    EXPECT_EQ(Text(label), shows);
  }
}

TEST_F(CompQuestPopupTest, TheUnusedFormsFillTheirPopups) {
  // The accept form: the story before completion, nothing reached yet, the skip offered.
  QuestInfos::Questlist[0].gold = "100";
  QuestInfos::Questlist[0].cash = "0";
  QuestInfos::Questlist[0].skip_price = "7";
  so().g_TutorialNum = "0";
  // No record is involved here, so the gold, cash and skip price come from the row, which is why
  // they are set above. The three numbers lead to the row with world, stage and num 1, quest 11.
  CompQuestPopup::ShowQuestAcceptPopup("1", "1", "1");
  EXPECT_TRUE(Shown(kPopup));
  EXPECT_EQ(so().SelectedQuestID, "11");
  EXPECT_EQ(Text(kQuest + "LabelQuest1Now"), "0");
  EXPECT_EQ(Text(kStory), "First first");
  EXPECT_EQ(Text(kMoney + "Label_gold"), "100");
  EXPECT_EQ(Text(kQuest + "Skip_value/LabelCash"), "7");
  EXPECT_TRUE(ShownSelf(kQuest + "Button_skip"));
  EXPECT_FALSE(ShownSelf(kBack + "Button_reward"));
  EXPECT_TRUE(ShownSelf(kChar + "Sprite (npc)"));
  // In this form the portrait appears without its name label.
  EXPECT_FALSE(ShownSelf(kChar + "Sprite (npc)/Label_Name"));

  // The daily form on a popup of its own.
  GameObject* daily = GameObject::Create("Popup_SubQuest");
  // Created inactive, so finding it shown at the end proves that SubQ opened it.
  GameObject::Create("Camera", daily)->SetActive(false);
  auto* holder = daily->AddComponent<GlobalQuestPopup>();
  // Title is the only field filled in; the rest of the holder keeps its defaults.
  holder->Title = GameObject::Create("Title", daily);
  holder->Title->AddComponent<engine::UILabel>();
  CompQuestInfo record{.quest_seq = "3301", .squest_id = "d1"};
  CompQuestPopup::SubQ(record);
  EXPECT_EQ(so().prevQuestList, engine::OptString("daily"));
  EXPECT_EQ(so().SelectedQuestSeq, "3301");
  // The accept form was open until now. Opening the daily popup puts the main window away,
  // although the two are separate objects.
  EXPECT_FALSE(ShownSelf(kWindow));
  EXPECT_TRUE(ShownSelf("Popup_SubQuest/Camera"));
  EXPECT_EQ(holder->Title->GetComponent<engine::UILabel>()->text, "Morning Catch");
}

}  // namespace
