#pragma once
// The main menu's super-raid button: asks for the open raids and builds the list window's
// entries from the answer, one entry per frame in answer order.
#include <deque>

#include "core/ui/ButtonManager.h"
#include "platform/Routine.h"
#include "platform/Scenes.h"
#include "progress/raid/SuperRaidData.h"

class ClickRaidFishListBtn : public ButtonManager {
 public:
  static constexpr const char* kTemplate = "2D/Prefebs/SuperRaid_FishList";

  std::deque<SuperRaidData> m_RaidList;  ///< raids received and not yet built, first in first out
  bool m_RaidListCreate = false;         ///< the next frame starts one build pass
  engine::Template m_RaidInfoObj;        ///< the entry template
  engine::Weak<engine::GameObject> m_RaidInfoParentObj;  ///< the grid of entries (set in the scene)
  engine::Weak<engine::GameObject> m_RaidListFake;       ///< placeholder while the list is built

  void Awake() override;
  void Update() override;
  void OnClick() override;

  /// Removes every entry, shows the placeholder and asks for the list.
  void SetRaidListInMenu();
  void SetRaidListData(SuperRaidData data) { m_RaidList.push_back(std::move(data)); }
  void StartCreate() { m_RaidListCreate = true; }

  /// One build pass: an entry for the first queued raid, then the end of the build once the
  /// queue is empty, else the next pass due.
  engine::Routine CreateWait();
  /// Builds the first queued raid's entry; a failed instantiation waits a frame and keeps it.
  engine::Routine CreateRaidList();
};
