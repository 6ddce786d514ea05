/*
 * Connects the upgrade subsystem to the rest of the program in three separate steps.
 * InstallUpgrade binds the reply handlers and supplies the IUpgrade service,
 * RegisterUpgradeComponents makes the component types known by name, and ResetUpgradeState clears
 * values kept in SharedObject2. Registration guards itself against a second run; the other two do
 * their work on each call.
 */
#include "upgrade/InstallUpgrade.h"

#include <memory>

#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/ComponentRegistry.h"
#include "upgrade/UpgradeServices.h"
#include "upgrade/enchant/ClickItemEnchantXBtn.h"
#include "upgrade/enchant/ClickSkillEnchant.h"
#include "upgrade/enchant/ClickSkillInfo.h"
#include "upgrade/enchant/ClickSkillPenal.h"
#include "upgrade/enchant/EnchantGo.h"
#include "upgrade/enchant/EnchantInfo.h"
#include "upgrade/enchant/EnchantPopup.h"
#include "upgrade/enchant/EnchantReplies.h"
#include "upgrade/growth/ClickGrowInfoBtn.h"
#include "upgrade/growth/ClickItemGrowInfoBtn.h"
#include "upgrade/growth/ClickNextTabMaxTab.h"
#include "upgrade/growth/GrowthReplies.h"
#include "upgrade/synth/CSynthPenal.h"
#include "upgrade/synth/CTransPenal.h"
#include "upgrade/synth/ClickGoToSynthBtn.h"
#include "upgrade/synth/SynthReplies.h"
#include "upgrade/synth/SynthScreen.h"
#include "upgrade/synth/SynthScreenButton.h"

void InstallUpgrade() {
  growthreplies::Bind();
  enchantreplies::Bind();
  synthreplies::Bind();
  // UpgradeServices holds no data of its own, so one shared instance can serve all callers.
  Subsystems::Install<IUpgrade>(std::make_shared<UpgradeServices>());
}

void RegisterUpgradeComponents() {
  // The flag outlives the call, so a second call returns before any type is registered twice.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  // The first string is the name scene files use for the type, and each Field string ties a name
  // to a member. These strings are a contract with the scene files: renaming a C++ member does not
  // require changing them, but changing them breaks the scenes that use them.
  ComponentRegistry::Register<ClickGrowInfoBtn>("ClickGrowInfoBtn")
      .Field("m_GrowDetailPopup", &ClickGrowInfoBtn::m_GrowDetailPopup);
  ComponentRegistry::Register<ClickNextTabMaxTab>("ClickNextTabMaxTab");
  // The same three fields are written from code by UpgradeServices::SetMaxGrowthButton, so a
  // button can get them from a scene or at run time.
  ComponentRegistry::Register<ClickItemGrowInfoBtn>("ClickItemGrowInfoBtn")
      .Field("m_ItemID", &ClickItemGrowInfoBtn::m_ItemID)
      .Field("m_ItemKorName", &ClickItemGrowInfoBtn::m_ItemKorName)
      .Field("m_ItemGrade", &ClickItemGrowInfoBtn::m_ItemGrade);
  ComponentRegistry::Register<EnchantInfo>("EnchantInfo")
      .Field("ItemIcon", &EnchantInfo::ItemIcon)
      .Field("ItemIconNext", &EnchantInfo::ItemIconNext)
      .Field("BeforeLv", &EnchantInfo::BeforeLv)
      .Field("AfterLv", &EnchantInfo::AfterLv)
      .Field("GoldImg", &EnchantInfo::GoldImg)
      .Field("GoldNum", &EnchantInfo::GoldNum)
      .Field("CashImg", &EnchantInfo::CashImg)
      .Field("CashNum", &EnchantInfo::CashNum)
      .Field("EnchantBar", &EnchantInfo::EnchantBar);
  // Types without a Field call are known by name only; nothing in them is set through this
  // registration.
  ComponentRegistry::Register<EnchantGo>("EnchantGo");
  ComponentRegistry::Register<EnchantPopup>("EnchantPopup");
  ComponentRegistry::Register<ClickItemEnchantXBtn>("ClickItemEnchantXBtn");
  ComponentRegistry::Register<ClickSkillInfo>("ClickSkillInfo");
  ComponentRegistry::Register<ClickSkillPenal>("ClickSkillPenal");
  // ClickSkillEnchant opens and fills m_PopUpEnchant; left unset, its click does nothing but look
  // for the popup.
  ComponentRegistry::Register<ClickSkillEnchant>("ClickSkillEnchant")
      .Field("m_PopUpEnchant", &ClickSkillEnchant::m_PopUpEnchant)
      .Field("m_PopUpEnchantSuccess", &ClickSkillEnchant::m_PopUpEnchantSuccess);
  ComponentRegistry::Register<CSynthPenal>("CSynthPenal");
  ComponentRegistry::Register<CTransPenal>("CTransPenal");
  ComponentRegistry::Register<ClickGoToSynthBtn>("ClickGoToSynthBtn");
  ComponentRegistry::Register<ClickSynthStartBtn>("ClickSynthStartBtn");
  ComponentRegistry::Register<ClickSynthSortBtn>("ClickSynthSortBtn");
  ComponentRegistry::Register<ClickSynthExitBtn>("ClickSynthExitBtn");
  ComponentRegistry::Register<ClickSynthPopupOk>("ClickSynthPopupOk");
  ComponentRegistry::Register<ClickSynthDetailExitBtn>("ClickSynthDetailExitBtn");
  ComponentRegistry::Register<ClickSynthProdSelectBtn>("ClickSynthProdSelectBtn");
  ComponentRegistry::Register<ClickSynthProdDetailBtn>("ClickSynthProdDetailBtn");
}

// Clears what would otherwise carry over in the shared object, which lives on beyond a single
// screen.
void ResetUpgradeState() {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_NextGrowItemData.reset();
  so.g_MaxGrowItemData.reset();
  // UpgradeServices::ItemDetailHandler switches on this value, so a leftover detail state would
  // still name a handler of the earlier screen.
  so.synthState = 0;
}
