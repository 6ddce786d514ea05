/*
 * Checks the way of a vibration from a pattern id to the device: the id is looked up in a small
 * table, packed into a JSON request, handed over by the facade and its bridge, and ends as calls
 * recorded by a fake vibrator. The tests enter this chain at different heights, from the app
 * layer's feedback interface down to the raw request text. On the way they cover the stored
 * switch, the auto fishing state, input that cannot be played, and the gate that waits for a
 * running pattern to end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameSaver.h"
#include "app/InstallApp.h"
#include "app/platform/AndroidComBase.h"
#include "app/platform/ForceVib.h"
#include "app/platform/NGCM.h"
#include "app/platform/NPluginController.h"
#include "app/platform/Vibration.h"
#include "app/platform/VibrationRequest.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LanguageFixture.h"
#include "core/state/SharedObject2.h"
#include "core/util/NJson.h"
#include "data/tables/VibratorData.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Vibrator.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::VibratorCall;
using Kind = engine::VibratorCall::Kind;

namespace {

// The patterns of a small "VibInfo", the bridge on "HostCom", the facade with its vibrator
// bridge, and a vibrator that records what it is asked.
class VibrationTest : public testenv::LanguageTest {
 protected:
  // Preferences point to a temporary folder, so the stored vibration switch of one test cannot
  // leak into another. The table is written before the component holding the patterns is added,
  // and the closing frame lets the new components start before a test uses them.
  void SetUp() override {
    LanguageTest::SetUp();
    UseTempFolders();
    engine::Services::SetPreferences(std::make_shared<engine::Prefs>(folder_.path()));
    vibrator = std::make_shared<engine::LoggingVibrator>();
    engine::Services::SetVibrator(vibrator);
    // Each row is id, vibration time, rest time and count, times in milliseconds. Row 9 has a time
    // that is no number, on purpose.
    WriteDoc("en", "VibInfo.csv", "4,300,100,0\n5,300,100,3\n6,500,0,1\n7,1000,0,1\n9,bad,0,0\n");
    GameObject::Create("SceneManager")->AddComponent<VibratorData>();
    host = GameObject::Create("HostCom")->AddComponent<AndroidComBase>();
    GameObject* plugin = GameObject::Create("NPluginController");
    plugin->AddComponent<NPluginController>()->NGCM = plugin->AddComponent<NGCM>();
    Step();
  }
  // Returns the fake's own list, not a copy, so clearing it here also clears what the vibrator has
  // recorded.
  std::vector<VibratorCall>& Calls() { return vibrator->calls; }

  std::shared_ptr<engine::LoggingVibrator> vibrator;
  AndroidComBase* host = nullptr;

 private:
  testenv::TempDir folder_;
};

TEST_F(VibrationTest, TheRequestCarriesThePatternsTextsInOrder) {
  // The numbers travel as JSON strings, and the key order is fixed by this text comparison.
  EXPECT_EQ(NJson::Encode(VibrationRequest{"300", "100", "0"}), R"({"vibe":"300","rest":"100","cnt":"0"})");
}

TEST_F(VibrationTest, ACountOfZeroLoopsThePatternAnyOtherVibratesOnce) {
  Vibration::SetVibrator("4");
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].kind, Kind::Pattern);
  // The list alternates pause and buzz, starting with a pause of 0: buzz 300, rest 100, twice
  // over. Repeat 0 is the index to restart from, so the pattern runs until it is cancelled.
  EXPECT_EQ(Calls()[0].pattern, (std::vector<long long>{0, 300, 100, 300, 100}));
  EXPECT_EQ(Calls()[0].repeat, 0);
  Vibration::SetVibrator("5");
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[1].kind, Kind::OneShot);
  // Row 5 has a count of 3, yet it gives a single buzz of 300 ms: the count only tells looping
  // from not looping.
  EXPECT_EQ(Calls()[1].milliseconds, 300);
  host->StopVibrator();
  ASSERT_EQ(Calls().size(), 3u);
  EXPECT_EQ(Calls()[2].kind, Kind::Cancel);
}

TEST_F(VibrationTest, SetVibratorLogsThePatternAndAnUnknownOnePlaysNothingQuietly) {
  LogCapture log;
  Vibration::SetVibrator("6");
  EXPECT_EQ(log.Count(LogLevel::Debug, "Index : 6 VibInfo  500  0  1"), 1);
  log.Clear();
  Vibration::SetVibrator("99");
  Vibration::SetForceVibrator("99");
  EXPECT_TRUE(log.Lines().empty());
  // The one call is from pattern 6; neither of the two requests for 99 added any.
  EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(VibrationTest, GatesOfTheStoredSwitchAndOfAutoFishing) {
  struct Case {
    const char* name;
    bool vibeOn, autoOn;
    int normalCalls, forcedCalls;
  };
  // The stored switch stops both kinds of request, while auto fishing stops only the normal one.
  // That is why the forced call gets through in the second row and not in the fourth.
  const Case cases[] = {
      {"on", true, false, 1, 1},
      {"auto fishing", true, true, 0, 1},
      {"switched off", false, false, 0, 0},
      {"switched off, auto fishing", false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSaver::isVibe(c.vibeOn);
    SharedObject2::GetInstance()->currentAuto = c.autoOn;
    Calls().clear();
    host->StartVibrator("300", "100", "3");
    EXPECT_EQ(static_cast<int>(Calls().size()), c.normalCalls);
    Calls().clear();
    host->StartForceVibrator("300", "100", "3");
    EXPECT_EQ(static_cast<int>(Calls().size()), c.forcedCalls);
  }
}

TEST_F(VibrationTest, RequestsThatCannotBePlayedReachNoVibrator) {
  LogCapture log;
  auto* bridge = GameObject::Find("NPluginController")->GetComponent<NGCM>();
  // In order: no text, JSON cut off, a missing count, a time that is no number, a negative time,
  // and a time given as a JSON number where a string is expected. These six and pattern 9 below
  // make the seven warnings.
  for (const char* bad :
       {"", "{", R"({"vibe":"300","rest":"100"})", R"({"vibe":"x","rest":"100","cnt":"0"})",
        R"({"vibe":"-5","rest":"100","cnt":"0"})", R"({"vibe":300,"rest":"100","cnt":"0"})"}) {
    bridge->StartVibe(bad);
  }
  Vibration::SetVibrator("9");
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning, "vibration request cannot be played"), 7);  // pattern "9" too

  // Now a valid pattern is used, so the empty call list is due to the device alone. Stopping is
  // skipped there too.
  vibrator->exists = false;  // a device without a vibrator
  Vibration::SetVibrator("4");
  host->StopVibrator();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(VibrationTest, WithoutAVibratorBridgeTheFacadeDoesNothing) {
  // Pattern 4 is known and playable, so only the absent bridge can keep the calls away; both
  // starting and stopping have to cope with it.
  NPluginController::Instance()->NGCM = nullptr;
  Vibration::SetVibrator("4");
  NPluginController::Instance()->StopVibe();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(VibrationTest, ForceVibPlaysOnceWhenShownDuringAutoFishing) {
  GameObject* obj = GameObject::Create("Panel_Auto");
  // Hidden before the component is added, so that vibID and the auto fishing state are in place
  // when the object is first shown.
  obj->SetActive(false);
  obj->AddComponent<ForceVib>()->vibID = "5";
  SharedObject2::GetInstance()->currentAuto = true;
  obj->SetActive(true);
  Step(3);
  // Three frames, one call: it is tied to being shown, not to the frame. Hiding and showing again
  // gives the second.
  EXPECT_EQ(Calls().size(), 1u);
  obj->SetActive(false);
  obj->SetActive(true);
  Step();
  EXPECT_EQ(Calls().size(), 2u);

  // Shown while auto fishing is off: nothing, also once auto fishing starts.
  obj->SetActive(false);
  SharedObject2::GetInstance()->currentAuto = false;
  obj->SetActive(true);
  Step();
  SharedObject2::GetInstance()->currentAuto = true;
  Step(3);
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(VibrationTest, TheStateGateWaitsOutTheRunningPatternsLength) {
  EXPECT_TRUE(Vibration::CalculateVibTime("8"));  // no state vibration
  SharedObject2* so = SharedObject2::GetInstance();
  so->m_StateVibIndex = "6";
  so->m_StateVib = true;
  so->m_FishStateChange = true;
  so->m_StateVibTime = 0;
  int closed = 0;
  // Pattern 6 lasts 500 ms. After 29 frames 29/60 = 0.483 s have passed and the gate is still
  // closed; the 30th frame reaches 30/60 = 0.5 s, and the same query that opens the gate also
  // clears the flag and the timer.
  for (int frame = 0; frame < 29; ++frame) {
    Step();
    if (!Vibration::CalculateVibTime(so->m_StateVibIndex)) ++closed;
  }
  EXPECT_EQ(closed, 29);  // 29 frames of 1/60 s stay below 0.5 s
  Step();
  EXPECT_TRUE(Vibration::CalculateVibTime(so->m_StateVibIndex));
  EXPECT_FALSE(so->m_StateVib);
  EXPECT_FLOAT_EQ(so->m_StateVibTime, 0);

  // An unknown pattern lasts no time.
  so->m_StateVib = true;
  so->m_FishStateChange = true;
  Step();
  EXPECT_TRUE(Vibration::CalculateVibTime("99"));
}

TEST_F(VibrationTest, TheAppLayerPlaysAndStopsThroughTheBridge) {
  // Registers the implementations behind the interfaces, so the IFeedback lookup below depends on
  // it.
  InstallApp();
  Subsystems::Get<IFeedback>().SetVibrator("6");
  Subsystems::Get<IFeedback>().StopVibe();
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[0].kind, Kind::OneShot);
  EXPECT_EQ(Calls()[1].kind, Kind::Cancel);
}

TEST_F(VibrationTest, TheBridgeIsKeptOnceAndAsksTheDeviceForItsId) {
  EXPECT_EQ(AndroidComBase::Instance(), host);
  EXPECT_EQ(AndroidComBase::Find(), host);
  EXPECT_TRUE(host->gameObject()->persistent());
  GameObject* copy = GameObject::Create("HostCom");
  copy->AddComponent<AndroidComBase>();
  // A second bridge removes its whole object, not just itself, and leaves the first as the
  // instance.
  EXPECT_TRUE(copy->destroyed());
  EXPECT_EQ(AndroidComBase::Instance(), host);

  auto device = std::make_shared<engine::FakeDevice>();
  device->uniqueId = "secret-device-7";
  engine::Services::SetDevice(device);
  LogCapture log;
  host->GetDeviceid();
  host->GetPhoneIdentificationNumber();
  EXPECT_EQ(host->deviceID, "secret-device-7");
  // The id is stored in full on the bridge, but no captured log line may contain it.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-device-7"), std::string::npos);
}

}  // namespace
