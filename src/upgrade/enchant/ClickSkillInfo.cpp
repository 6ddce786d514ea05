/*
 * A click that passes the delay check sends two requests, whose answers RecvSkillInfo and
 * RecvSkillEnchantInfo store; the tutorial step is touched only while its flag is set.
 */
#include "upgrade/enchant/ClickSkillInfo.h"

#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"
#include "upgrade/enchant/EnchantWidgets.h"
#include "upgrade/requests/EnchantPackets.h"

void ClickSkillInfo::OnClick() {
  if (_check_delayTime()) return;
  CharacterPackets::SendSkillInfo();
  EnchantPackets::SendSkillEnchantInfo("up", eScene::SCENE_MYROOM_SKILL_ENCHANT);
  if (SharedObject2::GetInstance()->g_MyRoomSkillEnchantTutorial)
    enchantui::TutorialStep("Camera/Anchor/Skill_Enchant/Enchant1", false);
}
