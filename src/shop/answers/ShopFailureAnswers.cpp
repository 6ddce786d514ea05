#include "shop/answers/ShopFailureAnswers.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"

namespace shopfailureanswers {

void Bind() {
  // A refused purchase wears nothing, so the next supply report must not take it for a bait change.
  DispatchTable::Bind("prod_pruchase_fail", [](const PacketReply&) {
    SharedObject2& so = *SharedObject2::GetInstance();
    so.g_AutoBaitShop = false;
    so.IngameBaitChange = false;
  });
  DispatchTable::Bind("gacha_exec_fail", [](const PacketReply&) {
    scenelookup::SetActive("UI Root (2D)", "Camera/Anchor/Anchor/PanelBg/Sprite_turchx", false);
  });
}

}  // namespace shopfailureanswers
