#pragma once
// Formats a set of price labels with thousands separators when shown.
#include <vector>

#include "platform/GameObject.h"

class PriceTrans : public engine::Component {
 public:
  std::vector<engine::Weak<engine::GameObject>> Number_List;
  bool Once = false;  ///< not consulted

  void OnEnable() override;
};
