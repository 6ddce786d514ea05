/*
 * Runs the sign-in from the title scene to the main menu, to character creation or to a refusal,
 * against a scripted game server and fake device, sign-in and push services. A typical test stores
 * preferences and an account, scripts the server's answers and then calls OpenTitle, because the
 * title shows its buttons according to that state. Clicks start the flow, Until and ArriveAt step
 * frames until its effect shows, and Request reads back what the server received. Effects are
 * checked in GameSaver, Session() and GameDataObject, which the client code shares.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSaver.h"
#include "app/SceneFixture.h"
#include "app/login/CreateCharacter.h"
#include "app/login/GuestLoginBtn.h"
#include "app/login/LoginPackets.h"
#include "app/login/Title.h"
#include "app/login/UITems.h"
#include "app/platform/Auth_Behaviour.h"
#include "core/interfaces/IGameData.h"
#include "core/state/GameDataObject.h"
#include "data/tables/BanWordList.h"
#include "net/transport/NetworkManager.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UIWidgets.h"
#include "support/TestEnv.h"
#include "support/fakes/FakeSocial.h"
#include "testpeers/ScriptedGameServer.h"

using engine::GameObject;
using engine::Services;
using testpeers::Answer;

namespace {

constexpr const char* kAnchor = "UI Root (2D)/Camera/Anchor/";

// The client from its persistent scene against a scripted game server, with a fake device and
// fake sign-in services.
class SignIn : public apptest::SceneTest {
 protected:
  void SetUp() override {
    device = std::make_shared<engine::FakeDevice>();
    playGames = std::make_shared<engine::FakeSignIn>("Play Games");
    auth = std::make_shared<engine::FakeFirebaseAuth>();
    push = std::make_shared<engine::FakePush>();
    // Earlier runs' stored state is what each case sets below.
    SceneTest::SetUp();
    // Installed after the base set-up and before a test calls OpenTitle, so the title opens with
    // the fakes in place.
    Services::SetDevice(device);
    Services::SetPlayGames(playGames);
    Services::SetAuth(auth);
    Services::SetPush(push);
    social = &testenv::InstallFake<testenv::FakeSocial>();
    // Host and port are copied into the closure, so it does not reach back into the fixture when
    // it is called.
    NetworkManager::GetInstance()->SetGameServerSource([h = server.host(), p = server.port()] {
      return GameServerChoice{h, p, false};
    });
    // The character subsystem's "basic_info" answer after a sign-up leads to the main menu.
    character->sendMainInfo = [this](eScene scene) {
      // Recorded ahead of the early return, so the list holds the main menu's ask as well as the
      // sign-up's.
      mainInfoScenes.push_back(scene);
      if (scene == eScene::SCENE_MAIN_MENU) return;  // the main menu's own ask, once it is there
      // The target has to be set before the move starts. The return above keeps the main menu's
      // ask from starting another move to the scene it is already in.
      Session().NextScene = "Scene_main";
      SceneManager::GetInstance()->MoveLoadingScene(true);
    };
  }

  /// Steps frames, letting the server's answers arrive, until `done` holds (at most 10 s).
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 5000; ++i) {
      if (done()) return true;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One more look after the last step, whose effect the loop has not tested yet.
    return done();
  }
  bool ArriveAt(const std::string& scene) {
    // Being the active scene is not enough: the move must be over too, so that a test's next
    // clicks do not fall into a running scene change.
    return Until([&] { return engine::Scenes::activeSceneName() == scene && !Session().IsSceneMove; });
  }
  /// The title after the start, with the click debounce behind.
  /// The title opened afresh with the state each case stored, the click debounce behind.
  void OpenTitle() {
    // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
    // runs on.
    ASSERT_TRUE(MoveTo("Scene_Title"));
    engine::Runtime::Get().StepSeconds(1.0);
  }
  std::vector<nlohmann::json> Requests() const {
    // Parsed anew from the server's record on each call, so requests that arrived since the last
    // call are included. A text that is not JSON makes parse throw.
    std::vector<nlohmann::json> out;
    for (const std::string& text : server.Received()) out.push_back(nlohmann::json::parse(text));
    return out;
  }
  std::vector<std::string> RequestIds() const {
    std::vector<std::string> ids;
    for (const auto& j : Requests()) ids.push_back(j.value("req_id", ""));
    return ids;
  }
  // Gives the first request with the id, or a null JSON value when there is none, which Received
  // takes as its sign to go on waiting.
  nlohmann::json Request(const std::string& id) const {
    for (const auto& j : Requests())
      if (j.value("req_id", "") == id) return j;
    return {};
  }
  bool Received(const std::string& id) {
    return Until([&] { return !Request(id).is_null(); });
  }
  // Panel_popup1 is the male form and Panel_popup2 the female one, so the flag has to match the
  // button clicked before it.
  static void SetNickname(bool male, const std::string& name) {
    Obj(std::string(kAnchor) + (male ? "Panel_popup1" : "Panel_popup2") + "/Label_Nick")
        ->GetComponent<engine::UILabel>()
        ->text = name;
  }
  static std::string PopupText() {
    GameObject* label = GameObject::Find("Popup_Basic/Camera/Anchor/popup_a-1/text");
    // Until the popup exists there is no label to read; the result is then empty instead of a null
    // dereference.
    return label ? label->GetComponent<engine::UILabel>()->text : "";
  }
  static bool TitleShown(const std::string& name) { return Shown(std::string(kAnchor) + name); }

  testpeers::ScriptedGameServer server;
  std::shared_ptr<engine::FakeDevice> device;
  std::shared_ptr<engine::FakeSignIn> playGames;
  std::shared_ptr<engine::FakeFirebaseAuth> auth;
  std::shared_ptr<engine::FakePush> push;
  std::vector<eScene> mainInfoScenes;
  testenv::FakeSocial* social = nullptr;
};

TEST_F(SignIn, FirstStartGoesThroughTermsGuestAndCharacterCreationToTheMainMenu) {
  // The failed check means that the server knows no guest account for this device, which leads to
  // character creation instead of a login.
  server.Script("guest_check", Answer(R"({"category":"Fnd","res_id":"guest_check_fail"})"));
  server.Script("signup",
                Answer(R"({"category":"Fnd","res_id":"signup_ok","char_id":"Reef","account_id":"acc-77"})"));
  OpenTitle();
  EXPECT_EQ(GameSaver::deviceID(), "fake-device-id");

  // Only the terms until both are agreed; one box alone does nothing.
  EXPECT_TRUE(TitleShown("Panel_Terms"));
  EXPECT_FALSE(TitleShown("Button_Guest"));
  auto* terms = Obj(std::string(kAnchor) + "Panel_Terms")->GetComponent<UITems>();
  EXPECT_EQ(Obj(std::string(kAnchor) + "Panel_Terms/Label_Left")->GetComponent<engine::UILabel>()->text,
            Subsystems::Get<IGameData>().NumberedText("190"));
  Click(std::string(kAnchor) + "Panel_Terms/Button_LeftPrev");
  // The left page already stands at text 190, its first, so the Prev button leaves the index where
  // it is.
  EXPECT_EQ(terms->LIndex, 190);
  Click(std::string(kAnchor) + "Panel_Terms/Button_LeftAgree");
  EXPECT_TRUE(TitleShown("Panel_Terms"));
  Click(std::string(kAnchor) + "Panel_Terms/Button_RightAgree");
  EXPECT_FALSE(TitleShown("Panel_Terms"));
  EXPECT_TRUE(TitleShown("Button_Google"));
  EXPECT_FALSE(TitleShown("Button_Touch"));

  Click(std::string(kAnchor) + "Button_Guest");
  Click(std::string(kAnchor) + "Popup_Guest/Button_Confirm");
  ASSERT_TRUE(ArriveAt("Scene_Character"));
  EXPECT_EQ(Request("guest_check")["udid"], "fake-device-id");
  EXPECT_TRUE(Session().g_GuestLogin);

  // The new scene gets a second of game time before its first click, as OpenTitle gives the title,
  // to get past the click debounce.
  engine::Runtime::Get().StepSeconds(1.0);
  Click(std::string(kAnchor) + "Button_Female");
  SetNickname(false, "Reef");
  Click(std::string(kAnchor) + "Panel_popup2/Button_Confirm");
  ASSERT_TRUE(ArriveAt("Scene_main"));

  const nlohmann::json signup = Request("signup");
  EXPECT_EQ(signup["guest_yn"], "Y");
  EXPECT_EQ(signup["sex"], "F");
  EXPECT_EQ(signup["char_id"], "Reef");
  EXPECT_EQ(signup["udid"], "fake-device-id");
  EXPECT_EQ(signup["os"], "android");
  EXPECT_EQ(signup["store"], "G");
  // No built-in account id: the guest's account comes from the sign-up.
  EXPECT_EQ(signup["account_id"], "");
  // The request carried an empty account id; the one stored now is taken from signup_ok.
  EXPECT_EQ(GameSaver::accountID(), "acc-77");
  EXPECT_EQ(GameDataObject::GetInstance()->m_sLastPlayID, "Reef");
  // The sign-up's ask, then the main menu's own at its start.
  EXPECT_EQ(mainInfoScenes, (std::vector<eScene>{eScene::SCENE_CHAR_CREATE, eScene::SCENE_MAIN_MENU}));
  EXPECT_TRUE(Session().m_IsTutorial);
  // After a sign-up the tutorial starts at "1", whereas a login takes the number from
  // curr_tutorial_id.
  EXPECT_EQ(Session().g_TutorialNum, "1");
  EXPECT_TRUE(social->kakaoFriendLists.empty());  // a guest has no platform friends
}

TEST_F(SignIn, AReturningGuestLogsInWithTheAccountTheServerKnowsForTheDevice) {
  // With the agreement stored, the title opens without the terms panel.
  engine::Services::Preferences()->SetInt("agree", 1);
  GameSaver::accountID("acc-77");  // a guest: the Google and guest buttons come back
  server.Script("guest_check",
                Answer(R"({"category":"Fnd","res_id":"guest_check_ok","account_id":"acc-77"})"));
  server.Script("login",
                Answer(R"({"category":"Fnd","res_id":"login_ok","char_id":"Reef","curr_tutorial_id":"0"})"));
  OpenTitle();
  EXPECT_FALSE(TitleShown("Panel_Terms"));
  EXPECT_FALSE(TitleShown("Button_Touch"));
  Click(std::string(kAnchor) + "Button_Guest");
  Click(std::string(kAnchor) + "Popup_Guest/Button_Confirm");
  ASSERT_TRUE(ArriveAt("Scene_main"));
  // The device is checked before the login, and a device that the server knows sends no signup.
  EXPECT_EQ(RequestIds(), (std::vector<std::string>{"guest_check", "login"}));
  const nlohmann::json login = Request("login");
  EXPECT_EQ(login["account_id"], "acc-77");
  EXPECT_EQ(login["udid"], "fake-device-id");
  EXPECT_EQ(login["device"], "FakePhone");
  EXPECT_EQ(login["os_ver"], "FakeOS 1.0");
  EXPECT_EQ(GameDataObject::GetInstance()->m_sLastPlayID, "Reef");
  // A curr_tutorial_id of "0" turns the tutorial off; the "2" in the Google test below turns it on
  // and is kept as its number.
  EXPECT_FALSE(Session().m_IsTutorial);
  EXPECT_FALSE(Session().m_StopIngame);
  EXPECT_TRUE(social->kakaoFriendLists.empty());
}

TEST_F(SignIn, AReturningGooglePlayerTouchesToStartAndLogsInWithItsOwnAccount) {
  engine::Services::Preferences()->SetInt("agree", 1);
  GameSaver::platform(PLATFORM::GOOLGE);
  // Has to equal the player id that the Play Games fake reports. With a different stored id no
  // login is sent, as the test with "someone-else" shows.
  GameSaver::accountID("fake-player-id");
  push->token = "push-123";
  Session().g_KakaoFriendString = "pal-1,pal-2";
  server.Script("login",
                Answer(R"({"category":"Fnd","res_id":"login_ok","char_id":"Reef","curr_tutorial_id":"2"})"));
  OpenTitle();
  EXPECT_TRUE(TitleShown("Button_Touch"));
  EXPECT_FALSE(TitleShown("Button_Google"));
  Click(std::string(kAnchor) + "Button_Touch");
  ASSERT_TRUE(ArriveAt("Scene_main"));
  const nlohmann::json login = Request("login");
  EXPECT_EQ(login["account_id"], "fake-player-id");
  EXPECT_EQ(login["push_token"], "push-123");
  EXPECT_EQ(GameSaver::pushKey(), "push-123");
  EXPECT_TRUE(Session().m_IsTutorial);
  EXPECT_EQ(Session().g_TutorialNum, "2");
  // The friend string is passed on whole, as one entry, and not split at its comma.
  EXPECT_EQ(social->kakaoFriendLists, std::vector<std::string>{"pal-1,pal-2"});
}

TEST_F(SignIn, AGooglePlayersSignUpKeepsItsAccountAndSendsItsFriends) {
  engine::Services::Preferences()->SetInt("agree", 1);
  GameSaver::platform(PLATFORM::GOOLGE);
  GameSaver::accountID("fake-player-id");
  push->token = "push-123";
  // The refused login is what brings this player to character creation: the account is known to
  // the device but has no character on the server yet.
  server.Script("login", Answer(R"({"category":"Fnd","res_id":"login_fail","code":"no_account"})"));
  server.Script("signup",
                Answer(R"({"category":"Fnd","res_id":"signup_ok","char_id":"Reef","account_id":"acc-99"})"));
  OpenTitle();
  Click(std::string(kAnchor) + "Button_Touch");
  ASSERT_TRUE(ArriveAt("Scene_Character"));
  engine::Runtime::Get().StepSeconds(1.0);
  Click(std::string(kAnchor) + "Button_Male");
  SetNickname(true, "Reef");
  Click(std::string(kAnchor) + "Panel_popup1/Button_Confirm");
  ASSERT_TRUE(ArriveAt("Scene_main"));
  EXPECT_EQ(Request("signup")["guest_yn"], "N");
  EXPECT_EQ(Request("signup")["account_id"], "fake-player-id");
  // The answer's acc-99 is not stored: a Google player keeps the id it signed up with, unlike a
  // guest.
  EXPECT_EQ(GameSaver::accountID(), "fake-player-id");
  // No friend string was set, yet the call is still made once, with an empty text.
  EXPECT_EQ(social->kakaoFriendLists, std::vector<std::string>{""});
}

TEST_F(SignIn, TheStoreCodeNamesTheAppleStoreOnlyOnAnIPhone) {
  const struct {
    engine::RuntimePlatform platform;
    const char* store;
  } cases[] = {
      {engine::RuntimePlatform::IPhonePlayer, "A"},
      {engine::RuntimePlatform::Android, "G"},
      {engine::RuntimePlatform::LinuxPlayer, "G"},
  };
  for (const auto& c : cases) {
    device->platform = c.platform;
    // The platform's number is printed because all rows fail on this same line.
    EXPECT_EQ(LoginPackets::StoreCode(), c.store) << static_cast<int>(c.platform);
  }
}

TEST_F(SignIn, AnotherGoogleAccountThanTheRememberedOneSendsNoLogin) {
  engine::Services::Preferences()->SetInt("agree", 1);
  GameSaver::platform(PLATFORM::GOOLGE);
  GameSaver::accountID("someone-else");
  push->token = "push-123";
  OpenTitle();
  Click(std::string(kAnchor) + "Button_Touch");
  // The two account ids are compared on the client, so the popup appears without a request having
  // been sent.
  ASSERT_TRUE(Until([] { return Shown("Popup_AuthError/Camera"); }));
  EXPECT_TRUE(server.Received().empty());
  // Its button signs out, forgets the account and goes back to the title.
  Click("Popup_AuthError/Camera/Anchor/popup_a-1/bt1");
  EXPECT_TRUE(ArriveAt("Scene_Title"));
  EXPECT_EQ(GameSaver::accountID(), "");
  EXPECT_TRUE(Session().g_LogOut);
}

// A Google player whose "login" is refused with `code`.
class LoginFailure : public SignIn {
 protected:
  // Returns once the refusal has had its effect, either a scene move or the message popup, so the
  // caller can check which one it was. Each call stores the account again and opens the title
  // afresh, which lets a test refuse several codes in a row.
  void Refuse(const std::string& code) {
    engine::Services::Preferences()->SetInt("agree", 1);
    GameSaver::platform(PLATFORM::GOOLGE);
    GameSaver::accountID("fake-player-id");
    push->token = "push-123";
    server.Script("login", Answer(R"({"category":"Fnd","res_id":"login_fail","code":")" + code + "\"}"));
    OpenTitle();
    Click(std::string(kAnchor) + "Button_Touch");
    // Requests stay on record, so in later rounds this holds at once because of an earlier login;
    // the wait after it is the one that sees the current round's effect.
    ASSERT_TRUE(Received("login"));
    ASSERT_TRUE(Until([] { return Session().IsSceneMove || Shown("Popup_Basic/Camera"); }));
  }
};

TEST_F(LoginFailure, AnyCodeButABarredAccountLeadsToCharacterCreation) {
  for (const char* code : {"no_character", "server_busy", ""}) {
    SCOPED_TRACE(code);
    Refuse(code);
    EXPECT_TRUE(ArriveAt("Scene_Character"));
    EXPECT_FALSE(Shown("Popup_Basic/Camera"));
  }
  const auto ids = RequestIds();
  // The record covers all three rounds, so 3 means one login per round and no retry after a
  // refusal.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "login"), 3);
}

TEST_F(LoginFailure, ABarredAccountStaysOnTheTitleWithItsMessage) {
  Refuse("forbidden_account");
  EXPECT_EQ(engine::Scenes::activeSceneName(), "Scene_Title");
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(PopupText(), Subsystems::Get<IGameData>().NumberedText("143"));
}

TEST_F(SignIn, ANicknameBreakingARuleIsRefusedBeforeAnythingIsSent) {
  // A written empty word is ignored with a warning; the row a final line feed leaves, quietly.
  BanWordList::BanWordlist = {{"1", "shark"}, {"2", ""}, {engine::OptString(), engine::OptString()}};
  // Capturing starts before the nicknames are tried, so the warning about the empty ban word is
  // counted when the list is used.
  engine::LogCapture log;
  OpenTitle();
  ASSERT_TRUE(MoveTo("Scene_Character"));
  engine::Runtime::Get().StepSeconds(1.0);
  const std::string prompt = Subsystems::Get<IGameData>().NumberedText("43");
  struct Case {
    std::string name;
    const char* popup;
  };
  // The limit is 8 UTF-16 units. The third name has two characters of two units each plus five
  // letters, 4 + 5 = 9, so it is too long although it has 7 characters. "bigsharky" breaks both
  // rules and gets 142, which shows that length is checked before ban words; "asharkb", with 7
  // units, gets as far as the ban list and matches inside the word.
  for (const Case& c : {Case{"", "44"}, Case{"ninechars", "142"},
                        Case{"\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F"
                             "abcde",
                             "142"},
                        Case{"bigsharky", "142"}, Case{"asharkb", "119"}, Case{"shark", "119"}}) {
    SCOPED_TRACE(c.name);
    // The popup of the round before is hidden, so each nickname starts with it closed.
    Show("Popup_Basic/Camera", false);
    Click(std::string(kAnchor) + "Button_Male");
    SetNickname(true, c.name);
    Click(std::string(kAnchor) + "Panel_popup1/Button_Confirm");
    EXPECT_EQ(PopupText(), Subsystems::Get<IGameData>().NumberedText(c.popup));
    EXPECT_TRUE(Session().IsCharacterCreate);
  }
  // Both the queue of unsent packets and the server's record are checked, so a request that was
  // queued but not yet sent would fail the test too.
  EXPECT_TRUE(Session().m_SendPacketList.empty());
  EXPECT_TRUE(server.Received().empty());
  EXPECT_GT(log.Count(engine::LogLevel::Warning, "BanWordList: an empty word is ignored"), 0);
  // Eight units pass the length rule, counted in UTF-16 units.
  EXPECT_EQ(CheckNickname("eightchr", prompt, {"shark"}), NicknameRefusal::None);
  // Two four-byte characters take a surrogate pair each, 4 units, and "abcd" adds 4: exactly 8,
  // the longest length allowed.
  EXPECT_EQ(CheckNickname("\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F"
                          "abcd",
                          prompt, {}),
            NicknameRefusal::None);
  // The prompt is refused as it is; the English prompt is already too long to get there.
  EXPECT_EQ(CheckNickname("Name", "Name", {}), NicknameRefusal::Prompt);
  EXPECT_EQ(CheckNickname(prompt, prompt, {}), NicknameRefusal::TooLong);
  // Six bytes of UTF-8 form two three-byte characters, each a single UTF-16 unit.
  EXPECT_EQ(Utf16Length("\xEC\x95\x88\xEB\x85\x95"), 2u);
}

// An identity answer is read whole or not at all: a member that is missing, null, not a text
// or empty stores nothing, sends nothing and moves nowhere.
TEST_F(SignIn, IdentityAnswersWithABadMemberChangeNothing) {
  struct Case {
    const char* request;
    const char* answer;  // with MEMBER standing for the member tried
    const char* member;
  };
  // The other members of each answer are good, so MEMBER alone decides the result. For login and
  // signup both identity members get a turn.
  const Case cases[] = {
      {"guest_check", R"({"res_id":"guest_check_ok",MEMBER})", "account_id"},
      {"login", R"({"res_id":"login_ok","curr_tutorial_id":"0",MEMBER})", "char_id"},
      {"login", R"({"res_id":"login_ok","char_id":"Reef",MEMBER})", "curr_tutorial_id"},
      {"signup", R"({"res_id":"signup_ok","account_id":"acc-9",MEMBER})", "char_id"},
      {"signup", R"({"res_id":"signup_ok","char_id":"Reef",MEMBER})", "account_id"},
  };
  // In order: missing, JSON null, an array, an object and an empty text. With the five rows above
  // this makes 25 answers.
  const char* values[] = {nullptr, "null", R"(["Reef"])", R"({"id":"Reef"})", R"("")"};
  OpenTitle();
  GameSaver::platform(PLATFORM::GUEST);
  GameSaver::accountID("acc-77");
  // "Kept" and "acc-77" are markers that a half-applied answer would overwrite. They are set once,
  // so a change made by one answer would also show in the rounds after it.
  GameDataObject::GetInstance()->m_sLastPlayID = "Kept";
  Session().UserID = "Kept";
  Session().g_PCAccount = "Kept";
  for (const Case& c : cases) {
    for (const char* value : values) {
      std::string text = c.answer;
      // For a missing member a harmless "other":1 fills the place, because an empty replacement
      // would leave a trailing comma and the answer would fail as bad JSON instead. With "null"
      // the first row becomes {"res_id":"guest_check_ok","account_id":null}.
      const std::string member = value ? std::string("\"") + c.member + "\":" + value : R"("other":1)";
      text.replace(text.find("MEMBER"), 6, member);
      SCOPED_TRACE(text);
      // Gives the client a pending request of the kind that the answer belongs to.
      Session().m_SendPacketList.push_back(PacketData{c.request, "{}", true});
      engine::LogCapture log;
      // Added straight to the incoming list, so neither a connection nor the scripted server takes
      // part.
      NetworkManager::GetInstance()->m_PacketList->Add(text);
      for (int i = 0; i < 5; ++i) Step();
      EXPECT_EQ(
          log.Count(engine::LogLevel::Warning, std::string("no text \"") + c.member + "\"; nothing stored"),
          1);
      EXPECT_EQ(GameSaver::accountID(), "acc-77");
      EXPECT_EQ(GameDataObject::GetInstance()->m_sLastPlayID, "Kept");
      EXPECT_EQ(Session().UserID, "Kept");
      EXPECT_EQ(Session().g_PCAccount, "Kept");
      EXPECT_FALSE(Session().IsSceneMove);
      EXPECT_EQ(engine::Scenes::activeSceneName(), "Scene_Title");
    }
  }
  EXPECT_TRUE(server.Received().empty());
  EXPECT_TRUE(mainInfoScenes.empty());
}

// With a data folder that cannot be written no device id can be kept: a guest account made then
// would be lost at the next start, so the guest sign-in is refused and the player told why.
TEST_F(SignIn, AGuestSignInWithoutAKeptDeviceIdIsRefusedWithAMessage) {
  testenv::TempDir dir;
  // A plain file stands where the device's parent folder would be, so data/tidewake cannot be
  // created beneath it.
  testenv::WriteFile(dir.path() / "data", "not a folder");
  Services::SetDevice(std::make_shared<engine::DesktopDevice>(dir.path() / "data" / "tidewake"));
  engine::Services::Preferences()->SetInt("agree", 1);
  engine::LogCapture log;
  OpenTitle();
  EXPECT_EQ(GameSaver::deviceID(), "");
  Click(std::string(kAnchor) + "Button_Guest");
  Click(std::string(kAnchor) + "Popup_Guest/Button_Confirm");
  // A few frames pass so that a request or a scene move, had one been started, would show in the
  // checks below.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(PopupText(), Subsystems::Get<IGameData>().NumberedText(kNoDeviceIdText));
  // Guards the comparison above: if the text number were unknown, both sides could be empty and
  // still be equal.
  EXPECT_FALSE(PopupText().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "guest sign-in refused: no device id can be kept"), 1);
  EXPECT_TRUE(server.Received().empty());
  EXPECT_TRUE(Session().m_SendPacketList.empty());
  // The refusal comes before the guest flag is set, so the session is not left marked as a guest
  // login.
  EXPECT_FALSE(Session().g_GuestLogin);
  EXPECT_EQ(engine::Scenes::activeSceneName(), "Scene_Title");
}

TEST_F(SignIn, ADeviceWithoutAnIdGetsAnEmptyOneAndItsHardwareAddressesStayOutOfTheLog) {
  // "n/a" counts as having no id: the stored device id is expected to be empty, not this text.
  device->uniqueId = "n/a";
  // An address is supplied so that the log checks below have something to find; DEADBEEF is its
  // first four bytes written in hex.
  device->hardwareAddresses = {{0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x01}};
  engine::LogCapture log;
  OpenTitle();
  EXPECT_EQ(GameSaver::deviceID(), "");
  EXPECT_TRUE(log.Contains("SystemInfo.deviceUniqueIdentifier not working"));
  EXPECT_FALSE(log.Contains("DEADBEEF"));
  EXPECT_FALSE(log.Contains("mac="));
  EXPECT_TRUE(Session().m_VibFlage);  // nothing stored under "vibFlag"
}

}  // namespace
