#pragma once
// The fishing session's answers beside the round's own: a refused cast undoes the cast (and the
// automatic casting's buttons), a raid's deal moves the fight on to landing, a refused stage entry
// says why (a raid enters all the same) and a given-up nibble puts the main menu's bite buttons back.
namespace roundreactions {

/// Binds "casting_fail" (and the raid's), "super_raid_deal_ok", "enter_stage_fail" and "giveup_nibble_ok".
void Bind();

}  // namespace roundreactions
