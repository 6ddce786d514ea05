#pragma once
// The owned-list answers: each replaces its list wholesale, sorts it and redraws the open screen.
// An answer with an entry that lacks a member (or with a part, level or grade that is not a
// number) is refused whole: it throws before anything changes.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "character/lists/MyItemRecords.h"

void RecvMyitemlistOK(const nlohmann::json& res);
void RecvMyItemSupplyInfoOK(const nlohmann::json& res);
void RecvCouponListOK(const nlohmann::json& res);

/// Whether the item tutorial's enchant step is done: the worn rod is the tutorial rod with an
/// enchant, or another rod is worn and the list holds an enchanted tutorial rod.
bool ItemTutorialEnchanted(const std::string& wornRodID, const std::string& wornRodEnchant,
                           const std::vector<MyItemData>& items);
