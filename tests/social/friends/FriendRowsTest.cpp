// What a friend or recommendation row shows: last access, the gift state, the invite state, and
// rows found by their player's exact name.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/Services.h"
#include "social/friends/FriendsFixture.h"

namespace friendstest {
namespace {

// Checks single rows by building them from player records and reading their labels, buttons and
// handlers. Most tests feed a list answer and let the builder finish, then address a row by grid
// path and player id, since rows are named after their player. The time tests skip the list and
// call the time calculation on a bare row made from the template. Builder state and mode are
// shared with the scene, so the mode is set before each answer, by the test or by ShowFriends.
class FriendRows : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    ASSERT_TRUE(Open());
    ASSERT_NE(CreateScrool::Find(), nullptr);
  }
  static std::string Row(const std::string& grid, const std::string& id, const std::string& child) {
    return grid + "/" + id + "/" + child;
  }
  /// The one unit label shown beside the number, "" when none is.
  static std::string UnitShown(engine::GameObject& row) {
    // Names are joined, not replaced, so a row that shows two units by mistake gives a string that
    // equals no single expected unit.
    std::string shown;
    for (const char* unit : {"Label_daytext", "Label_hourtext", "Label_mintext"}) {
      if (row.Child(unit)->activeSelf()) shown += unit;
    }
    return shown;
  }
};

// One input in seconds, as text like in the player records, with the number and the single unit
// label expected for it.
struct AccessCase {
  std::string seconds;
  std::string number;
  std::string unit;
};

// The cases sit at the edges of each unit. Numbers round down, so 3599 seconds are 59 minutes and
// 86399 are 23 hours. Less than a minute still shows 1, and days stop at 7, although 10000000
// seconds are more than 115 days.
TEST_F(FriendRows, TheLastAccessShowsItsNumberAndOneUnit) {
  const AccessCase cases[] = {
      {"0", "1", "Label_mintext"},        {"59", "1", "Label_mintext"},     {"120", "2", "Label_mintext"},
      {"3599", "59", "Label_mintext"},    {"3600", "1", "Label_hourtext"},  {"86399", "23", "Label_hourtext"},
      {"86400", "1", "Label_daytext"},    {"604799", "6", "Label_daytext"}, {"604800", "7", "Label_daytext"},
      {"10000000", "7", "Label_daytext"},
  };
  const engine::Template tmpl = engine::LoadTemplate(CreateScrool::kFriendRow);
  ASSERT_TRUE(tmpl);
  for (const AccessCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    engine::GameObject* row = engine::Instantiate(tmpl);
    // Start from the other units shown, so each case proves what it hides.
    for (const char* unit : {"Label_daytext", "Label_hourtext", "Label_mintext"})
      row->Child(unit)->SetActive(true);
    CreateScrool::CalculatTime(c.seconds, *row);
    EXPECT_EQ(row->Child("Label_daynum")->GetComponent<engine::UILabel>()->text, c.number);
    EXPECT_EQ(UnitShown(*row), c.unit);
  }
}

TEST_F(FriendRows, ALastAccessThatIsNoWholeNumberShowsNoUnit) {
  // Covers empty text, a word, a fraction, and a whole number too large for 32 bits, which is
  // refused in the same way.
  for (const char* bad : {"", "soon", "12.5", "99999999999"}) {
    SCOPED_TRACE(bad);
    engine::LogCapture log;
    engine::GameObject* row = engine::Instantiate(engine::LoadTemplate(CreateScrool::kFriendRow));
    // A unit is switched on first, so the empty result proves that the bad value hides it.
    row->Child("Label_mintext")->SetActive(true);
    CreateScrool::CalculatTime(bad, *row);
    EXPECT_EQ(UnitShown(*row), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not a whole number"), 1);
  }
}

// One last-gift value, in seconds since the gift, and whether the row must treat today's gift as
// already sent.
struct GiftCase {
  std::optional<std::string> lastGift;  ///< none: the member is missing
  bool sent;
};

// A missing, empty or "0" value means no gift yet, so the button is on. From 1 to 86399 seconds it
// is off, and at 86400, a full day, it is on again. A negative or unreadable value counts as sent.
TEST_F(FriendRows, TheGiftButtonIsOffForADayAfterAGift) {
  const GiftCase cases[] = {{std::nullopt, false}, {"", false},    {"0", false},
                            {"1", true},           {"3600", true}, {"86399", true},
                            {"86400", false},      {"-5", true},   {"soon", true}};
  std::vector<json> players;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    json p = Player("p" + std::to_string(i));
    if (cases[i].lastGift)
      p["last_gift_dt"] = *cases[i].lastGift;
    else
      p.erase("last_gift_dt");
    players.push_back(p);
  }
  ShowFriends(players);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].lastGift.value_or("<missing>"));
    const std::string id = "p" + std::to_string(i);
    EXPECT_EQ(ShownSelf(Row(kFriendGrid, id, "Button_GiftOff")), cases[i].sent);
    // The two buttons exclude each other, so each case checks both.
    EXPECT_EQ(ShownSelf(Row(kFriendGrid, id, "Button_GiftOn")), !cases[i].sent);
    // The handler is looked up in every case, so it must be on the button even while that button
    // is hidden.
    const auto* gift = At(Row(kFriendGrid, id, "Button_GiftOn"))->GetComponentByName("GiftBtn");
    ASSERT_NE(gift, nullptr);
  }
}

