#pragma once
// The answer to what repairing everything worn would cost.
#include <string>

/// "myitem_repair_all_equpied_cost_ok": asks the player to confirm the repair for `cost` (the
/// answer's "repair_cost", shown as sent) in the fishing scene's popup, or on the my-info screen.
/// Without a cost nothing is asked (logged).
void RecvAllRepairItem(const std::string& cost);
/// "myitem_repair_all_equpied_cost_fail": says there is nothing to repair.
void RecvAllRepairItemFail();
/// Binds both cost answers.
void BindRepairReplies();
