#pragma once
// The aquarium scene's controller on "AquaManager": it starts the scene, builds the tank, shop
// and fish rows the answers ask for, places the fish models that the asset loader hands back,
// and counts the shown tank's gold once a second. It owns no game state: every tank, fish and
// gold value comes from the server. The references are set in the scene file; those it shares
// with the friend's aquarium are in AquaManagerBase.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "aquarium/scene/AquaManagerBase.h"
#include "platform/GameObject.h"
#include "platform/UIControls.h"

class AquaComp;
class aquafishcom;
struct AquariumInfo;
struct EventAquaCollectGoalList;
struct EventAquaFishList;

class AquariumManager : public AquaManagerBase {
 public:
  static constexpr const char* kTankRow = "2D/Prefebs/aquarium";
  static constexpr const char* kShopRow = "2D/Prefebs/aqua_Shop";
  static constexpr const char* kFishRow = "2D/Prefebs/aqua_fish";
  static constexpr const char* kEventFishRow = "2D/Prefebs/Mission_aqua_fish";
  static constexpr const char* kMoveRow = "2D/Prefebs/aqua_Move";
  static constexpr const char* kGoalRow = "2D/Prefebs/aquarium_event_taget";

  Ref fishlistupperbtn;
  Ref fishLIstScrollView;
  engine::Weak<engine::UIButton> fishButton;

  /// The swim paths taken by the shown tank's fish; duplicates allowed.
  static inline std::vector<int> pathlist;

  /// The component on "AquaManager", or null when the aquarium is not open.
  static AquariumManager* Find();
  /// Find() for the answer `resId` to a list request; null, with a debug line, when the player has
  /// left the aquarium before the answer came (ordinary play, so no warning).
  static AquariumManager* FindForList(std::string_view resId);

  /// Shows the event mode's UI root, or the tank mode's, and hides the other.
  static void ShowModeRoot(bool event);

  void Start() override;
  void Update() override;

  /// One tank row under AquariumGrid, with the selection rules of a row's build.
  void AddAquarium(const std::shared_ptr<AquariumInfo>& info);
  /// One tank-shop row under AquaShopGrid. The level and description are not shown.
  void AddShopAquarium(const std::string& aquaId, const std::string& name, const std::string& maxFish,
                       const std::string& maxGold, const std::string& reqLevel, const std::string& currency,
                       const std::string& price, const std::string& desc);
  /// One fish row under FishGrid, named `nameText`. Weight, date, costs and clone counts are
  /// passed but not shown.
  void AddFishInfoPrefab(const std::string& seq, const std::string& fishId, const std::string& nameText,
                         const std::string& weight, const std::string& clearDate, const std::string& baseCost,
                         const std::string& rarity, const std::string& sellCost, const std::string& height,
                         const std::string& exCost, const std::string& grade, const std::string& maxClone,
                         const std::string& curClone, const std::string& goldPerHour);
  /// One event fish row under FishGrid, named by the fish's name. The event type is not used.
  void AddEventFishInfoPrefab(const std::string& eventType, const EventAquaFishList& fish);
  /// One goal row of the player's own goal panel, the `index`-th of the goal list; its model is
  /// asked for by that index (black while none is collected). The event type is not used.
  void AddEventAquaCollectGoal(const std::string& eventType, const EventAquaCollectGoalList& goal, int index);
  /// One row of the move popup under MoveAquaGrid for the tank `tank`, named by its seq.
  void AddMoveAquarium(const AquaComp& tank);
  /// Puts the fish list's scroll view back to its start.
  void Reposition();

  /// The header shows the selected tank with one fish less (sold or moved away); the tank record
  /// itself waits for the next tank list. Nothing, logged with `answer`, without a selected tank
  /// or a whole fish count.
  void ShowSelectedFishLessOne(std::string_view answer);
  /// The fish row of the fish `seq` (its fishing_seq) under FishGrid, or null.
  const aquafishcom* FishRowOf(const std::string& seq) const;

 private:
  void CountGold();
};
