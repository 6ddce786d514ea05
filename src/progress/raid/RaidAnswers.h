#pragma once
// The super-raid answers: the list, the join and the raid fish's bait list.
namespace raidanswers {

/// Binds the handlers of "super_raid_list_ok", "super_raid_join_ok" and "super_raid_bait_list_ok".
void Bind();

}  // namespace raidanswers
