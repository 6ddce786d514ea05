/*
 * Settles the language for a run: a manual setting wins, then a stored choice, then the device's
 * language.
 */
#include "app/StartLanguage.h"

#include "platform/Services.h"

LOCAL_LANGUAGE LanguageOfSystem(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::Korean:
      return LOCAL_LANGUAGE::KR;
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
    case engine::SystemLanguage::ChineseTraditional:
      return LOCAL_LANGUAGE::CN;
    case engine::SystemLanguage::Japanese:
      return LOCAL_LANGUAGE::JP;
    default:
      return LOCAL_LANGUAGE::EN;
  }
}

LOCAL_LANGUAGE ChooseStartLanguage(LanguageConfigurationScheme by, LOCAL_LANGUAGE onManual) {
  GameSaver::LanguageConfig = by;
  if (by == LanguageConfigurationScheme::MANUAL) {
    GameSaver::localLanguage(onManual);
  } else if (GameSaver::localLanguage() == LOCAL_LANGUAGE::DEFAULT) {
    // On a Chinese device with DEFAULT stored, this saves CN. The next run finds CN and no longer
    // asks the device, even if its language has changed since.
    GameSaver::localLanguage(LanguageOfSystem(engine::Services::Device()->Language()));
  }
  return GameSaver::localLanguage();
}
