/*
 * Checks how the start language is picked and remembered. ChooseStartLanguage gets a scheme and a
 * manual language, and also draws on the language stored through GameSaver and on the device's
 * system language; its answer must then be in the stored record. A second test covers
 * SavedLanguage, which reaches that same record only after InstallApp.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameSaver.h"
#include "app/InstallApp.h"
#include "app/StartLanguage.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/SavedLanguage.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "support/ClientTest.h"

using engine::SystemLanguage;

namespace {

class StartLanguage : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    engine::Services::SetPreferences(std::make_shared<engine::Prefs>(folder_.path()));
    // Kept by the fixture as well as the services, so each case can change the system language in
    // place.
    device_ = std::make_shared<engine::FakeDevice>();
    engine::Services::SetDevice(device_);
  }
  testenv::TempDir folder_;
  std::shared_ptr<engine::FakeDevice> device_;
};

TEST_F(StartLanguage, ManualSettingThenStoredChoiceThenSystemLanguageThenEnglish) {
  using Scheme = LanguageConfigurationScheme;
  struct Case {
    Scheme by;
    LOCAL_LANGUAGE stored;
    SystemLanguage system;
    LOCAL_LANGUAGE chosen;
  };
  // The manual language passed below is KR throughout, so the MANUAL rows give KR even with JP
  // stored. A stored DEFAULT means no choice yet and lets the system language decide: the three
  // Chinese values lead to CN, and Other falls back to EN.
  const Case cases[] = {
      {Scheme::MANUAL, LOCAL_LANGUAGE::DEFAULT, SystemLanguage::English, LOCAL_LANGUAGE::KR},
      {Scheme::MANUAL, LOCAL_LANGUAGE::JP, SystemLanguage::Japanese, LOCAL_LANGUAGE::KR},
      {Scheme::OS_SYSTEM_LANGUAGE, LOCAL_LANGUAGE::JP, SystemLanguage::English, LOCAL_LANGUAGE::JP},
      {Scheme::OS_SYSTEM_LANGUAGE, LOCAL_LANGUAGE::EN, SystemLanguage::Korean, LOCAL_LANGUAGE::EN},
      {Scheme::OS_SYSTEM_LANGUAGE, LOCAL_LANGUAGE::DEFAULT, SystemLanguage::Korean, LOCAL_LANGUAGE::KR},
      {Scheme::OS_SYSTEM_LANGUAGE, LOCAL_LANGUAGE::DEFAULT, SystemLanguage::English, LOCAL_LANGUAGE::EN},
      {Scheme::OS_SYSTEM_LANGUAGE, LOCAL_LANGUAGE::DEFAULT, SystemLanguage::Chinese, LOCAL_LANGUAGE::CN},
      {Scheme::OS_SYSTEM_LANGUAGE, LOCAL_LANGUAGE::DEFAULT, SystemLanguage::ChineseSimplified,
       LOCAL_LANGUAGE::CN},
      {Scheme::OS_SYSTEM_LANGUAGE, LOCAL_LANGUAGE::DEFAULT, SystemLanguage::ChineseTraditional,
       LOCAL_LANGUAGE::CN},
      {Scheme::OS_SYSTEM_LANGUAGE, LOCAL_LANGUAGE::DEFAULT, SystemLanguage::Japanese, LOCAL_LANGUAGE::JP},
      {Scheme::OS_SYSTEM_LANGUAGE, LOCAL_LANGUAGE::DEFAULT, SystemLanguage::Other, LOCAL_LANGUAGE::EN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.by) << " " << EnumName(c.stored) << " "
                                    << static_cast<int>(c.system));
    GameSaver::ResetForTests();
    // The previous case left its chosen language in the store; this overwrites it, with DEFAULT
    // too, so the cases stay independent.
    GameSaver::localLanguage(c.stored);
    GameSaver::ResetForTests();  // a new run reads what was stored
    device_->language = c.system;
    EXPECT_EQ(ChooseStartLanguage(c.by, LOCAL_LANGUAGE::KR), c.chosen);
    EXPECT_EQ(GameSaver::LanguageConfig, c.by);
    // Drops the record in memory, so the check reads what was really stored.
    GameSaver::ResetForTests();
    EXPECT_EQ(GameSaver::localLanguage(), c.chosen);  // stored for the next run
  }
}

TEST_F(StartLanguage, TheTextLayerReadsAndWritesTheStoredLanguageOnceInstalled) {
  GameSaver::localLanguage(LOCAL_LANGUAGE::CN);
  // The store already holds CN, so DEFAULT here shows that the link is missing, not the value.
  EXPECT_EQ(SavedLanguage::Get(), LOCAL_LANGUAGE::DEFAULT);  // not installed yet
  InstallApp();
  EXPECT_EQ(SavedLanguage::Get(), LOCAL_LANGUAGE::CN);
  SavedLanguage::Set(LOCAL_LANGUAGE::JP);
  GameSaver::ResetForTests();
  EXPECT_EQ(GameSaver::localLanguage(), LOCAL_LANGUAGE::JP);
}

}  // namespace
