#pragma once
// On the persistent "SceneManager": the stage tips of "StageTip" in the current language,
// reloaded after every language change and shared by every instance.
#include <string>
#include <vector>

#include "core/language/LocalTableSetter.h"
#include "data/csv/CSVReader.h"
#include "fishing/session/stageselect/ToolTipInfo.h"

class ToolTipSpeech : public LocalTableSetter {
 public:
  CSVReader tooltip_script;

  /// Empties the shared list and reads it again, in file order.
  void SetTabel() override;
  /// The text of the first tip of map `_region`, stage `_stage`; "" when none.
  static std::string GetTooltipRegionStage(int _region, int _stage);
  /// The text of the first tip whose level is `level`; "" when none.
  static std::string GetTooltip(int level);

  static std::vector<ToolTipInfo> ToolTiplist;
  /// The component on the shown "SceneManager", or null.
  static ToolTipSpeech* Find();
  static void ResetForTests() { ToolTiplist.clear(); }
};
