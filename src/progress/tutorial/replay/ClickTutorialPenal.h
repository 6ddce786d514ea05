#pragma once
// An entry of the replay list ("Panel_1".."Panel_3", one per opening chapter): offers the
// chapter's replay on the yes/no panel, or says that its rewards are used up.
#include <optional>
#include <string>

#include "core/ui/ButtonManager.h"

class ClickTutorialPenal : public ButtonManager {
 public:
  void OnClick() override;

  /// `text` as a whole decimal integer; none otherwise.
  static std::optional<int> Count(const std::string& text);

  std::string m_RewardCnt;  ///< rewards taken, as the list answer sent it
  std::string m_MaxCnt;     ///< the reward cap, as the list answer sent it
};
