#pragma once
// What the two controllers on "AquaManager" share: the player's aquarium (AquariumManager) and a
// friend's (FriendAquariumManager). The references are set in the scene file; the friend's
// scene leaves most of them unset. The row builders and the selection step take what differs
// between the two (the template, the children a row does without, whether the header is written);
// the fish models are placed and their loading ended alike.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

struct AquariumInfo;
struct cFishInfo;

class AquaManagerBase : public engine::Component {
 public:
  static constexpr const char* kObjectName = "AquaManager";
  /// The fish rows' parent of the loading pictures, below "fish_list".
  static constexpr const char* kLoadingPictures = "Camera/Anchor - Center";
  static constexpr const char* kBuyRow = "2D/Prefebs/aquarium_empty";
  static constexpr const char* kBuyRowName = "zAquaBuyBtn";

  using Ref = engine::Weak<engine::GameObject>;
  /// Children of a row template that a row does without (not looked up, not written).
  using Skips = std::initializer_list<std::string_view>;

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

  std::string m_FishName;
  float m_FishHeight = 0;  ///< height of the fish last queued
  std::string m_FishSeq;   ///< seq of the fish last queued
  int m_AddIdx = 0;        ///< list position of the fish last queued
  std::shared_ptr<const cFishInfo> m_FishInfo;
  /// The tank backgrounds; the one named like the tank's background row is shown.
  std::vector<Ref> aquaBackgrounds;

  /// Leaving while the fish models load ends the loading state, which only this scene ends otherwise
  /// and which holds the back key.
  void OnDestroy() override;

  /// One buy row ("zAquaBuyBtn") under AquariumGrid.
  void AddAquaBuyBtn();
  /// Queues the model of fish `fishID` with the asset loader. False (logged) when the fish has
  /// no record: it gets no model.
  bool Add3DFish(const std::string& seq, int fishID, int addidx, const std::string& fishHeight);
  /// Places a loaded model as the `addIndex`-th of its batch (the first comes as 2) and sets it
  /// swimming; the last of the list ends the loading state on the next frame.
  void SetAquaFish(engine::GameObject& model, int addIndex, const std::string& fishSeq,
                   const std::string& fishHeight, const std::string& fishName, int aquaPatten);
  /// The header of the normal fish list: the counts and the tank's title.
  void ShowFishTop(const std::string& nowFish, const std::string& maxFish, const std::string& aquaId);

 protected:
  /// A row made from `path` under `grid` at its place, or null (logged once) when either is missing.
  static engine::GameObject* MakeRow(const char* path, Ref& grid, std::string_view gridName,
                                     const std::string& name);
  /// One tank row from `path` under AquariumGrid, named by its seq, with its AquaComp, labels and
  /// marks; the representative one is kept as SharedObject2::baseAqua. Null when it is not built.
  engine::GameObject* MakeTankRow(const char* path, const std::shared_ptr<AquariumInfo>& info, Skips skip);
  /// The selection rules of a freshly built tank row: by seq on later lists, the representative
  /// tank on the first entry (whose counts and title go to the header when `writeHeader`).
  void SelectBuiltRow(engine::GameObject& row, const std::shared_ptr<AquariumInfo>& info, bool writeHeader);
  /// One fish row from `path` under FishGrid, named `nameText`, with its aquafishcom.
  void MakeFishRow(const char* path, const std::string& seq, const std::string& fishId,
                   const std::string& nameText, const std::string& rarity, const std::string& sellCost,
                   const std::string& height, const std::string& grade, const std::string& goldPerHour,
                   Skips skip);
  /// The aquarium's music: every sound stopped, sound 0 muted, sound 4 looped.
  static void PlaySceneSounds();
  /// Hides the loading picture once the last model is placed (the first step of every frame).
  void EndFishLoading();
};
