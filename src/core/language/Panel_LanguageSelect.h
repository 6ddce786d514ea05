#pragma once
// The language panel: shows the saved language on its toggles and, on confirm, switches the
// whole game to the chosen one.
#include <vector>

#include "core/language/LOCAL_LANGUAGE.h"
#include "platform/GameObject.h"
#include "platform/UIControls.h"

class Panel_LanguageSelect : public engine::Component {
 public:
  /// Toggle i stands for language i + 1 (EN, KR, CN, JP).
  std::vector<engine::Weak<engine::UIToggle>> toggle;
  engine::Weak<engine::UIButton> confirmBtn;
  /// The settings popup the panel returns to.
  engine::Weak<engine::GameObject> settingPopup;
  /// The language shown as chosen.
  LOCAL_LANGUAGE currentState = LOCAL_LANGUAGE::DEFAULT;

  void Start() override;

  /// Switches on the toggle of the saved language and every other one off.
  void SetToggle();
  /// Wires the confirm button to OnClickConFirm.
  void SetButton();
  /// Takes the chosen language. The saved one only returns to the settings popup; another is
  /// saved, loads its texts, reopens the main scene directly, and reloads the fish document and
  /// every registered table, in that order.
  void OnClickConFirm();

  /// The language the toggle states stand for: the first of toggles 0 to 2 that is on gives EN,
  /// KR or CN; with none of them on, JP. Later toggles are not read.
  static LOCAL_LANGUAGE ChosenLanguage(const std::vector<bool>& on);
};
