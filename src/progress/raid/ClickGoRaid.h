#pragma once
// The join button of a raid list entry: asks to join, and on the answer prepares the raid fish
// from the entry and enters the raid's stage.
#include <memory>
#include <string>

#include "core/ui/ButtonManager.h"

class RaidData;
struct cFishInfo;

class ClickGoRaid : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> m_DataObj;  ///< the entry's "Button_Record", with its RaidData
  std::string m_RegionID;
  std::string m_StageID;

  void OnClick() override;
  /// The entry's raid state; null once the entry is gone.
  RaidData* Data() const;
  /// Starts the joined raid: its flags, map and stage, the fish, the stage entry and the skills.
  /// `fish` is the fish-table record of the entry's fish.
  void StartFising(const std::shared_ptr<const cFishInfo>& fish);
  /// The raid fish's fight values from the entry: its hit points come from the list, never from
  /// the fish table or the join answer.
  void SetRaidFish(const RaidData& data, const std::shared_ptr<const cFishInfo>& fish);
};
