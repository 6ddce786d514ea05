#pragma once
// The stage-select scene's stage list ("Stage"): the map's stages as the server last gave them,
// the screen's start, the map's stage window with its four stage items, and the collection
// popup's rows of two fish.
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"

struct cTimeStageInfo;

/// One stage of the map's stage list ("region_info_ok"), all texts as the server sent them.
struct RegionInfo {
  std::string m_StageID;
  std::string m_TargetFish;
  std::string m_RaidFish;
  std::string m_CurrCollect;
  std::string m_MaxCollect;
  std::string m_ClearYN;
  std::string m_RaidClearYN;
};

class Stage : public engine::Component {
 public:
  std::vector<RegionInfo> m_RegionInfoList;
  engine::Weak<engine::GameObject> m_Prev;  ///< the collection row made last

  /// The screen's start: sounds, the navigation button, the music, "basic_info", the tutorial.
  void Start() override;
  /// Leaving the screen puts away the tutorial's guides to its map and stage buttons.
  void OnDestroy() override;

  /// Shows map `mapIndex`'s stage window and builds its items; nothing for an unknown map.
  void ShowStageInfo(int mapIndex);
  /// Builds the four stage items of map `mapNum` from the stage list and the stage data.
  void CreateStagePenalFish(int mapNum);
  /// Redraws item `StageNum` (0 to 3) of map `mapNum` with its raid fish or its boss fish.
  void ReCreateStageFish(int mapNum, int StageNum, bool IsRaid);
  /// Places the loaded collection fish at `indexNum` (from 0) in the collection popup.
  void SetStageIndexBook(int indexNum, const std::string& fishID, const std::string& collected,
                         engine::GameObject& model);
  /// Queues the boss fish models of map `mapNum`'s four stages on the asset loader.
  void CreateStagePenalFishInAssetBundle(int mapNum);
  /// Places a queued boss fish model in item `listIndex` of map `mapNum`.
  void SetStageFish(int mapNum, int listIndex, engine::GameObject& model);

  /// Item `n` (1 to 4) of map `mapNum`'s stage window, or null (logged once).
  static engine::GameObject* Item(int mapNum, int n);
  /// The name of item `n`'s collection object on map `mapNum`; nothing for a map without one.
  static std::optional<std::string> CollectionName(int mapNum, int n);
  /// The component on the shown "Stage", or null.
  static Stage* Find();

 private:
  const RegionInfo* Entry(int index) const;
  void BuildItem(engine::GameObject& item, int mapNum, int i, const cTimeStageInfo* stage, int level);
};
