/*
 * Checks which quests in progress a game event reports to the server. Landing, keeping a fish,
 * equipping, side skills and the enchant button go through the two lists in QuestInfos and queue
 * quest_exec packets in SharedObject2, which Reported turns into short texts and empties. A main
 * quest's condition is read from the mainquest.csv written in SetUp, a daily quest's from its own
 * list entry. The first test uses the lists SetUp fills, and the others put their own in place.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/wearing/EquipItemQuest.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/TableFixture.h"
#include "fishing/fight/results/LandingQuests.h"
#include "fishing/fight/skills/SideSkillQuests.h"
#include "main/ClientRoot.h"
#include "platform/Log.h"
#include "progress/quest/QuestExec.h"
#include "progress/quest/QuestInfos.h"

namespace {

// Worn in SetUp and also the condition of main quest 12 and daily quest 23, so the equip check
// finds a match in both lists.
constexpr const char* kRod = "A1001_0_rod_1";

// One condition at a time, the same for a main quest (its table row) and a daily one, for a
// fish of category 5 (Shark) and rarity 2 landed or kept with grade 4, map 1 stage 1, in rain.
struct Edge {
  const char* type;
  const char* cond;
  bool kept;  ///< added to the aquarium rather than landed
  bool main;  ///< whether the main quest is reported
  bool daily;
  const char* stage = "1";  ///< where the main quest lives
};

// The client installed whole, fishing map 1 stage 1, with one set of quests in progress: main
// and daily, succeeded or not, on and off the current stage, of the kinds each event reports.
class EventChecksTest : public testenv::TableTest {
 protected:
  // The order matters: the table file has to be written before QuestInfos starts and reads it, and
  // the lists are filled after that. The map, the stage, the worn rod and the fish are the state
  // the events compare with.
  void SetUp() override {
    TableTest::SetUp();
    UseTempFolders();
    InstallClient();
    std::string table = "h\n";
    for (const Main& m : kMains)
      table += m.id + std::string(",1,") + m.stage + ",s," + m.num + ",n,npc,1,b,a,c," + m.type + "," +
               m.cond + ",1\n";
    // Stands at map 1, stage 1, number 9, for the test of the report routine. No entry of the
    // lists filled below refers to it.
    table += "30,1,1,s,9,n,npc,1,b,a,c,4,shop_1,1\n";
    // Ids and quest numbers start at 100 to keep clear of the rows above: the edge at index 3
    // becomes quest 103 with number 103. EachConditionIsReadAsItsTypeSays computes the same
    // numbers to find its rows.
    for (std::size_t i = 0; i < std::size(kEdges); ++i)
      table += std::to_string(100 + i) + ",1," + kEdges[i].stage + ",s," + std::to_string(100 + i) +
               ",n,npc,1,b,a,c," + kEdges[i].type + "," + kEdges[i].cond + ",1\n";
    WriteDoc("en", "mainquest.csv", table);
    Start<QuestInfos>();
    // The entries carry "NULL" as their condition even where the row has one. Quest 12 is still
    // reported for the rod, which shows that the row decides.
    for (const Main& m : kMains)
      QuestInfos::EnableQuestlist.push_back(EnableQuestInfo{.quest_id = m.id,
                                                            .region_id = "1",
                                                            .stage_id = m.stage,
                                                            .quest_num = m.num,
                                                            .comp_type = m.type,
                                                            .comp_cond = "NULL",
                                                            .success = m.success});
    for (const Daily& d : kDailies)
      QuestInfos::EnableSubQuestlist.push_back(SubQuestInfo{.quest_seq = d.seq,
                                                            .comp_type = d.type,
                                                            .comp_cond = d.cond,
                                                            .success = d.success,
                                                            .region_stage = "1_1"});
    GameDataObject& data = *GameDataObject::GetInstance();
    data.m_iMapID = 1;
    data.m_iSelectedStage = 1;
    SharedObject2::GetInstance()->prevEquipItemName = kRod;
    fish.m_iIndex = 1001;
    fish.m_eCategoty = static_cast<eFishCategory>(5);
    fish.m_iRarity = 2;
  }
  /// The quests reported since the last call, in order: "main <id>" or "daily <seq>".
  static std::vector<std::string> Reported() {
    // Packets of other kinds are skipped, yet the whole list is cleared at the end, so one call
    // starts where the last one stopped. The order of the result is the order of sending.
    std::vector<std::string> out;
    for (const PacketData& p : SharedObject2::GetInstance()->m_SendPacketList) {
      if (p.m_ReqID != "quest_exec") continue;
      const auto request = nlohmann::json::parse(p.m_PackData);
      out.push_back(request["main_yn"] == "Y" ? "main " + request["quest_id"].get<std::string>()
                                              : "daily " + request["quest_seq"].get<std::string>());
    }
    SharedObject2::GetInstance()->m_SendPacketList.clear();
    return out;
  }

  struct Main {
    const char* id;
    const char* stage;
    const char* num;
    const char* type;
    const char* cond;  ///< the table row's
    const char* success;
  };
  // Quests 14, 16 and 18 lie on stage 2, away from the current one. Landing must pass over 14 for
  // that reason, while adding to the aquarium reports 16 all the same.
  static constexpr Main kMains[] = {
      {"11", "1", "1", "2", "NULL", "Y"},  {"12", "1", "2", "3", kRod, "Y"},
      {"13", "1", "3", "8", "NULL", "Y"},  {"14", "2", "1", "8", "NULL", "N"},
      {"15", "1", "4", "18", "NULL", "Y"}, {"16", "2", "2", "14", "NULL", "Y"},
      {"17", "1", "5", "6", "NULL", "N"},  {"18", "2", "3", "6", "NULL", "Y"},
  };
  struct Daily {
    const char* seq;
    const char* type;
    const char* cond;
    const char* success;
  };
  // For the kinds 8 and 6 there is a succeeded and an open quest, so reporting by kind alone would
  // give one too many.
  static constexpr Daily kDailies[] = {
      {"21", "8", "NULL", "Y"},  {"22", "8", "NULL", "N"},  {"23", "3", kRod, "N"},
      {"24", "2", "NULL", "N"},  {"25", "14", "NULL", "N"}, {"26", "6", "NULL", "N"},
      {"27", "18", "NULL", "N"}, {"28", "6", "NULL", "Y"},
  };
  // Types 10 and 16 ask for a least grade: with grade 4, the conditions "1" and "4" are met by
  // type 10 and "5" is not. Types 9 and 15 take the category's number, not its name. Type 13 wants
  // map and stage joined as "1_1" and ignores where the main quest lives, unlike type 8. "NULL"
  // lets only the daily quest of type 10 through, and the weather has to match in case.
  static constexpr Edge kEdges[] = {
      {"10", "4", false, true, true},         {"10", "5", false, false, false},
      {"10", "1", false, true, true},         {"16", "4", true, true, true},
      {"16", "5", true, false, false},        {"10", "NULL", false, false, true},
      {"16", "NULL", true, false, false},     {"11", "NULL", false, false, false},
      {"11", "2", false, true, true},         {"17", "3", true, false, false},
      {"9", "5", false, true, true},          {"9", "Shark", false, false, false},
      {"15", "5", true, true, true},          {"15", "Shark", true, false, false},
      {"13", "1_1", false, true, true},       {"13", "1_1", false, true, true, "2"},
      {"13", "11", false, false, false},      {"13", "1", false, false, false},
      {"8", "1001", false, false, true, "2"},  // a daily quest has no stage
      {"12", "rain", false, true, true},      {"12", "Rain", false, false, false},
  };
  cFishInfo fish;
};

// Which quests each event reports: succeeded main quests again from the event checks, never from
// the report routine; succeeded daily quests never; the equip and side-skill checks no daily one.
TEST_F(EventChecksTest, EachEventReportsTheQuestsOfItsKinds) {
  IQuests& quests = Subsystems::Get<IQuests>();
  // A function rather than a value, so each use works out a new catch of grade 3 from the
  // fixture's fish.
  const auto landed = [&] { return LandingQuests::Of(fish, 3); };
  struct Case {
    const char* event;
    std::function<void()> run;
    std::vector<std::string> reported;
  };
  // Daily quests 23 and 24 have the kinds of the equip and side-skill events and are still open,
  // yet neither appears, because those two checks look at main quests only. For the enchant
  // button, main 18 and daily 28 drop out as already succeeded.
  const std::vector<Case> cases = {
      {"side skill", [&] { sideskillquest::Report(quests); }, {"main 11"}},
      {"equip", [] { equipquest::CheckEquipItemQuest(); }, {"main 12"}},
      {"landing",
       [&] {
         // Daily is called before Main here, which is why "daily 22" comes first in the expected
         // list. The aquarium and report routines send the main quests first.
         LandingQuests::Daily(landed(), quests);
         LandingQuests::Main(landed(), quests);
       },
       {"daily 22", "main 13"}},
      {"friend aquarium", [&] { LandingQuests::Friend(landed(), quests); }, {"main 15", "daily 27"}},
      {"aquarium add", [&] { LandingQuests::Kept(landed(), quests); }, {"main 16", "daily 25"}},
      {"enchant button", [&] { QuestExec::Report("6", false, "", quests); }, {"main 17", "daily 26"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    c.run();
    EXPECT_EQ(Reported(), c.reported);
  }
}

TEST_F(EventChecksTest, EachConditionIsReadAsItsTypeSays) {
  IQuests& quests = Subsystems::Get<IQuests>();
  GameDataObject::GetInstance()->m_strStageWeather = "rain";
  // Differs from the fish's own rarity of 2 on purpose. Type 17 with condition "3" must stay
  // unreported, so the 5 must not be what it is compared with.
  SharedObject2::GetInstance()->curFishRarity = 5;  // the casting answer's; the table's counts
  for (std::size_t i = 0; i < std::size(kEdges); ++i) {
    const Edge& e = kEdges[i];
    SCOPED_TRACE(std::string(e.type) + " \"" + e.cond + "\" main quest on stage " + e.stage);
    const std::string id = std::to_string(100 + i);
    // One open quest in each list, replacing those from SetUp. The id also serves as the quest
    // number and leads to the row written for this edge, whose condition counts in place of the
    // "NULL" given here.
    QuestInfos::EnableQuestlist = {EnableQuestInfo{.quest_id = id,
                                                   .region_id = "1",
                                                   .stage_id = e.stage,
                                                   .quest_num = id,
                                                   .comp_type = e.type,
                                                   .comp_cond = "NULL",
                                                   .success = "N"}};
    QuestInfos::EnableSubQuestlist = {
        SubQuestInfo{.quest_seq = id, .comp_type = e.type, .comp_cond = e.cond, .success = "N"}};
    const LandingQuests::Catch c = LandingQuests::Of(fish, 4);
    std::vector<std::string> expected;
    // The expected order follows the calls: Kept sends the main quest and then the daily one,
    // whereas the landing branch calls Daily first.
    if (e.kept) {
      LandingQuests::Kept(c, quests);
      if (e.main) expected.push_back("main " + id);
      if (e.daily) expected.push_back("daily " + id);
    } else {
      LandingQuests::Daily(c, quests);
      LandingQuests::Main(c, quests);
      if (e.daily) expected.push_back("daily " + id);
      if (e.main) expected.push_back("main " + id);
    }
    EXPECT_EQ(Reported(), expected);
  }
}

// With a condition, a main quest must match through its row and a daily quest through its entry.
// Entry 31 says "shop_1" but has the place of quest 12, whose row asks for the rod, so it is left
// out, as is 32. Entry 33 shares the row of 30 and fails only because it has succeeded.
TEST_F(EventChecksTest, TheReportRoutineMatchesTheConditionOfEachList) {
  QuestInfos::EnableQuestlist = {
      // The table row's condition counts, not the list entry's.
      EnableQuestInfo{.quest_id = "30",
                      .region_id = "1",
                      .stage_id = "1",
                      .quest_num = "9",
                      .comp_type = "4",
                      .comp_cond = "other",
                      .success = "N"},
      EnableQuestInfo{.quest_id = "31",
                      .region_id = "1",
                      .stage_id = "1",
                      .quest_num = "2",
                      .comp_type = "4",
                      .comp_cond = "shop_1",
                      .success = "N"},
      // No table row.
      EnableQuestInfo{.quest_id = "32",
                      .region_id = "9",
                      .stage_id = "9",
                      .quest_num = "9",
                      .comp_type = "4",
                      .comp_cond = "shop_1",
                      .success = "N"},
      EnableQuestInfo{.quest_id = "33",
                      .region_id = "1",
                      .stage_id = "1",
                      .quest_num = "9",
                      .comp_type = "4",
                      .comp_cond = "shop_1",
                      .success = "Y"},
  };
  QuestInfos::EnableSubQuestlist = {
      SubQuestInfo{.quest_seq = "40", .comp_type = "4", .comp_cond = "shop_1", .success = "N"},
      SubQuestInfo{.quest_seq = "41", .comp_type = "4", .comp_cond = "shop_2", .success = "N"},
      SubQuestInfo{.quest_seq = "42", .comp_type = "7", .comp_cond = "shop_1", .success = "N"},
      SubQuestInfo{.quest_seq = "43", .comp_type = "4", .comp_cond = "shop_1", .success = "N"},
  };
  IQuests& quests = Subsystems::Get<IQuests>();
  QuestExec::Report("4", true, "shop_1", quests);
  EXPECT_EQ(Reported(), (std::vector<std::string>{"main 30", "daily 40", "daily 43"}));
  // Without a condition the row is not read: a quest without one is reported too.
  QuestExec::Report("4", false, "", quests);
  // Entries 31, 32 and 41 join now that conditions are ignored. Success and type still count: 33
  // is finished and 42 is of type 7.
  EXPECT_EQ(Reported(),
            (std::vector<std::string>{"main 30", "main 31", "main 32", "daily 40", "daily 41", "daily 43"}));
}

// An id that cannot be read as a number costs only its own report: "x7" comes first in the list
// and quest 8 behind it is still sent. An empty daily sequence is treated the same way, with a
// warning of its own.
TEST_F(EventChecksTest, AQuestNumberThatIsNoNumberIsLoggedAndNotSent) {
  QuestInfos::EnableQuestlist = {EnableQuestInfo{.quest_id = "x7", .comp_type = "7", .success = "N"},
                                 EnableQuestInfo{.quest_id = "8", .comp_type = "7", .success = "N"}};
  QuestInfos::EnableSubQuestlist = {SubQuestInfo{.quest_seq = "", .comp_type = "7", .success = "N"}};
  engine::LogCapture log;
  // Called without a condition, so entries that name no map, stage or number are enough here.
  QuestExec::Report("7", false, "", Subsystems::Get<IQuests>());
  EXPECT_EQ(Reported(), (std::vector<std::string>{"main 8"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"x7\" is not a number"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "daily quest seq \"\""), 1);
}

}  // namespace
