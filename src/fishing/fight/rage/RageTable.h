#pragma once
// The fish's rage table on "SceneManager": how the rage gauge shifts the fish's state weights.
// Its own issue reads the table documents; until then every gauge value has the all-zero row,
// so the weights are the fight pattern's own.
#include <string_view>

#include "platform/GameObject.h"

struct RageTableData {
  float m_RageValue = 0;
  float m_FishTypeNormalValue = 0;
  float m_FishTypeHideValue = 0;
  float m_FishTypeRageValue = 0;
  float m_FishTypeCrazyValue = 0;
};

class RageTable : public engine::Component {
 public:
  /// The table on "SceneManager", or null.
  static RageTable* Find();

  void ReadTable(std::string_view) {}
  RageTableData GetRageDataByRageGage(float) const { return {}; }
};
