/*
 * Connects the toggles, the saved language and the loaded tables. Start shows the saved language
 * and wires the confirm button; confirming turns the toggle states back into a language and, if it
 * differs from the saved one, reloads everything that depends on it.
 */
#include "core/language/Panel_LanguageSelect.h"

#include <iterator>

#include "core/interfaces/IGameData.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/language/LocalTableList.h"
#include "core/language/LocalTableSetter.h"
#include "core/language/SavedLanguage.h"
#include "core/state/SharedObject2.h"

void Panel_LanguageSelect::Start() {
  SetToggle();
  SetButton();
}

void Panel_LanguageSelect::SetToggle() {
  const LOCAL_LANGUAGE saved = SavedLanguage::Get();
  for (std::size_t i = 0; i < toggle.size(); ++i) {
    // Toggles count from 0 and languages from 1: a saved value of 2 switches on toggle 1. If no
    // toggle matches, currentState keeps its old value.
    const bool on = static_cast<int>(saved) == static_cast<int>(i) + 1;
    if (on) currentState = saved;
    if (toggle[i]) toggle[i]->SetValue(on);
  }
}

void Panel_LanguageSelect::SetButton() {
  if (!confirmBtn) return;
  engine::EventDelegate::Add(
      confirmBtn->onClick,
      engine::EventDelegate(this, "OnClickConFirm", &Panel_LanguageSelect::OnClickConFirm));
}

LOCAL_LANGUAGE Panel_LanguageSelect::ChosenLanguage(const std::vector<bool>& on) {
  static constexpr LOCAL_LANGUAGE kByToggle[] = {LOCAL_LANGUAGE::EN, LOCAL_LANGUAGE::KR, LOCAL_LANGUAGE::CN};
  // Both bounds matter, as the list may be shorter than the table. {false, true, true} gives KR,
  // because the lowest index wins.
  for (std::size_t i = 0; i < std::size(kByToggle) && i < on.size(); ++i) {
    if (on[i]) return kByToggle[i];
  }
  return LOCAL_LANGUAGE::JP;
}

void Panel_LanguageSelect::OnClickConFirm() {
  std::vector<bool> on;
  // A missing toggle counts as off but keeps its place, so later toggles still map to their own
  // language.
  for (std::size_t i = 0; i < toggle.size() && i < 3; ++i) on.push_back(toggle[i] && toggle[i]->value());
  currentState = ChosenLanguage(on);

  if (currentState == SavedLanguage::Get()) {
    if (settingPopup) settingPopup->SetActive(true);
    gameObject()->SetActive(false);
    return;
  }
  // The order matters: Init loads the language just saved, and the table loaders run last because
  // they read from the folder LocalHelper holds for it.
  SavedLanguage::Set(currentState);
  LocalHelper::Init(SavedLanguage::Get());
  SharedObject2* shared = SharedObject2::GetInstance();
  shared->m_BeforScene.clear();
  shared->NextScene = "Scene_main";
  Subsystems::Get<IScenes>().MoveLoadingScene(false);
  Subsystems::Get<IGameData>().LoadFishInfoXml();
  LocalTableList::Active().SetLocalTabel();
}
