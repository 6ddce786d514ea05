#pragma once
// What the player character holds: the float while one is out.
#include <memory>

class cFloat;

struct stCharacterItem {
  std::shared_ptr<cFloat> m_Float;  ///< null when no float is out
};
