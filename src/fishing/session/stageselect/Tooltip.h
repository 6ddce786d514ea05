#pragma once
// On a stage window: the speech label beside the stage list shows the tip of the stage item the
// list has centred.
#include <string>

#include "platform/GameObject.h"
#include "platform/UIScrollView.h"

class Tooltip : public engine::Component {
 public:
  engine::Weak<engine::GameObject> NpcTip;  ///< the object whose label shows the tip
  int numberRegion = 0;                     ///< the window's map id
  engine::Weak<engine::UICenterOnChild> uiCenterOnChild;
  std::string prevStageName;
  std::string centerName;

  void Awake() override;
  /// The list has centred `centeredObject`.
  void center(engine::GameObject* centeredObject);
  /// Shows the tip of the centred item of map `_numberRegion`.
  void RegionOfStage(int _numberRegion);
};
