#pragma once
// The record window's bait button: shows the raid fish's bait list and asks for it; the answer
// rebuilds the list from scratch.
#include <string>

#include "core/ui/ButtonManager.h"
#include "platform/Routine.h"
#include "platform/Scenes.h"

class ClickRaidBait : public ButtonManager {
 public:
  static constexpr const char* kTemplate = "2D/Prefebs/SuperRaid_Bait";

  engine::Weak<engine::GameObject> m_BaitListParent;  ///< the grid of bait entries (set in the scene)
  engine::Template m_BaitObj;                         ///< the bait entry template

  ClickRaidBait();
  void Awake() override;
  void OnClick() override;

  /// Removes every bait entry.
  void InitRaidBaitList();
  /// One entry: the bait's icon, its grade frame and its name.
  void SetSuperRaidBaitListOK(const std::string& baitID, const std::string& itemGrade);
  /// Hides and shows the grid again and lays it out at once.
  void RePosition();
  /// Waits for the end of the frame, then puts the scroll view holding the grid at its start.
  engine::Routine ResetPosition();
};
