#pragma once
// An on-screen log of the last ten lines, each numbered from 0, drawn in magenta while `show` is set.
#include <array>
#include <string>

#include "platform/GameObject.h"

class SceneLog : public engine::Component {
 public:
  static constexpr int kLines = 10;

  /// Nothing unless `show` is set.
  void AddLog(const std::string& log);
  void OnGUI() override;

  std::array<std::string, kLines> logs;
  int count = 0;
  bool show = false;
};
