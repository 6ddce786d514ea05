#pragma once
// The launcher's language step, and the link that lets the text layer read and write the
// stored language.
#include "app/GameSaver.h"
#include "core/language/LOCAL_LANGUAGE.h"
#include "platform/Device.h"

/// Routes the text layer's saved language (SavedLanguage) to GameSaver::localLanguage.
void LinkSavedLanguage();

/// The display language of a system language: Korean KR, English EN, Chinese of any script
/// CN, Japanese JP, anything else EN.
LOCAL_LANGUAGE LanguageOfSystem(engine::SystemLanguage language);

/// Links the stored language and settles it for this run: GameSaver::LanguageConfig = `by`;
/// under MANUAL the stored language becomes `onManual`; otherwise a stored choice stays, and
/// with none (DEFAULT) the device's language decides and is stored. Returns the stored language.
LOCAL_LANGUAGE ChooseStartLanguage(LanguageConfigurationScheme by, LOCAL_LANGUAGE onManual);
