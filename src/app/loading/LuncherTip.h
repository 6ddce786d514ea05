#pragma once
// The launcher's status line and rotating tips during start-up.
#include <array>
#include <string>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/UIWidgets.h"

class LuncherTip : public engine::Component {
 public:
  static constexpr int kTips = 14;
  static constexpr double kStatusStep = 0.5;  ///< seconds per status text
  static constexpr double kTipSeconds = 10;

  engine::Weak<engine::UILabel> _tip;
  engine::Weak<engine::UILabel> _fileInfo;
  engine::Weak<engine::UILabel> _verInfo;  ///< optional
  int _Index = 0;                          ///< the tip shown last
  std::array<std::string, kTips> tipKeyList = {"tip1", "tip2", "tip3",  "tip4",  "tip5",  "tip6",  "tip7",
                                               "tip8", "tip9", "tip10", "tip11", "tip12", "tip13", "tip14"};

  LuncherTip();
  /// Shows the version, then runs the downloading status and the tips.
  void LoadRandomFish();
  /// Stops both and runs the "Loading, Please wait" status; the last tip stays.
  void EnteringMsg();

 private:
  engine::Routine RunLoading();
  engine::Routine LoadFishLogo();
  engine::Routine RunEntering();
  engine::Routine Cycle(const char* const* texts, int count);
};
