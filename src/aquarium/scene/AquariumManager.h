#pragma once
// The aquarium scene's controller on "AquaManager": it starts the scene, builds the tank, shop
// and fish rows the answers ask for, places the fish models that the asset loader hands back,
// and counts the shown tank's gold once a second. It owns no game state: every tank, fish and
// gold value comes from the server. The references are set in the scene file.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UIControls.h"

class AquaComp;
class aquafishcom;
struct AquariumInfo;
struct EventAquaCollectGoalList;
struct EventAquaFishList;
struct cFishInfo;

class AquariumManager : public engine::Component {
 public:
  static constexpr const char* kObjectName = "AquaManager";
  /// The fish rows' parent of the loading pictures, below "fish_list".
  static constexpr const char* kLoadingPictures = "Camera/Anchor - Center";
  static constexpr const char* kTankRow = "2D/Prefebs/aquarium";
  static constexpr const char* kBuyRow = "2D/Prefebs/aquarium_empty";
  static constexpr const char* kBuyRowName = "zAquaBuyBtn";
  static constexpr const char* kShopRow = "2D/Prefebs/aqua_Shop";
  static constexpr const char* kFishRow = "2D/Prefebs/aqua_fish";
  static constexpr const char* kEventFishRow = "2D/Prefebs/Mission_aqua_fish";
  static constexpr const char* kMoveRow = "2D/Prefebs/aqua_Move";
  static constexpr const char* kGoalRow = "2D/Prefebs/aquarium_event_taget";

  using Ref = engine::Weak<engine::GameObject>;

  Ref AquaUICamera;
  Ref FishGrid;
  Ref EventFishGrid;
  Ref AquariumGrid;
  Ref MoveAquaGrid;
  Ref AquaShopGrid;
  Ref EventRewardShowGrid;
  Ref EventMyCollectGoalGrid, EventFriendCollectGoalGrid;
  Ref MoveAquaPopup, AquaShopPopup, AquaBuyPopup, AquaSellPopup, AquaSell2Popup, FishExistPopup,
      BaseAquaPopup;
  Ref EventRewardPopup;
  Ref FishInfo;
  Ref MyGoalPanelInfo, FriendGoalPanelInfo, MyCurrAccumPoint, FriendCurrAccumPoint;
  Ref CurrAccumPoint2;
  Ref EventMyRank;
  Ref normalAquaFishTop;
  Ref eventAquaFishTop;
  Ref friendeventFishnum;
  Ref m_FishCrowd;
  Ref fishlistupperbtn;
  Ref fishLIstScrollView;
  engine::Weak<engine::UIButton> fishButton;

  std::string m_FishName;
  float m_FishHeight = 0;  ///< height of the fish last queued
  std::string m_FishSeq;   ///< seq of the fish last queued
  int m_AddIdx = 0;        ///< list position of the fish last queued
  std::shared_ptr<const cFishInfo> m_FishInfo;
  /// The swim paths taken by the shown tank's fish; duplicates allowed.
  static inline std::vector<int> pathlist;
  /// The tank backgrounds; the one named like the tank's background row is shown.
  std::vector<Ref> aquaBackgrounds;

  /// The component on "AquaManager", or null when the aquarium is not open.
  static AquariumManager* Find();
  /// Find() for the answer `resId` to a list request; null, with a debug line, when the player has
  /// left the aquarium before the answer came (ordinary play, so no warning).
  static AquariumManager* FindForList(std::string_view resId);

  /// Shows the event mode's UI root, or the tank mode's, and hides the other.
  static void ShowModeRoot(bool event);

  void Start() override;
  void Update() override;
  /// Leaving while the fish models load ends the loading state, which only this scene ends otherwise
  /// and which holds the back key.
  void OnDestroy() override;

  /// One tank row under AquariumGrid, with the selection rules of a row's build.
  void AddAquarium(const std::shared_ptr<AquariumInfo>& info);
  /// One buy row ("zAquaBuyBtn") under AquariumGrid.
  void AddAquaBuyBtn();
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
  /// Queues the model of fish `fishID` with the asset loader. False (logged) when the fish has
  /// no record: it gets no model.
  bool Add3DFish(const std::string& seq, int fishID, int addidx, const std::string& fishHeight);
  /// Places a loaded model as the `addIndex`-th of its batch (the first comes as 2) and sets it
  /// swimming; the last of the list ends the loading state on the next frame.
  void SetAquaFish(engine::GameObject& model, int addIndex, const std::string& fishSeq,
                   const std::string& fishHeight, const std::string& fishName, int aquaPatten);
  /// Puts the fish list's scroll view back to its start.
  void Reposition();

  /// The header shows the selected tank with one fish less (sold or moved away); the tank record
  /// itself waits for the next tank list. Nothing, logged with `answer`, without a selected tank
  /// or a whole fish count.
  void ShowSelectedFishLessOne(std::string_view answer);
  /// The fish row of the fish `seq` (its fishing_seq) under FishGrid, or null.
  const aquafishcom* FishRowOf(const std::string& seq) const;

  /// The header of the normal fish list: the counts and the tank's title.
  void ShowFishTop(const std::string& nowFish, const std::string& maxFish, const std::string& aquaId);

 private:
  void EndFishLoading();
  void CountGold();
};
