#pragma once
// The return button of a screen: leaves by the previous and the current scene (the return
// table), except in the aquarium while a landed fish found no room there.
#include <string_view>

#include "app/mainmenu/MainMenuReturnTable.h"
#include "core/ui/ButtonManager.h"

class MainMenuInvoke : public ButtonManager {
 public:
  enum class Trigger { OnClickedStartBtn = 0, OnClickedExitBtn = 1 };
  int trigger = 0;  ///< a Trigger value (set in the scene)

  void OnClick() override;

  /// The first row of the return table that holds; null when none does. `triggered`: the
  /// button is enabled and its trigger is a Trigger value.
  static const MainMenuReturnRow* Destination(std::string_view beforeScene, std::string_view currentScene,
                                              bool triggered);

 private:
  /// In the aquarium while AddToAquaFail is set, shows the full-aquarium exit panel (for a
  /// named fish) and says the button stays.
  static bool HeldByFullAquarium();
  static void RunStep(ReturnStep step);
};
