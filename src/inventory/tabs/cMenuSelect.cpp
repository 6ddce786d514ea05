#include "inventory/tabs/cMenuSelect.h"

#include <string>

#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"
#include "inventory/tabs/MyInfoTabs.h"
#include "platform/Log.h"

namespace {

// The list request of each tab, by index: the three owned-item lists by category, then the
// supplies and the coupons.
void AskForList(int index) {
  static constexpr const char* kItemCategory[] = {"0", "2", "3"};
  if (index < 3) {
    CharacterPackets::SendMyItemInfo(kItemCategory[index], "Y", "");
  } else if (index == 3) {
    CharacterPackets::SendMyItemSupplyInfo("Y");
  } else {
    CharacterPackets::SendCouponList("all");
  }
}

}  // namespace

void cMenuSelect::OnClick() {
  if (_check_delayTime()) return;
  const std::string& name = gameObject()->name();
  engine::Log::Debug("name = " + name);
  for (int index = 0; index < static_cast<int>(myinfotabs::kTabs.size()); ++index) {
    if (name != myinfotabs::kTabs[static_cast<std::size_t>(index)].button) continue;
    // The answer's handlers read the index, so it is stored before the request leaves.
    SharedObject2::GetInstance()->m_MyRoomClickMenuIndex = index;
    AskForList(index);
    return;
  }
}
