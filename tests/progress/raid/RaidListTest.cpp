// The super-raid list: the requests, the answer, the entries built one per frame and their
// countdown.
#include <gtest/gtest.h>

#include <functional>

#include "RaidFixture.h"
#include "data/CConvertKorean.h"
#include "platform/Log.h"
#include "platform/UIControls.h"
#include "platform/UIScrollView.h"
#include "progress/raid/ClickReward.h"
#include "progress/raid/RaidData.h"
#include "progress/raid/RaidPackets.h"
#include "progress/raid/RaidTime.h"

namespace raidtest {
namespace {

using RaidList = RaidTest;

// Follows the raid list from the request text to the rows on screen. A request removes the built
// rows and shows a placeholder; the answer queues entries, and each later frame turns one of them
// into a row, hiding the placeholder with the last. Every row then runs its own countdown, which
// picks the button it shows, and its buttons pass the raid's seq on to the record and reward
// requests. Tests must therefore step frames between an answer and any check on rows.
TEST_F(RaidList, EachRequestNamesItsMembersInOrder) {
  // The join request takes no argument and reads its seq from this shared field, so its text must
  // hold "77" and not the "901" of the others.
  so().g_FriendRaidFishSeq = "77";
  const std::string env = R"({"category":"Fnd","req_id":")";
  struct Case {
    std::function<void()> send;
    std::string text;
  };
  // Numbers go out as quoted strings too. In the cast, 3, 4 and the last argument 2 become region,
  // stage and casting type, while the scene argument does not appear in the text.
  const std::vector<Case> cases = {
      {[] { RaidPackets::SendSuperRaidList(); }, env + R"(super_raid_list","char_id":"c1"})"},
      {[] { RaidPackets::SendSuperRaidRecordList("901"); },
       env + R"(super_raid_info","char_id":"c1","super_raid_seq":"901"})"},
      {[] { RaidPackets::SendSuperRaidJoin(); },
       env + R"(super_raid_join","char_id":"c1","super_raid_seq":"77"})"},
      {[] { RaidPackets::SendRaidBaitInfo("1003"); }, env + R"(super_raid_bait_list","fish_id":"1003"})"},
      {[] { RaidPackets::SendRaidCasting(3, 4, eScene::SCENE_CASTING_OK, 2); },
       env + R"(super_raid_casting","char_id":"c1","region_id":"3","stage_id":"4","casting_type":"2"})"},
      {[] { RaidPackets::SendRaidInit("4200", "901"); },
       env + R"(super_raid_init","char_id":"c1","max_hp":"4200","super_raid_seq":"901"})"},
      {[] { RaidPackets::SendRaidDealValue("-200", "901"); },
       env + R"(super_raid_deal","char_id":"c1","deal":"-200","super_raid_seq":"901"})"},
      {[] { RaidPackets::SendRaidInvite("901"); },
       env + R"(super_raid_invite","char_id":"c1","super_raid_seq":"901"})"},
  };
  for (const Case& c : cases) {
    // Starting from an empty queue makes the size check prove that one call sends exactly one
    // packet.
    so().m_SendPacketList.clear();
    c.send();
    // This has to stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(SentTexts().size(), 1u) << c.text;
    EXPECT_EQ(SentTexts()[0], c.text);
  }
  // Only the raid cast names the screen that asked.
  so().SendScene = eScene::SCENE_DEFAULT;
  RaidPackets::SendRaidCasting(1, 1, eScene::SCENE_CASTING_OK, 0);
  EXPECT_EQ(so().SendScene, eScene::SCENE_CASTING_OK);
}

TEST_F(RaidList, AnEmptyListHidesTheButtonAndSaysSoWithoutOpeningTheWindow) {
  Click(kRaidButton, "ClickRaidFishListBtn");
  EXPECT_EQ(SentIds(), std::vector<std::string>{"super_raid_list"});
  EXPECT_TRUE(ShownSelf(kFake));
  // No frame is stepped after this, so the answer's handler itself must hide the placeholder and
  // the button.
  List({});
  EXPECT_FALSE(ShownSelf(kFake));
  EXPECT_FALSE(ShownSelf(kRaidButton));
  EXPECT_TRUE(ShownSelf("Popup_Basic/Camera"));
  EXPECT_EQ(Text("Popup_Basic/Camera/Anchor/popup_a-1/text"), CConvertKorean::GetText("171"));
  EXPECT_FALSE(ShownSelf(kWindow));
}

