#pragma once
// The line-tension decay by tension ("gage_down"), on "SceneManager". Its own issue reads the
// table; until then no row matches any tension.
#include <string_view>

#include "platform/GameObject.h"
#include "platform/OptString.h"

class TensionDownValue : public engine::Component {
 public:
  engine::OptString GetTensionDownValueByCurrTension(std::string_view) const { return std::nullopt; }
};
