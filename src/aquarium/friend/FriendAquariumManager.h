#pragma once
// The friend's-aquarium scene's controller on "AquaManager": it starts the visit (the friend's
// tanks asked for, the header from the profile), builds the friend's tank and fish rows and
// places the fish models. The visit changes nothing of the friend's tanks: no buy rows, no gold
// counter. What it shares with the player's aquarium is in AquaManagerBase.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "aquarium/scene/AquaManagerBase.h"

struct AquariumInfo;

class FriendAquariumManager : public AquaManagerBase {
 public:
  static constexpr const char* kFriendTankRow = "2D/Prefebs/aquarium_frend";
  static constexpr const char* kTankRow = "2D/Prefebs/aquarium";
  static constexpr const char* kFishRow = "2D/Prefebs/aqua_fish_friend";
  static constexpr const char* kUserData = "Panel_frienduserdata";
  static constexpr const char* kTitle = "Camera/Anchor - Center/Window Root/Button/Label_Aqua_Title";

  /// The friend's fish list empties it; the swimming keeps to AquariumManager::pathlist.
  static inline std::vector<int> pathlist;

  /// The component on "AquaManager", or null when no friend's aquarium is open.
  static FriendAquariumManager* Find();
  /// Find() for the answer `resId`; null, with a debug line, when the visit has ended.
  static FriendAquariumManager* FindForList(std::string_view resId);

  void Start() override;
  void Update() override;

  /// One of the friend's tank rows under AquariumGrid; the first entry selects the representative
  /// tank without writing the header, which the tank list writes itself.
  void AddAquarium(const std::shared_ptr<AquariumInfo>& info);
  /// One of the friend's fish rows under FishGrid, without gold per hour.
  void AddFishInfoPrefab(const std::string& seq, const std::string& fishId, const std::string& nameText,
                         const std::string& weight, const std::string& clearDate, const std::string& baseCost,
                         const std::string& rarity, const std::string& sellCost, const std::string& height,
                         const std::string& exCost, const std::string& grade, const std::string& maxClone,
                         const std::string& curClone, const std::string& goldPerHour);

  /// The header's last-access group for `seconds` since the friend was last seen: days (at most
  /// 7), else hours, else minutes (at least 1). A text that is no whole number shows none (logged);
  /// none at all counts as 0.
  static void ShowLastAccess(engine::GameObject& userData, std::string_view seconds);
};
