#pragma once
// The rage value of each fight event by distance, on "SceneManager". Its own issue reads the
// table documents; until then it holds no rows.
#include <string_view>

#include "platform/GameObject.h"

class RageValueTable : public engine::Component {
 public:
  void ReadTable(std::string_view) {}
};
