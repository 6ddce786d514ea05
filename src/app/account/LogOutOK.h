#pragma once
// The platform's logout reports, for a scene object that carries no button of its own.
#include <string>

#include "platform/GameObject.h"

class LogOutOK : public engine::Component {
 public:
  void OnClick() override {}
  void LogOutComplete();
  void LogoutError(const std::string& status, const std::string& message);
};
