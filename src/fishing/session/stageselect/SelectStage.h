#pragma once
// On "UI Root (2D)" of the stage-select scene: the world map. When the screen starts it opens
// and marks the map buttons by the player's level and shows the zone the player left last.
#include "platform/GameObject.h"

class SelectStage : public engine::Component {
 public:
  // The map buttons, set in the layout.
  engine::Weak<engine::GameObject> Map1;
  engine::Weak<engine::GameObject> Map7;
  engine::Weak<engine::GameObject> Map13;
  engine::Weak<engine::GameObject> Map19;
  engine::Weak<engine::GameObject> Map101;
  engine::Weak<engine::GameObject> Map25;
  engine::Weak<engine::GameObject> Map31;

  // Found when the screen starts.
  engine::Weak<engine::GameObject> BtnArrowLeft;
  engine::Weak<engine::GameObject> BtnArrowRight;
  engine::Weak<engine::GameObject> ZoneAsia;
  engine::Weak<engine::GameObject> ZoneAmerica;
  engine::Weak<engine::GameObject> ZoneLabelSpace;
  engine::Weak<engine::GameObject> ZoneBackGround;

  void Start() override;
  /// Shows the first zone when true, the second when false, and remembers which.
  void SelectArrow(bool _flagSelectArrow);

  /// Opens and marks the map buttons for level `level`, in the order of the gates.
  void MarkMaps(int level);

 private:
  /// The layout's button of map `map`, or null.
  engine::GameObject* LaidOutButton(int map) const;
  /// The same; a missing one is logged once.
  engine::GameObject* MapButton(int map) const;
  void Open(int map, bool open);
  void Mark(int map, bool mark);
};
