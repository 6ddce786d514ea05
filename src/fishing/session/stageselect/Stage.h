#pragma once
// The stage-select scene's stage panel ("Stage"): the map's stage list as the server last gave
// it. Drawing the stage items is the panel's own work.
#include <string>
#include <vector>

#include "platform/GameObject.h"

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
  /// Shows map `mapID`'s stage items. Not drawn yet: logged once.
  void ShowStageInfo(int mapID);
};
