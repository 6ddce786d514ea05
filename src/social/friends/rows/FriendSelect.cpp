#include "social/friends/rows/FriendSelect.h"

#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "social/friends/FriendListMode.h"
#include "social/friends/requests/FriendPackets.h"

namespace {

// What a click does in each mode: its log line, and whether it sends "follow_friend" for the row.
struct ModeAction {
  const char* mode;
  const char* log;
  bool follows;
};
constexpr ModeAction kActions[] = {
    {"F", "daily p : ", false},
    {"W", "friend req cancle ", false},
    {"R", "friend accept ", true},
    {"S", "friend req ", true},
};

}  // namespace

void FriendSelect::OnClick() {
  if (_check_delayTime()) return;
  engine::GameObject* row = scenelookup::Required(parent, "FriendSelect.parent");
  if (!row) return;
  const std::string& mode = friendmode::Get();
  for (const ModeAction& a : kActions) {
    if (mode != a.mode) continue;
    engine::Log::Debug(a.log + row->name());
    if (a.follows) FriendPackets::AcceptFriend(row->name());
    return;
  }
}
