#pragma once
// The fishing scene's quest list on its own: the main button, the cleared mark and three daily
// buttons, each with its labels and marks.
#include <string>

#include "platform/GameObject.h"
#include "platform/Scenes.h"

namespace questtest {

inline std::string QuestButtonText(const std::string& name, bool daily) {
  const std::string at = "object \"Panel_Questbtn/" + name;
  std::string text = at + "\"\n  component IconQuestShow\n  component " +
                     (daily ? "SubQuestIconComp" : "MainQuestIconComp") + "\n";
  for (const char* label : {"LabelName", "LabelNow", "LabelMax"})
    text += at + "/" + label + "\"\n  component UILabel\n";
  text += at + "/icon\"\n" + at + "/Sprite (icon_rewardcount)\" active=false\n";
  if (daily) text += at + "/Sprite (icon_now)\"\n";
  return text;
}

/// Makes "Panel_Questbtn" at the root of the scene.
inline engine::GameObject* MakeQuestList() {
  const std::string text = "object \"Panel_Questbtn\"\n" + QuestButtonText("MainQuestBtn", false) +
                           "object \"Panel_Questbtn/Main_Quest_Clear\" active=false\n" +
                           QuestButtonText("SubQuestBtn1", true) + QuestButtonText("SubQuestBtn2", true) +
                           QuestButtonText("SubQuestBtn3", true);
  return engine::Instantiate(engine::TemplateFromText(text, "quest list"), nullptr,
                             std::string("Panel_Questbtn"));
}

}  // namespace questtest