TEST_F(FriendRows, OnAnIPhoneNeitherGiftButtonIsShown) {
  auto device = std::make_shared<engine::FakeDevice>();
  device->platform = engine::RuntimePlatform::IPhonePlayer;
  // The device is replaced before the list is answered, because the rows are built with the
  // platform in force at that time.
  engine::Services::SetDevice(device);
  // The two players cover both states: elsewhere "never" would show the button on, and "today",
  // with a gift 60 seconds ago, would show it off.
  ShowFriends({Player("never"), Player("today", "10", "120", "F", "60")});
  for (const char* id : {"never", "today"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(ShownSelf(Row(kFriendGrid, id, "Button_GiftOn")));
    EXPECT_FALSE(ShownSelf(Row(kFriendGrid, id, "Button_GiftOff")));
  }
}

TEST_F(FriendRows, AFriendRowCarriesItsPlayerInEveryHandler) {
  ShowFriends({Player("Mika", "12", "4000")});
  EXPECT_EQ(Text(Row(kFriendGrid, "Mika", "Label_id")), "Mika");
  EXPECT_EQ(Text(Row(kFriendGrid, "Mika", "Label_level")), "12");
  // 4000 seconds are one full hour and a rest that is dropped, hence "1" beside the hour label.
  EXPECT_EQ(Text(Row(kFriendGrid, "Mika", "Label_daynum")), "1");
  EXPECT_TRUE(ShownSelf(Row(kFriendGrid, "Mika", "Label_hourtext")));
  EXPECT_NE(At(Row(kFriendGrid, "Mika", "Button_Delete"))->GetComponentByName("FriendDelete"), nullptr);
  // The friend row has no accept or deny button, so it gets neither handler.
  EXPECT_EQ(At(Row(kFriendGrid, "Mika", "Button_friend_info"))->GetComponentByName("FriendAccept"), nullptr);
  Click(Row(kFriendGrid, "Mika", "Button_friend_info"), "VisitFriend");
  // The click passes the player on through shared state, together with the scene to go back to and
  // the one to open next.
  EXPECT_EQ(so().g_VisiteFriendCharID, "Mika");
  EXPECT_EQ(so().m_BeforScene, "Scene_Friends");
  EXPECT_EQ(so().NextScene, "Scene_Frdinfo");
}

// The status decides which of two buttons is shown: "F" and "K" give the disabled one, while "X"
// and an empty status leave the invitation open.
TEST_F(FriendRows, ARecommendedFriendShowsTheDisabledInvite) {
  Mode() = "C";
  AnswerList({Player("Kai", "9", "30", "X"), Player("Mika", "12", "30", "F"), Player("Ren", "7", "30", "K"),
              Player("Sora", "5", "30", "")});
  BuildAll();
  EXPECT_EQ(Rows(kRecommendGrid), (std::vector<std::string>{"Kai", "Mika", "Ren", "Sora"}));
  for (const auto& [id, friends] : std::vector<std::pair<std::string, bool>>{
           {"Kai", false}, {"Mika", true}, {"Ren", true}, {"Sora", false}}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(ShownSelf(Row(kRecommendGrid, id, "Button_friend_invite")), !friends);
    EXPECT_EQ(ShownSelf(Row(kRecommendGrid, id, "Button_friend_invite_disable")), friends);
  }
  EXPECT_NE(At(Row(kRecommendGrid, "Kai", "Button_friend_invite"))->GetComponentByName("FollowFriend"),
            nullptr);
}

// A slash separates path parts in child lookups, so "a/b" could be read as child "b" of row "a".
// Rows "a" and "b" are both present to show that neither is touched when "a/b" is removed.
TEST_F(FriendRows, ARemovedRecommendationIsFoundByItsExactName) {
  Mode() = "C";
  AnswerList({Player("a/b"), Player("b"), Player("a")});
  BuildAll();
  ASSERT_EQ(Rows(kRecommendGrid), (std::vector<std::string>{"a/b", "b", "a"}));
  Controller().DeleteFollowList("a/b");
  Step();
  EXPECT_EQ(Rows(kRecommendGrid), (std::vector<std::string>{"b", "a"}));
  // A name with no row is accepted and changes nothing.
  Controller().DeleteFollowList("nobody");
  Step();
  EXPECT_EQ(Rows(kRecommendGrid), (std::vector<std::string>{"b", "a"}));
}

}  // namespace
}  // namespace friendstest
