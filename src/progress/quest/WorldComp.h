#pragma once
// A stage's quest counts as the server lists them ("quest_stage"). All text.
#include <string>

struct WorldComp {
  std::string world;
  std::string stage;
  std::string nm;       ///< the stage's name in the loaded language
  std::string comp_YN;  ///< "Y" when every quest of a stage that has quests is finished
  std::string m_RewardEnable;
  std::string comp;
  std::string all;
};
