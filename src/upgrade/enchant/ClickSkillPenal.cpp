/*
 * Turns the clicked object's name into a skill id through the enchantskills table; an unlisted
 * name sends nothing.
 */
#include "upgrade/enchant/ClickSkillPenal.h"

#include "upgrade/enchant/EnchantSkills.h"
#include "upgrade/requests/EnchantPackets.h"

void ClickSkillPenal::OnClick() {
  if (_check_delayTime()) return;
  if (const enchantskills::Skill* skill = enchantskills::ByButton(gameObject()->name()))
    EnchantPackets::SendSkillEnchantInfo(skill->id, eScene::SCENE_MYROOM_SKILL_ENCHANT);
}
