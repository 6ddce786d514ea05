#pragma once
// A growth block's shown stats into the stat sheet's item on show, which the detail rows draw.
#include <string>
#include <string_view>

#include "character/stats/CCharacterStatusInfo.h"

namespace engine {
class GameObject;
}

namespace growthstats {

/// A popup's stat list: the stat rows and the description area.
struct StatList {
  engine::GameObject* stat = nullptr;  ///< "STAT"
  engine::GameObject* text = nullptr;  ///< "TEXT"
  explicit operator bool() const { return stat && text; }
};
/// The stat list "Window Root1/UIPanel (Clipped View)/UIGrid" below `root`; each part missing is
/// logged once, and the list is then empty.
StatList StatListOf(engine::GameObject& root);
/// Draws the stat sheet's item on show into the stat list below `root`.
void ShowStats(engine::GameObject& root);

/// The seven shown stats and the ability of `block` into CCharacterStatusInfo::Operand, with an
/// empty description; nothing else of Operand changes.
template <class Block>
void WriteOperand(const Block& block) {
  SStatusInfo& op = CCharacterStatusInfo::Operand;
  op.Atk = block.m_Attack;
  op.m_ReelSpeed = block.m_ReelSpeed;
  op.m_TensionRecovery = block.m_TensionRecovery;
  op.m_FishTime = block.m_TimeEnhance;
  op.Cri_Per = block.m_Critical;
  op.Gold_Per = block.m_GoldInc;
  op.Exp_Per = block.m_ExpInc;
  op.m_Ability = block.m_Ability;
  op.m_ItemDesc = std::string();
}

}  // namespace growthstats
