#pragma once
// Two answers that end a round's step in the fishing scene: a refused cast undoes the cast (and
// the automatic casting's buttons), and a raid's deal moves the fight on to landing.
namespace roundreactions {

/// Binds "casting_fail" (and the raid's) and "super_raid_deal_ok".
void Bind();

}  // namespace roundreactions
