#pragma once
// The owned-list answers: each replaces its list wholesale, sorts it and redraws the open screen.
// An answer without its list is refused whole: it throws before anything changes. Each entry is
// taken whole or dropped with one warning naming the list and the member that does not fit (a
// member absent, of the wrong kind or over its size, a durability or quantity below -1, a grade
// that is none); an item id the tables lack is kept and drawn as an empty slot.
#include <string>
#include <vector>

#include "character/lists/MyItemRecords.h"
#include "platform/AnswerDocument.h"

// Each reads its answer where it lies (a tree reads as well: tests).
void RecvMyitemlistOK(const engine::AnswerValue& res);
void RecvMyItemSupplyInfoOK(const engine::AnswerValue& res);
void RecvCouponListOK(const engine::AnswerValue& res);

/// Whether the item tutorial's enchant step is done: the worn rod is the tutorial rod with an
/// enchant, or another rod is worn and the list holds an enchanted tutorial rod.
bool ItemTutorialEnchanted(const std::string& wornRodID, const std::string& wornRodEnchant,
                           const std::vector<MyItemData>& items);