TEST_F(RaidList, EntriesAreBuiltOnePerFrameInAnswerOrderWithTheirStates) {
  Click(kRaidButton, "ClickRaidFishListBtn");
  // One raid for each state: "901" has hit points and time, "902" has no hit points left, and
  // "903" has hit points but just one second. The grade "9" of the last lies outside the known
  // range.
  List(
      {Raid("901", "3200", "600", "4"), Raid("902", "0", "600", "2", "1002"), Raid("903", "1500", "1", "9")});
  EXPECT_TRUE(ShownSelf(kWindow));
  EXPECT_TRUE(Rows(kGrid).empty());
  // The answer alone builds nothing. Frames one and two leave the placeholder up with one and two
  // rows, and frame three adds the last row and hides it.
  for (size_t built = 1; built <= 3; ++built) {
    Step();
    EXPECT_EQ(Rows(kGrid).size(), built);
    EXPECT_EQ(ShownSelf(kFake), built < 3) << "the placeholder goes with the last entry";
  }
  // One more frame lets the last row start before its labels are read.
  Step();
  EXPECT_EQ(Rows(kGrid), (std::vector<std::string>{"901", "902", "903"}));
  // Each row built writes its grade here, so the value left is that of the last entry, even one
  // without a sprite.
  EXPECT_EQ(so().g_CurClickRaidFishGrade, "9");

  const std::string open = kGrid + "/901/", killed = kGrid + "/902/", closed = kGrid + "/903/";
  EXPECT_EQ(Text(open + "Label_FishName"), "Stone Cod");
  EXPECT_EQ(Text(killed + "Label_FishName"), "Blue Herring");
  EXPECT_EQ(Text(open + "Label_FindName"), "Mika");
  EXPECT_EQ(Text(open + "Now_Hp"), "3200");
  EXPECT_EQ(Text(open + "Max_Hp"), "5000");
  // 3200 of 5000 hit points is 0.64.
  EXPECT_FLOAT_EQ(At(open + "Fish_hp")->GetComponent<engine::UISlider>()->value(), 0.64f);
  EXPECT_EQ(Sprite(open + "Sprite (grade_s)"), "grade_s");
  EXPECT_EQ(Sprite(killed + "Sprite (grade_s)"), "grade_b");
  EXPECT_EQ(Sprite(closed + "Sprite (grade_s)"), "grade_c") << "a grade outside 1 to 5 keeps the template's";

  EXPECT_EQ(Text(open + "Label_Time"), "10 : 00");
  EXPECT_TRUE(ShownSelf(open + "Button_Join"));
  EXPECT_FALSE(ShownSelf(open + "Button_end"));
  EXPECT_FALSE(ShownSelf(open + "Button_Closing"));
  // A killed raid shows zero although its answer still gave 600 seconds.
  EXPECT_EQ(Text(killed + "Label_Time"), "0 : 00");
  EXPECT_TRUE(ShownSelf(killed + "Button_end"));
  EXPECT_FALSE(ShownSelf(killed + "Button_Join"));
  // One remaining second already counts as closed, so "903" opens with the closing button instead
  // of resting on "0 : 01".
  EXPECT_EQ(Text(closed + "Label_Time"), "0 : 00");
  EXPECT_TRUE(ShownSelf(closed + "Button_Closing"));
  EXPECT_FALSE(ShownSelf(closed + "Button_Join"));
  // The row hands its seq to the reward button, which needs it for the claim.
  EXPECT_EQ(At(killed + "Button_end")->GetComponent<ClickReward>()->m_RaidFishSeq, "902");
}

TEST_F(RaidList, ASecondRequestWhileEntriesWaitBuildsTheRestThenTheNewAnswer) {
  Click(kRaidButton, "ClickRaidFishListBtn");
  List({Raid("901"), Raid("902"), Raid("903")});
  Step();
  EXPECT_EQ(Rows(kGrid), std::vector<std::string>{"901"});
  Raids().SetRaidListInMenu();
  EXPECT_TRUE(Rows(kGrid).empty()) << "the entries built are removed";
  // The new request destroyed the row "901" but left "902" and "903" waiting in the queue. This
  // answer is added behind them, which gives the order checked below.
  List({Raid("904"), Raid("905")});
  BuildList();
  EXPECT_EQ(Rows(kGrid), (std::vector<std::string>{"902", "903", "904", "905"}));
}

TEST_F(RaidList, AFailedInstantiationIsTriedAgainOnTheNextPass) {
  Click(kRaidButton, "ClickRaidFishListBtn");
  // Keeps the template so that it can be put back; without it no row can be instantiated.
  const engine::Template entry = Raids().m_RaidInfoObj;
  Raids().m_RaidInfoObj = nullptr;
  List({Raid("901")});
  // Two passes go by without a row. An entry leaves the queue only once its row is built, so the
  // raid is still waiting and the placeholder stays up.
  Step();
  Step();
  EXPECT_TRUE(Rows(kGrid).empty());
  EXPECT_EQ(Raids().m_RaidList.size(), 1u);
  EXPECT_TRUE(ShownSelf(kFake));
  Raids().m_RaidInfoObj = entry;
  BuildList();
  EXPECT_EQ(Rows(kGrid), std::vector<std::string>{"901"});
  EXPECT_FALSE(ShownSelf(kFake));
}

