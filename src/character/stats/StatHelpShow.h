#pragma once
// Opens the stat help popup ("2D/Prefebs/Panel_Stat_Ex") over the screen; each click opens
// another one.
#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"

/// Which screen the button sits on; it decides where the popup is placed.
enum class eStatHelp : int { e_StatHelp_SHOP = 0, e_StatHelp_BAG = 1, e_StatHelp_FRIEND = 2 };

class StatHelpShow : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> _StatHelp_Position;  ///< what the popup is put under
  engine::Weak<engine::GameObject> _StatHelp_Panel;     ///< the last popup opened
  eStatHelp _stathelp = eStatHelp::e_StatHelp_SHOP;

  void Awake() override;
  void OnClick() override;
};
