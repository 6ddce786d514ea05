/*
 * Loads the stage tips into one static list and searches it from the front, so among duplicates
 * the earliest row wins.
 */
#include "fishing/session/stageselect/ToolTipSpeech.h"

#include "data/csv/GameTable.h"

std::vector<ToolTipInfo> ToolTipSpeech::ToolTiplist;

void ToolTipSpeech::SetTabel() {
  // Without this, a reload after a language change would add the new tips behind the old ones, and
  // the old ones would be found first.
  ToolTiplist.clear();
  gametable::Read(tooltip_script, "StageTip");
  gametable::ForEachRow(tooltip_script, 1, [](const CSVRow& c) {
    if (c.blank()) return;
    ToolTiplist.push_back({engine::TextOrEmpty(c[0]), engine::TextOrEmpty(c[1]), engine::TextOrEmpty(c[2]),
                           gametable::WithLineBreaks(std::string_view(engine::TextOrEmpty(c[3])))});
  });
}

// Numbers are compared as text: stage 1 matches "1" but not "01".
std::string ToolTipSpeech::GetTooltipRegionStage(int _region, int _stage) {
  const std::string region = std::to_string(_region);
  const std::string stage = std::to_string(_stage);
  for (const ToolTipInfo& tip : ToolTiplist)
    if (tip.idx == region && tip.idx2 == stage) return tip.text;
  return {};
}

std::string ToolTipSpeech::GetTooltip(int level) {
  const std::string wanted = std::to_string(level);
  for (const ToolTipInfo& tip : ToolTiplist)
    if (tip.enterlevel == wanted) return tip.text;
  return {};
}

// Searches the scene afresh at each call and keeps no reference.
ToolTipSpeech* ToolTipSpeech::Find() {
  engine::GameObject* manager = engine::GameObject::Find("SceneManager");
  return manager ? manager->GetComponent<ToolTipSpeech>() : nullptr;
}
