#pragma once
// The baits that get a buff in one stage of one region, from "bait_buff_script". Appended to
// when it starts; the list belongs to the component.
#include <string>
#include <vector>

#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct BaitBuffData {
  engine::OptString m_RegionID;
  engine::OptString m_StageID;
  engine::OptString m_BaitID;
};

class LoadBaitBuffScript : public engine::Component {
 public:
  CSVReader reader;
  std::vector<BaitBuffData> m_BaitList;

  void Start() override;
  /// True when one row names exactly this region, stage and bait.
  bool IsStageBait(const std::string& regionID, const std::string& stageID, const std::string& baitID) const;
};
