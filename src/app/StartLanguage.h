#pragma once
// The launcher's language step.
#include "app/GameSaver.h"
#include "core/language/LOCAL_LANGUAGE.h"
#include "platform/Device.h"

/// The display language of a system language: Korean KR, English EN, Chinese of any script
/// CN, Japanese JP, anything else EN.
LOCAL_LANGUAGE LanguageOfSystem(engine::SystemLanguage language);

/// Settles the stored language for this run: GameSaver::LanguageConfig = `by`;
/// under MANUAL the stored language becomes `onManual`; otherwise a stored choice stays, and
/// with none (DEFAULT) the device's language decides and is stored. Returns the stored language.
LOCAL_LANGUAGE ChooseStartLanguage(LanguageConfigurationScheme by, LOCAL_LANGUAGE onManual);
