/*
 * Feeds quest answers to the client's packet analyzer and checks what they leave behind: the
 * static lists of QuestInfos, the flags and counters of SharedObject2, the popups shown and the
 * requests queued in reply. Most tests pass a body to its row handler through Answer; those that
 * depend on a pending request or on the dispatcher's own error use Arrive. Requests are read back
 * from m_SendPacketList, as full texts or as ids. That list keeps growing, so a test that wants
 * the requests of one answer alone clears it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/basic/CharacterInfoEx.h"
#include "core/display/NotiCount.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/CompQuestInfo.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/TableFixture.h"
#include "fishing/session/ingame/Ingame.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"
#include "progress/quest/QuestAnswers.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/QuestListTemplate.h"
#include "progress/quest/QuestPackets.h"
#include "support/HandlerCall.h"
#include "support/ScenePaths.h"

using engine::GameObject;
using engine::OptString;
using nlohmann::json;

namespace {

// The client installed whole, the quest table of two stages loaded, a character fishing map 3,
// stage 2, and the dispatcher on its object.
class QuestMessagesTest : public testenv::TableTest {
 protected:
  // The order matters: the client must be installed and the table written before QuestInfos
  // starts, because the tests count on the loaded rows.
  void SetUp() override {
    TableTest::SetUp();
    UseTempFolders();
    InstallClient();
    // The leading columns give quest id, region, stage, stage name and number within the stage.
    // Quests 101 and 102 share stage 1 of region 1; 201 is alone in stage 2, where the late-answer
    // test looks for values that must not have arrived.
    WriteDoc("en", "mainquest.csv",
             "h\n"
             "101,1,1,Lake,1,A,npc,1,b,a,c,8,12,1\n"
             "102,1,1,Lake,2,B,npc,1,b,a,c,8,NULL,1\n"
             "201,1,2,Mist,1,C,npc,1,b,a,c,8,NULL,1\n");
    Start<QuestInfos>();
    GameDataObject& data = *GameDataObject::GetInstance();
    data.m_sLastPlayID = "Tide";
    // Map 3, stage 2 is no stage of the table above and differs from the "1_1" and "9_9" that
    // tests pass in, so a request carrying "3_2" can only have taken it from here.
    data.m_iMapID = 3;
    data.m_iSelectedStage = 2;
    // With this flag up the progress and stage requests are dropped, which would falsify the
    // request lists expected by most tests.
    so().m_IsTutorial = false;
    analyzer = GameObject::Create("PacketAnalyzer")->AddComponent<PacketAnalyzer_fishing>();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  // Hands the body to the bound row handler as it is, without a res_id. ASSERT_TRUE leaves this
  // helper and not the calling test, so after a failure here the test's later checks still run.
  void Answer(const std::string& resId, json body) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, std::move(body)));
  }
  /// Dispatches `body` as the server's answer, settling the pending request it answers.
  void Arrive(const std::string& resId, json body) {
    // Dispatch receives nothing but text, so the name of the answer has to travel inside the body.
    body["res_id"] = resId;
    analyzer->Dispatch(body.dump());
  }
  /// The texts of the requests sent, in order.
  static std::vector<std::string> Sent() {
    // Whole texts rather than parsed objects, so that a comparison also catches members sent in a
    // different order.
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList) out.push_back(p.m_PackData);
    return out;
  }
  // Gives the same order as Sent but only the request ids, for tests that care which requests were
  // queued and not what they carry.
  static std::vector<std::string> SentIds() {
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList) out.push_back(p.m_ReqID);
    return out;
  }
  static long StandInCalls(std::string_view operation) {
    for (const auto& call : Subsystems::StandInCalls())
      if (call.operation == operation) return call.count;
    return 0;
  }
  // Numbers and flags are all strings. Region and stage stay "1", so entries belong to the table's
  // first stage whatever id is passed. By default the reward is unclaimed; an empty cond exercises
  // the replacement by "NULL".
  static json MainEntry(const std::string& id, const std::string& num, const std::string& success,
                        const std::string& compYn = "N", const std::string& cond = "12") {
    return json{{"success_yn", success},  {"region_id", "1"},        {"stage_id", "1"},
                {"quest_num", num},       {"quest_id", id},          {"comp_type", "8"},
                {"comp_cond", cond},      {"curr_num", "0"},         {"comp_yn", compYn},
                {"reward_item_qty", "2"}, {"reward_item_grade", "1"}};
  }
  // Entries share the quest id "d1" and differ by quest_seq, the number by which a daily quest is
  // executed and claimed.
  static json SubEntry(const std::string& seq, const std::string& success, const std::string& cond = "") {
    return json{{"comp_type", "8"},   {"quest_seq", seq},      {"success_yn", success}, {"squest_id", "d1"},
                {"comp_cond", cond},  {"immediate_cash", "5"}, {"curr_num", "1"},       {"comp_num", "3"},
                {"reward_exp", "50"}, {"region_stage", "1_1"}};
  }
  // The quest number stays "1" for any id, so ExecMain("102", "N") does not match 102's number in
  // the table; the tests tell such quests apart by id.
  static json ExecMain(const std::string& id, const std::string& success) {
    return json{{"main_yn", "Y"},
                {"quest_status",
                 {{"quest_id", id},
                  {"region_id", "1"},
                  {"stage_id", "1"},
                  {"quest_num", "1"},
                  {"success_yn", success},
                  {"reward_gold", "100"},
                  {"reward_cash", "0"}}}};
  }

  // Borrowed: the component belongs to the object made in SetUp. gtest builds a new fixture for
  // each test, so the pointer is set afresh every time.
  PacketAnalyzer_fishing* analyzer = nullptr;
};

TEST_F(QuestMessagesTest, TheClientInstallsTheQuestAnswers) {
  // Nothing in this body binds a handler, so the rows must already be bound when SetUp is done.
  for (const char* id :
       {"quest_in_progress_ok", "quest_stage_ok", "quest_list_ok", "quest_exec_ok", "quest_complete_ok"})
    EXPECT_TRUE(DispatchTable::IsRowBound(*DispatchTable::Find(id))) << id;
}

TEST_F(QuestMessagesTest, RequestsCarryTheirMembersInOrder) {
  QuestPackets::SendQuestInfo();
  QuestPackets::SendQuestStage();
  QuestPackets::SendStageQuestInfo("1", "2");
  QuestPackets::SendQuestExec(eScene::SCENE_QUEST_INFO, 101, "1_1");
  QuestPackets::SendSubQuestExec(7, "9_9");
  // A -1 marks the id that does not apply. This call sends quest_id 101 and no quest_seq; the one
  // after it sends quest_seq 7 and no quest_id.
  QuestPackets::SendReword(101, -1, "Y", "N");
  // The kind of claim is remembered here because the quest_complete_ok bodies in these tests do
  // not name the quest. A "Y" later makes the answer's handler ask for current_tutorial as well.
  EXPECT_EQ(so().m_MainQuest, "Y");
  QuestPackets::SendReword(-1, 7, "N", "Y");
  EXPECT_EQ(so().m_MainQuest, "N");
  // Ends inside the open req_id string, so each expected text starts by completing the request's
  // name and closing its quote.
  const std::string env = R"({"category":"Fnd","req_id":")";
  EXPECT_EQ(
      Sent(),
      (std::vector<std::string>{
          env + R"(quest_in_progress","char_id":"Tide"})",
          env + R"(quest_stage","char_id":"Tide"})",
          env + R"(quest_list","char_id":"Tide","main_yn":"Y","region_id":"1","stage_id":"2"})",
          // Where the player fishes, whatever the caller names.
          env + R"(quest_exec","char_id":"Tide","main_yn":"Y","quest_id":"101","region_stage":"3_2"})",
          env + R"(quest_exec","char_id":"Tide","main_yn":"N","quest_seq":"7","region_stage":"3_2"})",
          env + R"(quest_complete","char_id":"Tide","main_yn":"Y","immediate_yn":"N","quest_id":"101"})",
          env + R"(quest_complete","char_id":"Tide","main_yn":"N","immediate_yn":"Y","quest_seq":"7"})",
      }));
  EXPECT_EQ(so().SendScene, eScene::SCENE_QUEST_INFO);
  // Positions count from 0: 3 is the main quest_exec, which keeps the scene its caller named, and
  // 4 is the daily one, whose call takes no scene.
  EXPECT_EQ(so().m_SendPacketList[3].m_Scene, eScene::SCENE_QUEST_INFO);
  EXPECT_FALSE(so().m_SendPacketList[4].m_Scene);
}

TEST_F(QuestMessagesTest, TheTutorialSuppressesOnlyTheProgressAndStageRequests) {
  so().m_IsTutorial = true;
  QuestPackets::SendQuestInfo();
  QuestPackets::SendQuestStage();
  QuestPackets::SendStageQuestInfo("1", "1");
  QuestPackets::SendQuestExec(eScene::SCENE_QUEST_INFO, 101, "");
  // Claiming a main quest sets m_MainQuest to "Y", which is why the completion answer below ends
  // with current_tutorial.
  QuestPackets::SendReword(101, -1, "Y", "N");
  // Outside the tutorial this answer asks for quest_in_progress and quest_stage again, and the
  // completion answer does too. Here neither id may appear, so requests made from inside a handler
  // are held back like direct ones.
  Answer("quest_exec_ok", ExecMain("101", "N"));
  Answer("quest_complete_ok", {{"lvl_up", "N"}, {"prod_lvl_up", "N"}});
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"quest_list", "quest_exec", "quest_complete", "basic_info",
                                                 "current_tutorial"}));
}

// The lists take all entries of an answer, while the two counters and the badge count only those
// with success_yn "Y". In the mixed case two mains and three dailies are listed, but 1 main and 2
// dailies are counted, so the badge reads 3.
TEST_F(QuestMessagesTest, TheProgressAnswerRebuildsBothListsAndTheBadge) {
  GameObject* holder = GameObject::Create("NotiCount");
  GameObject* badge = GameObject::Create("Quest", holder);
  auto* label = GameObject::Create("Label", badge)->AddComponent<engine::UILabel>();
  // The badge is reached through this reference and its text through the child label, so both must
  // exist before the first answer.
  holder->AddComponent<NotiCount>()->questcount = badge;
  GameObject::Create("MainScene");
  struct Case {
    const char* name;
    json main;
    json sub;
    bool shown;
    const char* count;
    int mains;
    int subs;
  };
  const std::vector<Case> cases = {
      {"mixed", json::array({MainEntry("101", "1", "Y"), MainEntry("102", "2", "N")}),
       json::array({SubEntry("7", "Y"), SubEntry("8", "Y"), SubEntry("9", "N")}), true, "3", 1, 2},
      {"none succeeded", json::array({MainEntry("101", "1", "N")}), json::array({SubEntry("7", "N")}), false,
       "", 0, 0},
      {"main only", json::array({MainEntry("101", "1", "Y")}), json::array(), true, "1", 1, 0},
  };
  // The cases run in sequence on one badge: the second must hide what the first showed, and the
  // third must bring it back with a new number.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer("quest_in_progress_ok", {{"quest_in_progress_main", c.main}, {"quest_in_progress_sub", c.sub}});
    EXPECT_EQ(badge->activeSelf(), c.shown);
    // A hidden badge may keep any text, so the label is compared only while it can be seen.
    if (c.shown) {
      EXPECT_EQ(label->text, c.count);
    }
    EXPECT_EQ(so().iQuestMain, c.mains);
    EXPECT_EQ(so().iQuestSub, c.subs);
    EXPECT_EQ(QuestInfos::EnableQuestlist.size(), c.main.size());
    EXPECT_EQ(QuestInfos::EnableSubQuestlist.size(), c.sub.size());
  }
  EXPECT_TRUE(so().g_MainMenuQuestProgressPacketDone);
}

TEST_F(QuestMessagesTest, EntriesTakeTheirDerivedValues) {
  // Quest 101 is met and unclaimed, 102 met and already claimed, 103 not met. Quest 101 and daily
  // 7 also have an empty comp_cond, which must be stored as the word "NULL", while "12" and "1001"
  // pass through unchanged.
  Answer("quest_in_progress_ok",
         {{"quest_in_progress_main",
           json::array({MainEntry("101", "1", "Y", "N", ""), MainEntry("102", "2", "Y", "Y"),
                        MainEntry("103", "3", "N", "N")})},
          {"quest_in_progress_sub", json::array({SubEntry("7", "N", ""), SubEntry("8", "N", "1001")})}});
  const auto& mains = QuestInfos::EnableQuestlist;
  ASSERT_EQ(mains.size(), 3u);
  EXPECT_EQ(mains[0].comp_cond, "NULL");
  EXPECT_EQ(mains[1].comp_cond, "12");
  // A reward waits only for a met condition not yet claimed.
  EXPECT_EQ(mains[0].m_RegionReward, "Y");
  EXPECT_EQ(mains[1].m_RegionReward, "N");
  EXPECT_EQ(mains[2].m_RegionReward, "N");
  const auto& subs = QuestInfos::EnableSubQuestlist;
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_EQ(subs[0].comp_cond, "NULL");
  EXPECT_EQ(subs[1].comp_cond, "1001");
  EXPECT_EQ(subs[0].quest_seq, "7");
  // Some members change their name on the way in: squest_id becomes quest_id, reward_exp becomes
  // exp and immediate_cash becomes skip_price.
  EXPECT_EQ(subs[0].quest_id, "d1");
  EXPECT_EQ(subs[0].exp, "50");
  EXPECT_EQ(subs[0].skip_price, "5");

  // The stages have 0 of 0, 3 of 3 and 2 of 3 quests done. Comparing the two counts alone would
  // mark the first complete as well, since 0 equals 0. They arrive already in sorted order, so the
  // indexes below match this list.
  Answer("quest_stage_ok", {{"quest_stage", json::array({
                                                {{"region_id", "1"},
                                                 {"stage_id", "1"},
                                                 {"all", "0"},
                                                 {"comp", "0"},
                                                 {"stage_nm", "s1"},
                                                 {"reward_enable", "N"}},
                                                {{"region_id", "1"},
                                                 {"stage_id", "2"},
                                                 {"all", "3"},
                                                 {"comp", "3"},
                                                 {"stage_nm", "s2"},
                                                 {"reward_enable", "Y"}},
                                                {{"region_id", "1"},
                                                 {"stage_id", "3"},
                                                 {"all", "3"},
                                                 {"comp", "2"},
                                                 {"stage_nm", "s3"},
                                                 {"reward_enable", "N"}},
                                            })}});
  const auto& stages = QuestInfos::WorldComplist;
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[0].comp_YN, "N");  // a stage without quests is never complete
  EXPECT_EQ(stages[1].comp_YN, "Y");
  EXPECT_EQ(stages[2].comp_YN, "N");
  EXPECT_EQ(stages[1].m_RewardEnable, "Y");
}

TEST_F(QuestMessagesTest, StageCountsSortByRegionOrderThenStageNumber) {
  json list = json::array();
  // Sorting regions as numbers would put 101 last, and sorting stages as text would put 10 before
  // 2. The expected order does neither, and the entries arrive shuffled so that leaving them alone
  // fails too.
  for (auto [region, stage] : std::vector<std::pair<const char*, const char*>>{
           {"5", "1"}, {"101", "2"}, {"1", "10"}, {"1", "x"}, {"1", "2"}, {"7", "1"}})
    list.push_back({{"region_id", region},
                    {"stage_id", stage},
                    {"all", "1"},
                    {"comp", "0"},
                    {"stage_nm", "s"},
                    {"reward_enable", "N"}});
  GameObject::Create("MainScene");
  Answer("quest_stage_ok", {{"quest_stage", list}});
  std::vector<std::string> order;
  for (const WorldComp& w : QuestInfos::WorldComplist) order.push_back(w.world + "_" + w.stage);
  // A stage that is no number follows its region's numbered stages.
  EXPECT_EQ(order, (std::vector<std::string>{"1_2", "1_10", "1_x", "101_2", "5_1", "7_1"}));
  EXPECT_TRUE(so().g_MainMenuQuestStagePacketDone);
  // The index does not depend on the answer, which has no region 102. Region 9 gets 10000, far
  // behind 102's 5.
  EXPECT_EQ(questanswers::GetRegionSortIdx("102"), 5);
  EXPECT_EQ(questanswers::GetRegionSortIdx("9"), 10000);
}

TEST_F(QuestMessagesTest, AQuestListIsMergedIntoTheStageItsRequestNamed) {
  // The entries name a quest number but no region or stage, so the handler has to take both from
  // the request being answered. Quest 9 has no row in the table, and the merge must get past it
  // without failing.
  const json answer = {{"quest_main", json::array({{{"quest_num", "1"},
                                                    {"curr_yn", "Y"},
                                                    {"success_yn", "Y"},
                                                    {"comp_yn", "N"},
                                                    {"curr_num", "1"},
                                                    {"comp_num", "1"},
                                                    {"reward_item_qty", "2"},
                                                    {"reward_item_grade", "3"}},
                                                   {{"quest_num", "9"},
                                                    {"curr_yn", "N"},
                                                    {"success_yn", "N"},
                                                    {"comp_yn", "N"},
                                                    {"curr_num", "0"},
                                                    {"comp_num", "1"},
                                                    {"reward_item_qty", "0"},
                                                    {"reward_item_grade", "0"}}})}};
  // In time: the chosen stage's rows, and the panel may show them.
  so().curSelectWorldIdx = 1;
  so().curSelectStageIdx = 1;
  // This pending request ties the answer to region 1, stage 1. Arrive settles it, so the late
  // round has to send its own.
  QuestPackets::SendStageQuestInfo("1", "1");
  Arrive("quest_list_ok", answer);
  const QuestInfo* row = QuestInfos::GetMainQuestInfo("1", "1", "1");
  EXPECT_EQ(row->success, OptString("Y"));
  // The answer's curr_yn ends up in enable, and its success_yn in success.
  EXPECT_EQ(row->enable, OptString("Y"));
  EXPECT_EQ(row->m_RewardItemGrade, OptString("3"));
  EXPECT_TRUE(so().bStageQuestRecv);

  // Late: the player has chosen stage 2 since; the answer still belongs to stage 1.
  so().bStageQuestRecv = false;
  QuestPackets::SendStageQuestInfo("1", "1");
  // The selection moves after the request and before the answer; swapping these steps would no
  // longer make the answer late.
  so().curSelectStageIdx = 2;
  json late = answer;
  // The first round already filled this row with "1", so only a new value shows that the late
  // answer was merged too.
  late["quest_main"][0]["curr_num"] = "5";
  Arrive("quest_list_ok", late);
  EXPECT_EQ(QuestInfos::GetMainQuestInfo("1", "1", "1")->curr_num, OptString("5"));
  // Had the handler gone by the current selection, the "5" would have landed in this row, quest 1
  // of stage 2.
  EXPECT_FALSE(QuestInfos::GetMainQuestInfo("1", "2", "1")->curr_num);
  EXPECT_FALSE(so().bStageQuestRecv);
}

TEST_F(QuestMessagesTest, AnEntryMissingAFieldKeepsTheLastGoodLists) {
  // Both quests succeeded, so the counters stand at 1 and 1. The refused answers carry only
  // unsucceeded quests and would drop them to 0 if anything were taken over.
  Answer("quest_in_progress_ok", {{"quest_in_progress_main", json::array({MainEntry("101", "1", "Y")})},
                                  {"quest_in_progress_sub", json::array({SubEntry("7", "Y")})}});
  json broken = MainEntry("102", "2", "N");
  // The entry before the broken one is complete, so the handler meets the gap with the list half
  // read and must not have replaced the old one by then.
  broken.erase("quest_num");
  const std::vector<json> answers = {
      {{"quest_in_progress_main", json::array({MainEntry("103", "1", "N"), broken})},
       {"quest_in_progress_sub", json::array({SubEntry("8", "N")})}},
      {{"quest_in_progress_main", json::array({MainEntry("103", "1", "N")})}},  // no daily list
  };
  for (const json& body : answers) {
    // The dispatcher logs the refusal with the answer's name.
    try {
      Arrive("quest_in_progress_ok", body);
      // Reached only when Dispatch returned normally. The catch takes std::runtime_error alone; an
      // exception of another type leaves the test body and gtest reports it as a failure.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("the quest lists are kept"), std::string::npos) << e.what();
    }
    // Checked with ASSERT because the next line indexes the list.
    ASSERT_EQ(QuestInfos::EnableQuestlist.size(), 1u);
    EXPECT_EQ(QuestInfos::EnableQuestlist[0].quest_id, "101");
    ASSERT_EQ(QuestInfos::EnableSubQuestlist.size(), 1u);
    EXPECT_EQ(so().iQuestMain, 1);
    EXPECT_EQ(so().iQuestSub, 1);
  }
}

TEST_F(QuestMessagesTest, AnExecAnswerQueuesANewlySucceededMainQuestOnce) {
  // The quest is new to the queue and succeeded, so it is queued and both quest lists are asked
  // for again.
  Answer("quest_exec_ok", ExecMain("101", "Y"));
  ASSERT_EQ(so().compQuestQue.size(), 1u);
  const CompQuestInfo& queued = *so().compQuestQue[0];
  EXPECT_EQ(queued.worldidx, 1);
  EXPECT_EQ(queued.questnum, 1);
  EXPECT_EQ(queued.quest_id, "101");
  // A main quest has no sequence number; "-1" takes its place, matching the -1 that SendReword
  // receives for a main claim.
  EXPECT_EQ(queued.quest_seq, "-1");
  EXPECT_EQ(queued.m_RewardGold, "100");
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"quest_in_progress", "quest_stage"}));

  // The same quest while its completion still waits: nothing queued, nothing asked.
  so().m_SendPacketList.clear();
  Answer("quest_exec_ok", ExecMain("101", "Y"));
  EXPECT_EQ(so().compQuestQue.size(), 1u);
  EXPECT_TRUE(SentIds().empty());

  // Not yet succeeded, or a daily quest: nothing queued, the lists asked for again.
  for (const json& body :
       {ExecMain("102", "N"),
        json{{"main_yn", "N"},
             {"quest_status", {{"quest_seq", "7"}, {"squest_id", "d1"}, {"success_yn", "Y"}}}}}) {
    // Cleared in each round so that the two ids expected below come from this answer alone. The
    // daily body has success_yn "Y" and still must not be queued, so success alone is not enough.
    so().m_SendPacketList.clear();
    Answer("quest_exec_ok", body);
    EXPECT_EQ(so().compQuestQue.size(), 1u);
    EXPECT_EQ(SentIds(), (std::vector<std::string>{"quest_in_progress", "quest_stage"}));
  }
  // The daily answer came last, and its main_yn was "N".
  EXPECT_EQ(so().m_MainQuest, "N");
}

TEST_F(QuestMessagesTest, TheCompleteAnswerShowsTheRewardAndWhatIsDue) {
  // One claim's answer with the state it meets and the results expected. What is due appears
  // either at once, through levelShown and shopLists, or later, through popups, and never both
  // ways in one case.
  struct Case {
    const char* name;
    // With a catch result on screen, the level-up and its shop wait by name in m_PopupList,
    // level-up first, instead of opening over it.
    bool fishLanding;
    const char* lvlUp;
    const char* prodLvlUp;
    // "Y" adds current_tutorial as the last request; the two "N" cases end with basic_info.
    const char* mainQuest;
    std::vector<std::string> popups;
    bool levelShown;  // at once
    long shopLists;   // the level-up shop asked for at once
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {"main claim, nothing due",
       false,
       "N",
       "N",
       "Y",
       {},
       false,
       0,
       {"quest_in_progress", "quest_stage", "basic_info", "current_tutorial"}},
      {"level-up and shop at once",
       false,
       "Y",
       "Y",
       "N",
       {},
       true,
       1,
       {"quest_in_progress", "quest_stage", "basic_info"}},
      {"over a catch result",
       true,
       "Y",
       "Y",
       "N",
       {"LevUpPopUp", "LevShop"},
       false,
       0,
       {"quest_in_progress", "quest_stage", "basic_info"}},
  };
  // The handler switches the Camera below each popup root, so the test keeps that child and not
  // the root.
  GameObject* reward = GameObject::Create("Camera", GameObject::Create("Popup_Reword"));
  GameObject* levelUp = GameObject::Create("Camera", GameObject::Create("Popup_LevUp"));
  GameObject::Create("popup_LvUp", GameObject::Create("Anchor", levelUp));
  CharacterInfoEx::Find()->lvl = "4";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scene and one state object, so all of it is put back first. Without
    // that, the level-up shown by the second case would still be on in the third, which expects it
    // hidden.
    so().m_SendPacketList.clear();
    so().m_PopupList.clear();
    so().levelUp = false;
    so().QuestCompPopup = true;
    so().g_FishLanding = c.fishLanding;
    so().m_MainQuest = c.mainQuest;
    reward->SetActive(false);
    levelUp->SetActive(false);
    // Made anew for each case just before the answer, so the expected count of 1 covers this
    // answer only.
    engine::LogCapture log;
    Answer("quest_complete_ok", {{"lvl_up", c.lvlUp}, {"prod_lvl_up", c.prodLvlUp}});
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Quest_Reword popup true"), 1);
    EXPECT_FALSE(so().QuestCompPopup);
    EXPECT_EQ(levelUp->activeSelf(), c.levelShown);
    // Shown at once clears the flag; queued keeps it for the catch's popups.
    EXPECT_EQ(so().levelUp, std::string(c.lvlUp) == "Y" && !c.levelShown);
    EXPECT_EQ(so().m_PopupList, c.popups);
    // The level-up shop's list goes first, before the quest lists.
    std::vector<std::string> sent = SentIds();
    // The shop's request is counted and then removed, so the remaining ids can be compared with
    // the case's list in order.
    const long shopLists = std::count(sent.begin(), sent.end(), "prod_list");
    sent.erase(std::remove(sent.begin(), sent.end(), "prod_list"), sent.end());
    EXPECT_EQ(shopLists, c.shopLists);
    EXPECT_EQ(sent, c.sent);
    // basic_info comes after the two quest requests, at index 2, or at 2 + 1 = 3 when a prod_list
    // stands in front.
    EXPECT_EQ(so().m_SendPacketList[2 + shopLists].m_Scene, eScene::SCENE_QUEST_INFO);
  }
}

TEST_F(QuestMessagesTest, TheCompleteAnswerInTheFishingSceneLeavesTheQuestListsToItsReadyStep) {
  GameObject::Create("Camera", GameObject::Create("Popup_Reword"));
  // This component sets the test apart from the one before: with it in the scene, the handler
  // itself no longer asks for the quest lists.
  GameObject::Create("Ingame")->AddComponent<Ingame>();
  for (const bool playScreen : {false, true}) {
    SCOPED_TRACE(playScreen ? "on the play screen" : "off the play screen");
    so().m_SendPacketList.clear();
    // Refilled in each round with a waiting completion. On the play screen the ready step empties
    // the queue and asks for the progress once; off it, the entry stays and nothing is asked.
    so().compQuestQue = {std::make_shared<CompQuestInfo>(CompQuestInfo{.quest_id = "101"})};
    so().InGameScreen = playScreen;
    Answer("quest_complete_ok", {{"lvl_up", "N"}, {"prod_lvl_up", "N"}});
    const std::vector<std::string> sent = SentIds();
    // Only the ready step asks for the progress, and never for the stage counts.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "quest_in_progress"), playScreen ? 1 : 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "quest_stage"), 0);
    // No main quest was claimed here, so no current_tutorial follows.
    EXPECT_EQ(sent.back(), "basic_info");
    EXPECT_EQ(so().compQuestQue.empty(), playScreen);
  }
}

TEST_F(QuestMessagesTest, TheProgressAnswerRefreshesTheFishingButtonsBeforeAndAfterTheMainList) {
  // Moves the player to stage 1 of region 1, where the answered quest 101 belongs; on the
  // fixture's map 3 the main button would have no quest to show.
  GameDataObject::GetInstance()->m_iMapID = 1;
  GameDataObject::GetInstance()->m_iSelectedStage = 1;
  const json answer = {{"quest_in_progress_main", json::array({MainEntry("101", "1", "N")})},
                       {"quest_in_progress_sub", json::array()}};
  // Counts and clears in one call, so each result covers only the answer since the last call.
  const auto tutorialAsks = [] {
    const std::vector<std::string> ids = SentIds();
    so().m_SendPacketList.clear();
    return std::count(ids.begin(), ids.end(), "current_tutorial");
  };
  questtest::MakeQuestList();
  Answer("quest_in_progress_ok", answer);
  EXPECT_EQ(tutorialAsks(), 0);  // no fishing scene
  // A bare object of this name is enough to count as the fishing scene here; it needs no Ingame
  // component.
  GameObject::Create("Ingame");
  Answer("quest_in_progress_ok", answer);
  // The first fill sees no main quest; the second finds the stage's quest and asks once.
  EXPECT_EQ(tutorialAsks(), 1);
  // The "0" is the entry's curr_num, and the "1" below is its quest_num.
  EXPECT_EQ(testenv::LabelText("Panel_Questbtn/MainQuestBtn/LabelNow"), "0");
  EXPECT_EQ(so().g_CompQuestNum, "1");
}

}  // namespace
