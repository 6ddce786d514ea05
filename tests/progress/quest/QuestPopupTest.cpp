/*
 * Drives the quest popup and its buttons on the real persistent scene, without a server. A test
 * puts quest data and flags into the shared state, fills the popup directly or clicks a handler
 * component, and then reads back labels, sprites, active flags and the queue of unsent packets.
 * The fixture opens the panel with one known quest and empties that queue, so packet counts start
 * at zero. Since the shared state also outlives each pass of a table-driven loop, the loops set
 * the flags they depend on again for every case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/globalfunc/GlobalFunc.h"
#include "core/language/UILabelTranslator.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "data/tables/DailyQuests.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "progress/quest/Quest.h"
#include "progress/quest/QuestComp.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/panel/QuestBtn.h"
#include "progress/quest/popup/QuestClaims.h"
#include "progress/quest/popup/QuestPopupExits.h"
#include "progress/quest/popup/QuestPopupOpeners.h"
#include "progress/quest/popups/GlobalQuestPopup.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

using engine::GameObject;

namespace {

// The paths are built on one another, so moving an object in the scene means changing only the
// constant for that level. Both the lookups and the active checks go through these full paths.
const std::string kPanel = "GlobalQuest/Camera/Anchor/PanelQuest";
const std::string kPopup = kPanel + "/popup_mainbasic";
const std::string kBack = kPopup + "/Panel_background";
const std::string kQuest = kBack + "/Label_quest";
const std::string kItem = kPopup + "/Panel_reward/Panel_item";
const std::string kStory = kPopup + "/Window Root/UIPanel (Clipped View)/UIGrid_Quest/indexbook_index/Label";
const std::string kChar = kPopup + "/Panel_char";
// The order matters: the giver test refers to portraits by their position here, so a name inserted
// in the middle shifts its expectations.
const char* const kPortraits[] = {"Sprite (npc)",  "Sprite (npc)2", "Sprite (npc)3",
                                  "Sprite (npc)4", "Sprite (npc)5", "Sprite (npc)6"};

// The baseline is a quest that is reached but neither met nor finished. Its values differ where
// labels could be mixed up: progress 0 of 3, price 4, 20 exp, 100 gold, and the story texts
// "before" and "after", so a wrong field shows up in the failed comparison. Tests change a copy
// for their own case.
QuestInfo Quest1() {
  QuestInfo q;
  q.idx = "7";
  q.world = "1";
  q.stage = "1";
  q.num = "1";
  q.name = "First Catch";
  q.condition = "Land 1 fish";
  q.npcname = "npc_lorina";
  q.BC = "before";
  q.AC = "after";
  q.curr_num = "0";
  q.comp_num = "3";
  q.exp = "20";
  q.gold = "100";
  q.cash = "0";
  q.rewarditem = "";
  q.skip_price = "4";
  q.condition_icon = "icon_fish";
  q.m_RewardItemCnt = "1";
  q.enable = "Y";
  q.success = "N";
  q.clear = "N";
  return q;
}

// The client on its persistent scene with the quest panel open on the main menu's world list.
class QuestPopupTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    // The scene's sound manager, with a clip for every sound.
    loops = SoundScript::Find();
    ASSERT_NE(loops, nullptr);
    // Every sound number gets a clip of its own, because tests later ask whether source 40
    // (opening) or source 41 (closing) is playing.
    loops->AssignClips([](int number) {
      return std::make_shared<engine::AudioClip>(engine::AudioClip{"clip" + std::to_string(number), 1});
    });
    so().m_IsTutorial = false;
    so().currentScene = "Scene_main";
    QuestInfos::Questlist = {Quest1()};
    QuestBtn::SetQuestMenu();
    // Comes last so that requests queued while the panel was being opened do not show up in
    // Sent(), whose callers compare exact counts and positions.
    so().m_SendPacketList.clear();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static Quest& Panel() { return *testenv::At(kPanel)->GetComponent<Quest>(); }
  static void Step() { engine::Runtime::Get().Step(); }
  // Reads the object's own flag and ignores its parents, so a button can count as on while the
  // panel above it is hidden. A missing object fails the test with its path and reads as off.
  static bool On(const std::string& path) {
    GameObject* o = testenv::At(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeSelf();
  }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  // The object itself must exist; only a missing sprite component is tolerated, and it gives a
  // marker text that matches no expected sprite name.
  static std::string Sprite(const std::string& path) {
    auto* s = testenv::At(path)->GetComponent<engine::UISprite>();
    return s ? s->spriteName : "<no sprite>";
  }
  // Follows the order of a real opening: the popup is shown first and then filled. Checks on name
  // labels rely on the step at the end.
  static void Fill(bool mainQ, const QuestInfo& q) {
    Panel().SelectQuestPopup();
    Panel().SetQuestInfo(mainQ, q);
    Step();  // the name label's translator runs as the label is shown
  }
  // Copies the payloads in sending order without emptying the queue, so a test that looks twice
  // has to clear m_SendPacketList in between.
  static std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList) out.push_back(p.m_PackData);
    return out;
  }
  static bool Has(const std::string& packet, const std::string& part) {
    return packet.find(part) != std::string::npos;
  }
  // H names the handler on the object that receives the click. It is called directly, without any
  // input or hit test, so it has to be attached to this very object. Each click also moves the
  // game time on by 0.6 seconds.
  template <class H>
  static void Click(GameObject& obj) {
    engine::Runtime::Get().StepSeconds(0.6);  // past the half-second debounce
    obj.GetComponent<H>()->OnClick();
  }
  // The fishing scene's objects the claim and skip look for.
  static void EnterFishingScene() {
    so().currentScene = "Scene_Ingame";
    GameObject::Create("Ingame");
    // The client's own "UI Root (2D)" if one is up; the result panel goes under it.
    GameObject* root = GameObject::Find("UI Root (2D)");
    if (!root) root = GameObject::Create("UI Root (2D)");
    // Names and parents have to match exactly, since the blocker is found again as UI Root
    // (2D)/Camera_ui/Anchor_Right/ResultPanel/Sprite (blank). Each parent is created before its
    // child for that reason.
    GameObject* cam = GameObject::Create("Camera_ui", root);
    GameObject* right = GameObject::Create("Anchor_Right", cam);
    GameObject* result = GameObject::Create("ResultPanel", right);
    GameObject::Create("Sprite (blank)", result);
    Step();
  }
  // Points to the manager that belongs to the loaded scene; it is looked up again for each test
  // and not owned here.
  SoundScript* loops = nullptr;
};

// Guards the other tests: they dereference many of these objects without a check, so a renamed or
// moved object is reported here by its path instead of ending a later test with a null pointer.
TEST_F(QuestPopupTest, EveryObjectThePopupNamesIsInTheScene) {
  for (const std::string& path : {kBack + "/Label_title",
                                  kBack + "/Label_Reward",
                                  kBack + "/Button_confirm",
                                  kBack + "/Button_close",
                                  kBack + "/Button_reward",
                                  kQuest + "/LabelQuest1",
                                  kQuest + "/LabelQuest1Now",
                                  kQuest + "/LabelQuest1max",
                                  kQuest + "/SlicedSprite (icon_fishbowl)",
                                  kQuest + "/Button_skip",
                                  kQuest + "/Button_reward",
                                  kQuest + "/Background_clear",
                                  kQuest + "/Skip_value/LabelCash",
                                  kPopup + "/Panel_reward/Panel_exp/Label_exp",
                                  kPopup + "/Panel_reward/Panel_money/Label_gold",
                                  kItem + "/Label_ItemNum",
                                  kItem + "/Label_ItemCnt",
                                  kItem + "/Sprite (itembox_normal)",
                                  kItem + "/ItemEtc",
                                  kStory,
                                  kPanel + "/Popup/Panel_immediate commit"})
    EXPECT_NE(testenv::At(path), nullptr) << path;
  for (const char* portrait : kPortraits) {
    GameObject* p = testenv::At(kChar + "/" + portrait);
    ASSERT_NE(p, nullptr) << portrait;
    // Asserted before GetChild(0), because the name label is taken by position as the portrait's
    // first child, here and in the giver test.
    ASSERT_GT(p->childCount(), 0) << portrait;
    EXPECT_NE(p->GetChild(0)->GetComponent<UILabelTranslator>(), nullptr) << portrait;
  }
  GameObject* money = Panel().Panel_money.get();
  ASSERT_NE(money, nullptr);
  EXPECT_NE(money->Child("Sprite (icon_gold)"), nullptr);
  EXPECT_NE(money->Child("Sprite (icon_cash)"), nullptr);
  auto* done = testenv::At("Popup_Quest")->GetComponent<GlobalQuestPopup>();
  ASSERT_NE(done, nullptr);
  // The completion popup has an item slot of its own with the same two child names as the quest
  // popup's slot. Filling a quest writes both, so both need these children.
  ASSERT_NE(done->Etc.get(), nullptr);
  EXPECT_NE(done->Etc->Child("ItemEtc"), nullptr);
  EXPECT_NE(done->Etc->Child("Label_ItemNum"), nullptr);
  for (const char* row : {"Button_DailyQuest1", "Button_DailyQuest3", "Button_DailyQuest5"})
    EXPECT_NE(Panel().DailyQuest->Child(row)->GetComponent<DailyQuestPopup>(), nullptr) << row;
}

TEST_F(QuestPopupTest, ButtonsAndStoryFollowTheQuestStateTheSceneAndTheFlags) {
  // Shown buttons: C confirm, S skip, V skip price, R reward under the quest, P reward of the
  // background, X close, K cleared mark.
  struct Case {
    const char* what;
    bool ingame;
    const char *enable, *success, *clear;
    bool mainQ, next;
    const char* tutorial;
    bool lastTutorialBtn;
    std::string shown;
    const char* story;
    const char* now;
  };
  // The rows show which condition wins. The fishing scene swaps confirm (C) for skip (S), but a
  // next-quest popup or the flag left by the raid guide brings confirm back, and guide 6 turns it
  // into skip again while guide 7 does not. A finished quest shows its target as progress, 3
  // instead of 0. The "after" text appears for a met condition or a finished main quest, while a
  // finished daily quest keeps "before" and adds the background's reward button.
  const Case cases[] = {
      {"current, main menu", false, "Y", "N", "N", true, false, "0", false, "CVX", "before", "0"},
      {"current, fishing scene", true, "Y", "N", "N", true, false, "0", false, "SVX", "before", "0"},
      {"condition met, main menu", false, "Y", "Y", "N", true, false, "0", false, "CRX", "after", "0"},
      {"finished main quest", false, "N", "N", "Y", true, false, "0", false, "K", "after", "3"},
      {"finished daily quest", false, "N", "N", "Y", false, false, "0", false, "PK", "before", "3"},
      {"next-quest popup", true, "Y", "N", "N", true, true, "0", false, "CVX", "before", "0"},
      {"next-quest popup, not reached", true, "N", "N", "N", true, true, "0", false, "CVX", "before", "0"},
      {"next-quest popup in guide 6", true, "N", "N", "N", true, true, "6", false, "SVX", "before", "0"},
      {"next-quest popup in guide 7", true, "Y", "N", "N", true, true, "7", false, "CVX", "before", "0"},
      {"after the raid guide", true, "Y", "N", "N", true, false, "0", true, "CVX", "before", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    so().currentScene = c.ingame ? "Scene_Ingame" : "Scene_main";
    so().g_NextQuestShowFlage = c.next;
    so().g_TutorialNum = c.tutorial;
    so().g_LastTutorialQuestPupUpBtn = c.lastTutorialBtn;
    QuestInfo q = Quest1();
    q.enable = c.enable;
    q.success = c.success;
    q.clear = c.clear;
    Fill(c.mainQ, q);
    const std::pair<char, std::string> buttons[] = {
        {'C', kBack + "/Button_confirm"},   {'S', kQuest + "/Button_skip"},  {'V', kQuest + "/Skip_value"},
        {'R', kQuest + "/Button_reward"},   {'P', kBack + "/Button_reward"}, {'X', kBack + "/Button_close"},
        {'K', kQuest + "/Background_clear"}};
    // Checks both directions: a letter in the string requires the button to be on, and a missing
    // letter requires it to be off. "CVX" therefore also demands that S, R, P and K are hidden.
    for (const auto& [mark, path] : buttons)
      EXPECT_EQ(On(path), c.shown.find(mark) != std::string::npos) << path;
    EXPECT_EQ(Text(kStory), c.story);
    EXPECT_EQ(Text(kQuest + "/LabelQuest1Now"), c.now);
    // Filling the popup uses this flag up, so it affects one opening only. The last case is the
    // one that starts with it raised.
    EXPECT_FALSE(so().g_LastTutorialQuestPupUpBtn);
    EXPECT_EQ(so().SelectedQuestID, "7");
    EXPECT_EQ(Text(kBack + "/Label_title"), "First Catch");
    EXPECT_EQ(Text(kQuest + "/LabelQuest1max"), "3");
    EXPECT_EQ(Sprite(kQuest + "/SlicedSprite (icon_fishbowl)"), "icon_fish");
    EXPECT_TRUE(testenv::ShownSelf("GlobalQuest/Camera"));
    EXPECT_TRUE(On(kChar));
  }
  // The price is written only while the condition is not met.
  EXPECT_EQ(Text(kQuest + "/Skip_value/LabelCash"), "4");
  QuestInfo met = Quest1();
  met.success = "Y";
  // The new price differs from the old one on purpose: if it were written the label would read 9,
  // so the 4 that remains proves it was left alone.
  met.skip_price = "9";
  Fill(true, met);
  EXPECT_EQ(Text(kQuest + "/Skip_value/LabelCash"), "4");
}

TEST_F(QuestPopupTest, EachGiverHasItsPortraitAndNameLabel) {
  struct Case {
    const char* npc;
    int portrait;  // index into kPortraits, -1 for none
    bool named;
    const char* name;
    float x, y;
  };
  // Several givers share one portrait object and differ in sprite, label text and label position.
  // For npc_elin the label is hidden with its text untouched, while for npc_luis and npc_carrol it
  // is hidden and emptied; npc_Anna gets a name but no new position. Names are matched with their
  // case, so NPC_LORINA shows no portrait at all.
  const Case cases[] = {
      {"npc_lorina", 0, true, "Lorina", 12, -134},
      {"npc_clala", 0, true, "Bell", 38, -132},
      {"npc_captain", 1, true, "Captain", 11, -140},
      {"npc_laban", 1, true, "Laban", 11, -135},
      {"npc_elin", 1, false, "kept", 5, 5},
      {"npc_alice", 2, true, "Alice", 11, -142},
      {"npc_luis", 2, false, "", 5, 5},
      {"npc_carrol", 3, false, "", 5, 5},
      {"npc_Anna", 4, true, "Anna", 5, 5},
      {"npc_Sieg", 5, true, "Sieg", 10, -141},
      {"NPC_LORINA", -1, false, "", 0, 0},
      {"", -1, false, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.npc);
    // Every label is reset to the text "kept" and the position (5, 5) before each fill. An
    // expected "kept" or 5 in the table thus means the code did not write the value, and nothing
    // carries over from the previous giver.
    for (const char* p : kPortraits) {
      GameObject* label = testenv::At(kChar + "/" + p)->GetChild(0);
      label->GetComponent<engine::UILabel>()->text = "kept";
      label->transform.SetLocalPosition({5, 5, 0});
    }
    QuestInfo q = Quest1();
    q.npcname = c.npc;
    Fill(true, q);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(On(kChar + "/" + kPortraits[i]), i == c.portrait) << kPortraits[i];
    // There is no portrait to inspect here, and -1 must not be used as an index into kPortraits
    // below.
    if (c.portrait < 0) continue;
    const std::string portrait = kChar + "/" + kPortraits[c.portrait];
    EXPECT_EQ(Sprite(portrait), c.npc);
    GameObject* label = testenv::At(portrait)->GetChild(0);
    EXPECT_EQ(label->activeSelf(), c.named);
    EXPECT_EQ(label->GetComponent<engine::UILabel>()->text, c.name);
    EXPECT_FLOAT_EQ(label->transform.localPosition().x, c.x);
    EXPECT_FLOAT_EQ(label->transform.localPosition().y, c.y);
  }
}

TEST_F(QuestPopupTest, RewardsShowTheItemCountCouponAndMoney) {
  GameObject& etc = *testenv::At("Popup_Quest")->GetComponent<GlobalQuestPopup>()->Etc.get();
  QuestInfo q = Quest1();
  q.m_RewardItemCnt = "2";
  q.m_RewardCoponID = "coupon_gold";
  q.m_RewardCoponIDCnt = "3";
  Fill(true, q);
  EXPECT_TRUE(On(kItem + "/Label_ItemCnt"));
  EXPECT_EQ(Text(kItem + "/Label_ItemCnt"), "2");
  EXPECT_EQ(Text(kBack + "/Label_Reward"), GlobalFunc::GetItemNameByItemID("coupon_gold"));
  // One fill has to update two places, the item slot of the quest popup and the slot of the
  // completion popup, which shows the same coupon once the quest is done.
  for (GameObject* slot : {testenv::At(kItem), &etc}) {
    EXPECT_TRUE(slot->Child("ItemEtc")->activeSelf());
    EXPECT_EQ(slot->Child("ItemEtc")->GetComponent<engine::UISprite>()->spriteName, "coupon_gold");
    EXPECT_TRUE(slot->Child("Label_ItemNum")->activeSelf());
    EXPECT_EQ(slot->Child("Label_ItemNum")->GetComponent<engine::UILabel>()->text, "3");
  }
  EXPECT_EQ(Text(kPopup + "/Panel_reward/Panel_money/Label_gold"), "100");
  EXPECT_TRUE(On(kPopup + "/Panel_reward/Panel_money/Sprite (icon_gold)"));
  EXPECT_FALSE(On(kPopup + "/Panel_reward/Panel_money/Sprite (icon_cash)"));
  EXPECT_EQ(Text(kPopup + "/Panel_reward/Panel_exp/Label_exp"), "20");

  // One item, no coupon, paid in cash: the count and the coupon go, the item names the reward.
  q = Quest1();
  q.gold = "0";
  q.cash = "5";
  Fill(true, q);
  // A count of 1 hides the label and also empties it, so the 2 from the previous fill cannot
  // reappear when the label is next shown.
  EXPECT_FALSE(On(kItem + "/Label_ItemCnt"));
  EXPECT_EQ(Text(kItem + "/Label_ItemCnt"), "");
  EXPECT_EQ(Text(kBack + "/Label_Reward"), GlobalFunc::GetItemNameByItemID(""));
  for (GameObject* slot : {testenv::At(kItem), &etc}) {
    EXPECT_FALSE(slot->Child("ItemEtc")->activeSelf());
    EXPECT_FALSE(slot->Child("Label_ItemNum")->activeSelf());
  }
  EXPECT_EQ(Text(kPopup + "/Panel_reward/Panel_money/Label_gold"), "5");
  EXPECT_FALSE(On(kPopup + "/Panel_reward/Panel_money/Sprite (icon_gold)"));
  EXPECT_TRUE(On(kPopup + "/Panel_reward/Panel_money/Sprite (icon_cash)"));

  // Neither gold nor cash: the money shows what the last quest left.
  q.cash = "0";
  Fill(true, q);
  EXPECT_EQ(Text(kPopup + "/Panel_reward/Panel_money/Label_gold"), "5");
  EXPECT_TRUE(On(kPopup + "/Panel_reward/Panel_money/Sprite (icon_cash)"));
}

TEST_F(QuestPopupTest, AStageRowOpensTheLastMatchingQuestUnlessItIsNotReached) {
  GameObject* row = GameObject::Create("row", Panel().StageQuestGrid.get());
  // QuestComp holds the row's data, and the click handler on the same object looks for the quest
  // by world, stage and number.
  auto* comp = row->AddComponent<QuestComp>();
  row->AddComponent<SelectQuestPopup>();
  comp->WorldIdx = 1;
  comp->StageIdx = 1;
  comp->Questnum = 1;
  comp->enable = "N";
  comp->clear = "N";
  Click<SelectQuestPopup>(*row);
  EXPECT_FALSE(On(kPopup));
  EXPECT_FALSE(loops->Source(40)->isPlaying());

  // This copy has the same world, stage and number as the first quest, so both match the row and
  // only the name tells which one was opened.
  QuestInfo later = Quest1();
  later.name = "Later row";
  QuestInfos::Questlist.push_back(later);
  // The row is still not enabled, but being cleared is enough to open it. The click copies the
  // row's "Y" into the quest it opens, the second one, and the first keeps its "N".
  comp->clear = "Y";
  Click<SelectQuestPopup>(*row);
  EXPECT_TRUE(On(kPopup));
  EXPECT_TRUE(loops->Source(40)->isPlaying());
  EXPECT_EQ(Text(kBack + "/Label_title"), "Later row");
  EXPECT_EQ(QuestInfos::Questlist[1].clear, "Y");
  EXPECT_EQ(QuestInfos::Questlist[0].clear, "N");
  EXPECT_TRUE(On(kQuest + "/Background_clear"));

  // A row the table does not hold opens nothing.
  testenv::At(kPopup)->SetActive(false);
  comp->Questnum = 9;
  Click<SelectQuestPopup>(*row);
  EXPECT_FALSE(On(kPopup));
}

TEST_F(QuestPopupTest, ADailyRowMergesItsEntryIntoTheTableRowAndOpensIt) {
  // The first entry supplies the sequence 31, the skip price 2, the progress 1 and the target 7
  // that are checked below, while the title comes from the daily table's row d1. The second entry
  // names zz, which that table does not hold.
  QuestInfos::EnableSubQuestlist = {{"31", "d1", "50", "2", "catch", "any", "1", "7", "N", ""},
                                    {"32", "zz", "10", "1", "catch", "any", "0", "1", "N", ""}};
  GameObject& daily = *Panel().DailyQuest.get();
  Click<DailyQuestPopup>(*daily.Child("Button_DailyQuest1"));
  EXPECT_TRUE(On(kPopup));
  EXPECT_EQ(so().SelectedQuestSeq, "31");
  EXPECT_EQ(Text(kBack + "/Label_title"), "Morning Catch");
  EXPECT_EQ(Text(kQuest + "/LabelQuest1Now"), "1");
  EXPECT_EQ(Text(kQuest + "/LabelQuest1max"), "7");
  EXPECT_TRUE(On(kQuest + "/Skip_value"));
  EXPECT_EQ(Text(kQuest + "/Skip_value/LabelCash"), "2");
  // Read back from the table to show that the click changed the stored row and not just the
  // popup's labels.
  const auto t = DailyQuests::GetQuestInfo("d1");
  EXPECT_EQ(t->enable, "Y");
  EXPECT_EQ(t->clear, "N");
  // The tab shows the server's target from now on.
  Panel().SetDailyQuest();
  EXPECT_EQ(daily.Child("Button_DailyQuest1/Label_CountMax")->GetComponent<engine::UILabel>()->text, "7");

  // No entry at the row's place, or an entry the table lacks: the click is ignored.
  testenv::At(kPopup)->SetActive(false);
  Click<DailyQuestPopup>(*daily.Child("Button_DailyQuest5"));
  Click<DailyQuestPopup>(*daily.Child("Button_DailyQuest3"));
  EXPECT_FALSE(On(kPopup));
  // An ignored click must also leave the earlier selection alone, or a later claim would go out
  // for the wrong quest.
  EXPECT_EQ(so().SelectedQuestSeq, "31");
}

TEST_F(QuestPopupTest, ClaimAndSkipSendTheQuestOfTheLastTab) {
  GameObject& reward = *testenv::At(kQuest + "/Button_reward");
  GameObject& accept = *testenv::At(kPanel + "/Popup/Panel_immediate commit/Button_ok");
  // Both ids are set at the same time, so a request built from the wrong one is noticed: the main
  // list must send 7 and the daily list 31.
  so().SelectedQuestID = "7";
  so().SelectedQuestSeq = "31";
  so().g_CurTutorialIndex = "6";
  struct Case {
    const char* list;
    const char* expect;  // the id part of the request, or "" for none
  };
  const Case cases[] = {{"main", "\"quest_id\":\"7\""}, {"daily", "\"quest_seq\":\"31\""}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    so().prevQuestList = c.list;
    // Starts as the opposite of the value expected after the claim (true for daily, which ends
    // false, and false for main, which ends true), so a handler that never writes the flag fails.
    so().g_NewQuestPopUp = std::string(c.list) == "daily";
    so().g_Tutorial67 = false;
    so().m_SendPacketList.clear();
    Click<SendReword>(reward);
    testenv::At("Popup_Quest/Camera")->SetActive(true);
    Click<SendQuestSkip>(accept);
    // Checked before the early exit below, since the skip closes the completion popup even when
    // the list name is unknown and nothing is sent.
    EXPECT_FALSE(On("Popup_Quest/Camera"));
    const auto sent = Sent();
    if (!*c.expect) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 2u);
    // The claim and the skip send the same id and differ only in immediate_yn: "N" for the claim,
    // which was clicked first, and "Y" for the skip.
    EXPECT_TRUE(Has(sent[0], c.expect) && Has(sent[0], "\"immediate_yn\":\"N\"")) << sent[0];
    EXPECT_TRUE(Has(sent[1], c.expect) && Has(sent[1], "\"immediate_yn\":\"Y\"")) << sent[1];
    const bool main = std::string(c.list) == "main";
    EXPECT_EQ(so().g_NewQuestPopUp, main);
    EXPECT_EQ(so().g_Tutorial67, main);  // only a main quest's claim in guide 6 or 7
  }

  // An id that is no number sends nothing.
  so().prevQuestList = "main";
  // The daily sequence is still a valid 31 here, so an empty queue also shows that a bad main id
  // does not fall back to it.
  so().SelectedQuestID = "-";
  so().m_SendPacketList.clear();
  Click<SendReword>(reward);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(QuestPopupTest, AClaimInTheFishingSceneLiftsTheResultBlocker) {
  EnterFishingScene();
  GameObject* blank = testenv::At("UI Root (2D)/Camera_ui/Anchor_Right/ResultPanel/Sprite (blank)");
  so().prevQuestList = "main";
  so().SelectedQuestID = "7";
  so().g_ClickQuestExitBtn = true;
  // Guide 4 is neither 6 nor 7, so this main-quest claim has to leave g_Tutorial67 down, unlike
  // the same claim made during guide 6.
  so().g_CurTutorialIndex = "4";
  Click<SendReword>(*testenv::At(kQuest + "/Button_reward"));
  EXPECT_FALSE(blank->activeSelf());
  EXPECT_FALSE(so().g_ClickQuestExitBtn);
  EXPECT_FALSE(so().g_Tutorial67);
  EXPECT_TRUE(so().g_NewQuestPopUp);
}

TEST_F(QuestPopupTest, TheSkipButtonOpensTheConfirmationAndInTheFishingSceneAlone) {
  const char* parts[] = {"Panel_background", "Panel_Main1", "PanelSideBlack"};
  GameObject& skip = *testenv::At(kQuest + "/Button_skip");
  Click<PopupQuestSkip>(skip);
  EXPECT_TRUE(On(kPanel + "/Popup/Panel_immediate commit"));
  for (const char* part : parts) EXPECT_TRUE(On(kPanel + "/" + part)) << part;

  testenv::At(kPanel + "/Popup/Panel_immediate commit")->SetActive(false);
  // The confirmation and its parent are both switched off, so the second click has to turn on each
  // of them by itself. The fishing scene is entered only now, because the first click checks the
  // main menu, where the panel's other parts stay visible.
  testenv::At(kPanel + "/Popup")->SetActive(false);
  EnterFishingScene();
  Click<PopupQuestSkip>(skip);
  EXPECT_TRUE(On(kPanel + "/Popup"));
  EXPECT_TRUE(On(kPanel + "/Popup/Panel_immediate commit"));
  for (const char* part : parts) EXPECT_FALSE(On(kPanel + "/" + part)) << part;
}

TEST_F(QuestPopupTest, ClosingShowsTheListOfTheLastTab) {
  GameObject& close = *testenv::At(kBack + "/Button_close");
  so().QuestCompPopup = true;
  so().prevQuestList = "daily";
  // Each list is hidden before the close button is pressed, so finding it on afterwards is the
  // work of the click.
  testenv::At(kPanel + "/Panel_daily")->SetActive(false);
  Click<SelectPopupExit>(close);
  EXPECT_FALSE(so().QuestCompPopup);
  EXPECT_TRUE(On(kPanel + "/Panel_daily"));
  EXPECT_TRUE(On(kPanel + "/Panel_background"));
  EXPECT_TRUE(loops->Source(41)->isPlaying());
  so().prevQuestList = "main";
  testenv::At(kPanel + "/Panel_Main2")->SetActive(false);
  Click<SelectPopupExit>(close);
  EXPECT_TRUE(On(kPanel + "/Panel_Main2"));
}

TEST_F(QuestPopupTest, TheExitAfterAClaimArmsTheNextQuestPopupOnlyAfterAMainQuest) {
  struct Case {
    const char* what;
    bool panel;
    const char* mainQuest;
    bool questsLeft;
    bool newPopup, nextFlag, dimmed;
    const char* mainAfter;
  };
  // The next-quest flag needs a main quest and a shown panel. With quests left, m_MainQuest falls
  // back to "N"; with none left it stays "Y" although the flag is raised. When the panel is not
  // shown, the exit still sets g_NewQuestPopUp but leaves the side shade and m_MainQuest as they
  // were.
  const Case cases[] = {
      {"main quest, quests left", true, "Y", true, true, true, false, "N"},
      {"main quest, none left", true, "Y", false, true, true, false, "Y"},
      {"daily quest", true, "N", true, false, false, false, "N"},
      {"main quest, panel not shown", false, "Y", true, true, false, true, "Y"},
  };
  GameObject* exitButton = GameObject::Create("Button_exit");
  exitButton->AddComponent<QuestCompExit>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::At("GlobalQuest/Camera")->SetActive(c.panel);
    GameObject* dim = testenv::At("GlobalQuest")->Child("Camera/Anchor/PanelQuest/PanelSideBlack");
    dim->SetActive(true);
    so().m_MainQuest = c.mainQuest;
    so().g_NewQuestPopUp = !c.newPopup;
    so().g_NextQuestShowFlage = false;
    // The list gets one default entry or none, so whether it is empty is the only difference
    // between the first two cases.
    QuestInfos::EnableQuestlist.assign(c.questsLeft ? 1 : 0, EnableQuestInfo{});
    Click<QuestCompExit>(*exitButton);
    EXPECT_EQ(so().g_NewQuestPopUp, c.newPopup);
    EXPECT_EQ(so().g_NextQuestShowFlage, c.nextFlag);
    EXPECT_EQ(dim->activeSelf(), c.dimmed);
    EXPECT_EQ(so().m_MainQuest, c.mainAfter);
  }
}

TEST_F(QuestPopupTest, TheDailyCompletionClaimAsksForTheListsFirst) {
  so().SelectedQuestSeq = "31";
  GameObject* button = GameObject::Create("Button_sub");
  button->AddComponent<SubQuestExit>();
  Click<SubQuestExit>(*button);
  const auto sent = Sent();
  // The exact count and the fixed positions pin the order: quests in progress, then stages, then
  // the claim with the selected sequence.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_TRUE(Has(sent[0], "quest_in_progress")) << sent[0];
  EXPECT_TRUE(Has(sent[1], "quest_stage")) << sent[1];
  EXPECT_TRUE(Has(sent[2], "quest_complete") && Has(sent[2], "\"quest_seq\":\"31\"")) << sent[2];
}

}  // namespace
