/*
 * Checks the older login screen's buttons, the requests they send and what a successful guest
 * answer stores. OlderLogin::SetUp puts the screen up from its template and counts its start log
 * line, and Sent waits for a request with a given id to reach the test's game server. The second
 * test skips the network: it hands an answer to RecvGuestLoginOk and reads the results from
 * GameDataObject and the session.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameSaver.h"
#include "app/SceneFixture.h"
#include "app/login/Login.h"
#include "app/login/LoginReplies.h"
#include "core/state/GameDataObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"

namespace apptest {
namespace {

// The older login screen from its template, against the test's own game server.
class OlderLogin : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameSaver::deviceID("device-9");
    // Capturing begins before the template is created and the count is read after the first frame,
    // so a line logged at either point is included.
    engine::LogCapture log;
    ASSERT_NE(engine::Instantiate(engine::Resources::LoadTemplate("2D/Prefebs/Login"), nullptr, "Login"),
              nullptr);
    Step();
    startLog = log.Count("LoginBtn Position = ");
    engine::Runtime::Get().StepSeconds(0.6);
  }
  // Steps the client while it waits, since the request needs frames to leave and time to arrive;
  // it gives up after 2000 rounds of at least 2 ms. The first match is returned, so with two
  // requests of one id the earlier one is seen.
  nlohmann::json Sent(const std::string& id) {
    for (int i = 0; i < 2000; ++i) {
      for (const std::string& text : server.Received()) {
        auto j = nlohmann::json::parse(text);
        if (j.value("req_id", "") == id) return j;
      }
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A null JSON value, which fails the caller's comparison instead of leaving the test waiting.
    return {};
  }
  int startLog = 0;
};

TEST_F(OlderLogin, ItsButtonsOpenAndCloseThePopupsAndSendTheOlderRequests) {
  EXPECT_EQ(startLog, 1);
  EXPECT_FALSE(Shown("Login/Panel_popup"));
  Click("Login/Button_Login");
  EXPECT_TRUE(Shown("Login/Panel_popup"));
  Click("Login/Panel_popup/Button_Ok");  // does nothing
  EXPECT_TRUE(Shown("Login/Panel_popup"));
  Click("Login/Panel_popup/Button_Cancel");
  EXPECT_FALSE(Shown("Login/Panel_popup"));

  Click("Login/Button_Guest");
  EXPECT_EQ(Sent("guest_login"),
            nlohmann::json::parse(R"({"category":"Fnd","req_id":"guest_login","udid":"device-9"})"));

  Click("Login/Button_Join");
  ASSERT_TRUE(Shown("Login/Panel_join"));
  Obj("Login/Panel_join/Label_id")->GetComponent<engine::UILabel>()->text = "acc-5";
  Click("Login/Panel_join/Button_Ok");
  EXPECT_FALSE(Shown("Login/Panel_join"));
  EXPECT_EQ(Sent("signup"),
            nlohmann::json::parse(R"({"category":"Fnd","req_id":"signup","account_id":"acc-5"})"));
  Click("Login/Button_Join");
  Click("Login/Panel_join/Button_Cancel");
  EXPECT_FALSE(Shown("Login/Panel_join"));
}

TEST_F(OlderLogin, TheGuestAnswerKeepsTwoCharactersAndOpensTheMainScene) {
  struct Case {
    const char* lastPlayed;
    const char* expectLastPlayed;
  } cases[] = {{"", "Reef"}, {"Kelp", "Kelp"}};
  // An empty last id is filled with the first character, Reef; a stored one, Kelp, is left alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastPlayed);
    auto& data = *GameDataObject::GetInstance();
    data.m_sLastPlayID = c.lastPlayed;
    // Cleared so that the second row cannot pass on the scene name left by the first.
    Session().NextScene.clear();
    engine::LogCapture log;
    RecvGuestLoginOk(nlohmann::json::parse(R"({"account_id":"acc-3","char_list":[
        {"char_id":"Reef","sex":"F","lvl":"4","exp":"120"},
        {"char_id":"Kelp","sex":"M","lvl":"x","exp":"7"},
        {"char_id":"Third","sex":"F","lvl":"1","exp":"0"}]})"));
    EXPECT_EQ(data.m_sID, "acc-3");
    EXPECT_EQ(engine::TextOrEmpty(data.m_stCreateCharacterInfo[0].m_sCharacterID), "Reef");
    EXPECT_FALSE(data.m_stCreateCharacterInfo[0].m_bGender);
    EXPECT_EQ(data.m_stCreateCharacterInfo[0].m_iLevel, 4);
    EXPECT_EQ(data.m_stCreateCharacterInfo[0].m_iExp, 120);
    EXPECT_EQ(engine::TextOrEmpty(data.m_stCreateCharacterInfo[1].m_sCharacterID), "Kelp");
    EXPECT_TRUE(data.m_stCreateCharacterInfo[1].m_bGender);
    EXPECT_EQ(data.m_stCreateCharacterInfo[1].m_iLevel, 0);  // not a number: logged, 0
    EXPECT_EQ(log.Count("\"lvl\" is not a number"), 1);
    // The third entry has sex F, so M here shows that the list was cut after Kelp.
    EXPECT_EQ(Session().CharacterGender, "M");  // the last character taken
    EXPECT_EQ(data.m_sLastPlayID, c.expectLastPlayed);
    EXPECT_EQ(Session().NextScene, "Scene_main");
    ASSERT_TRUE(StepUntilArrived("Scene_main"));
  }
}

}  // namespace
}  // namespace apptest
