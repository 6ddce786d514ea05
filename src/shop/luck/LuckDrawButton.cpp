/*
 * Runs every draw button through one click handler, with the differences held in the button's
 * LuckDraw row. The checks come first, then the session state and the request, so an ignored click
 * changes nothing here.
 */
#include "shop/luck/LuckDrawButton.h"

#include <string>

#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "shop/luck/LuckItemInfoData.h"
#include "shop/luck/LuckPackets.h"

void LuckDrawButton::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.m_LuckPlayFlage) return;
  const LuckItemInfoData* data = LuckItemInfoData::Find();
  if (!data) {
    engine::Log::Warning("lucky machine: a draw button outside the lucky machine does nothing");
    return;
  }
  // Without a pool the draw would name no gacha type.
  const std::string type = LuckPackets::GachaType(so.TapNum);
  if (type.empty()) {
    engine::Log::Debug("lucky machine: no pool shown yet; the draw waits for one");
    return;
  }
  // Raised only after the last early return, so a click that sends no draw cannot leave touches
  // blocked.
  if (m_Draw.touchBlocker)
    scenelookup::SetActive("UI Root (2D)", "Camera/Anchor/Anchor/PanelBg/Sprite_turchx", true);
  so.m_LuckType = m_Draw.luckType;
  // A fixed machine ignores the shown price. OfPrice follows it: currency "0" sends "0", and any
  // other currency sends "1".
  const char* premium = m_Draw.machine == LuckDraw::Machine::Premium  ? "0"
                        : m_Draw.machine == LuckDraw::Machine::Normal ? "1"
                        : data->m_LuckPrice.m_Currency == "0"         ? "0"
                                                                      : "1";
  LuckPackets::SendLuckExecution(type, premium, m_Draw.execCnt, m_Draw.useCoupon, m_Draw.sale);
  // A batch clears the single draw's flag, so its answer does not lower the shown gold by one price.
  so.g_GachaFlage = m_Draw.single;
  // Only ever set here; a draw without coupons leaves an earlier true value standing.
  if (m_Draw.couponUse) so.g_GachaCuponUse = true;
  if (m_Draw.basicInfo) CharacterPackets::SendMainInfo(eScene::SCENE_LUCK);
}
