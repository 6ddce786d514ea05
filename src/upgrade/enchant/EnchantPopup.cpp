/*
 * Puts the shared state on the item path before the popup opens; the grade background kept here is
 * what ShowIcons paints when the price answer arrives.
 */
#include "upgrade/enchant/EnchantPopup.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "upgrade/enchant/EnchantWidgets.h"
#include "upgrade/requests/EnchantPackets.h"

void EnchantPopup::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (engine::GameObject* detail = gameObject()->parent()) {
    so.SelectItemGradeBg = enchantui::SpriteOf(
        scenelookup::Required(*detail, "Myinfo_itemblock_equip/SlicedSprite (bg_itemspace)"));
  }
  EnchantPackets::SendEnchantCost(so.SelectItemSeq);
  // EnchantGo reads this flag to choose between the item and the skill enchant.
  so.m_ClickSkillEnchant = false;
  if (so.g_MyRoomEnchantYN) so.g_MyRoomEnchantTutorial = true;
  enchantui::SetActive(enchantui::Popup("popup_Enchant_Item"), true);
}
