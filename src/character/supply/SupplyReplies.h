#pragma once
// The answers that carry the worn supplies. Each checks its block whole, stores it in
// FishingSupplyInfo, useSelectInfo and ItemCount, derives the state the next cast needs (the
// last-piece memory, the bait and ground bait in use, ground-bait change tracking, the tutorial
// swaps), redraws the open screens and plays a cast that waits for this report.
#include <nlohmann/json_fwd.hpp>

#include "core/records/eScene.h"

/// "supply_info_ok": the block at "supply_info". `asked` is the screen its request named.
void RecvSupplyInfoOK(const nlohmann::json& res, eScene asked);
/// The combined answer's supply block (its "supply_info" inside "supply_info"), for `asked`.
void RecvSupplyInfoCommendOK(const nlohmann::json& supplyInfo, eScene asked);