TEST_F(RaidList, TheTimeTextShowsMinutesWithinTheHour) {
  // Whole hours are dropped: 3725 - 3600 = 125 seconds, which reads "2 : 05". Fractions are cut,
  // so "65.7" counts as 65, and negative or unreadable text counts as zero.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"125", "2 : 05"}, {"59", "0 : 59"}, {"3725", "2 : 05"}, {"600", "10 : 00"},
      {"0", "0 : 00"},   {"-5", "0 : 00"}, {"65.7", "1 : 05"}, {"soon", "0 : 00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(raidtime::TimeText(seconds), text) << seconds;
}

// The countdown by the stepped clock: each frame here lasts a whole second.
TEST_F(RaidList, TheCountdownTicksOnceASecondAndClosesAnOpenEntryWithoutRestingOnOneSecond) {
  struct Case {
    const char* remainSec;
    const char* remainHp;
    std::vector<std::string> labels;  ///< at the start, then after each tick
    bool closedAtEnd;
  };
  // With "3" the labels go 3, 2, then 0: the second tick reaches one second, which closes the
  // entry and shows zero. "2" closes on its first tick for the same reason, and "1" is closed from
  // the start. "3725" drops its hour and stays open.
  const std::vector<Case> cases = {
      {"1", "1500", {"0 : 00", "0 : 00"}, true},
      {"2", "1500", {"0 : 02", "0 : 00"}, true},
      {"3", "1500", {"0 : 03", "0 : 02", "0 : 00"}, true},
      {"3725", "1500", {"2 : 05", "2 : 04", "2 : 03"}, false},
      {"100", "0", {"0 : 00", "0 : 00", "0 : 00"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remainSec + std::string(" ") + c.remainHp);
    // Every case uses the seq "901", so the row of the case before must go first, or the path
    // could find the old one.
    Raids().SetRaidListInMenu();
    List({Raid("901", c.remainHp, c.remainSec)});
    // Frames of zero length build and start the row without adding time, so the first label is
    // read before any tick.
    Step(0);  // builds the entry
    Step(0);  // its start
    const std::string entry = kGrid + "/901/";
    auto* data = At(entry + "Button_Record")->GetComponent<RaidData>();
    for (size_t i = 0; i < c.labels.size(); ++i) {
      // The first label is checked before any time passes, so a case with three labels runs two
      // ticks.
      if (i > 0) Step(1.0f);
      EXPECT_EQ(Text(entry + "Label_Time"), c.labels[i]) << "tick " << i;
      if (i == 0 && c.remainHp == std::string("0")) {
        EXPECT_TRUE(ShownSelf(entry + "Button_end"));
        EXPECT_FALSE(ShownSelf(entry + "Button_Join"));
      }
    }
    EXPECT_EQ(data->m_TimeStop, c.closedAtEnd);
    if (c.closedAtEnd) {
      EXPECT_TRUE(ShownSelf(entry + "Button_Closing"));
      EXPECT_FALSE(ShownSelf(entry + "Button_Join"));
      EXPECT_FALSE(ShownSelf(entry + "Button_end"));
    }
    // The killed case was given "100" seconds but counts from zero: two ticks take it to -1 and
    // then -2, while its label stays at zero.
    if (c.remainHp == std::string("0")) {
      EXPECT_EQ(data->m_RemainSec, "-2") << "a killed entry ticks on";
    }
    Step(0);
  }
}

TEST_F(RaidList, ATickDropsTheTimeBeyondOneSecond) {
  Raids().SetRaidListInMenu();
  List({Raid("901", "1500", "10")});
  Step(0);
  Step(0);
  const std::string label = kGrid + "/901/Label_Time";
  EXPECT_EQ(Text(label), "0 : 10");
  Step(0.7f);
  Step(0.7f);  // 1.4 s gathered: one tick, the 0.4 s dropped
  EXPECT_EQ(Text(label), "0 : 09");
  // Had the 0.4 s been kept, this step would reach 1.1 s and tick; from zero it reaches just 0.7
  // s.
  Step(0.7f);
  EXPECT_EQ(Text(label), "0 : 09");
  // 0.7 + 0.31 = 1.01 s, a little over the second so that rounding cannot decide the result.
  Step(0.31f);
  EXPECT_EQ(Text(label), "0 : 08");
}

TEST_F(RaidList, TheRecordButtonKeepsTheRaidAndAsksForItsRecords) {
  Raids().SetRaidListInMenu();
  List({Raid("901", "3200")});
  BuildList();
  // The click copies the raid's hit points and seq into the shared state, where the record window
  // finds them when its answer arrives.
  Click(kGrid + "/901/Button_Record", "RaidData");
  EXPECT_EQ(so().g_RaidMaxHP, "5000");
  EXPECT_EQ(so().g_RaidCurHP, "3200");
  EXPECT_EQ(so().g_FriendRaidFishSeq, "901");
  // The record window's reward button gets the seq at the click, before any record answer.
  EXPECT_EQ(At(kRecordWindow + "/Background/Button_Reward")->GetComponent<ClickReward>()->m_RaidFishSeq,
            "901");
  EXPECT_EQ(SentText("super_raid_info"),
            R"({"category":"Fnd","req_id":"super_raid_info","char_id":"c1","super_raid_seq":"901"})");
}

}  // namespace
}  // namespace raidtest
