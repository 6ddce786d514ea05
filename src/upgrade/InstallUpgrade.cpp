#include "upgrade/InstallUpgrade.h"

#include <memory>

#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/ComponentRegistry.h"
#include "upgrade/UpgradeServices.h"
#include "upgrade/growth/ClickGrowInfoBtn.h"
#include "upgrade/growth/ClickItemGrowInfoBtn.h"
#include "upgrade/growth/ClickNextTabMaxTab.h"
#include "upgrade/growth/GrowthReplies.h"

void InstallUpgrade() {
  growthreplies::Bind();
  Subsystems::Install<IUpgrade>(std::make_shared<UpgradeServices>());
}

void RegisterUpgradeComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ClickGrowInfoBtn>("ClickGrowInfoBtn")
      .Field("m_GrowDetailPopup", &ClickGrowInfoBtn::m_GrowDetailPopup);
  ComponentRegistry::Register<ClickNextTabMaxTab>("ClickNextTabMaxTab");
  ComponentRegistry::Register<ClickItemGrowInfoBtn>("ClickItemGrowInfoBtn")
      .Field("m_ItemID", &ClickItemGrowInfoBtn::m_ItemID)
      .Field("m_ItemKorName", &ClickItemGrowInfoBtn::m_ItemKorName)
      .Field("m_ItemGrade", &ClickItemGrowInfoBtn::m_ItemGrade);
}

void ResetUpgradeState() {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_NextGrowItemData.reset();
  so.g_MaxGrowItemData.reset();
}
