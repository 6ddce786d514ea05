#pragma once
// "myitem_info_ok" outside synthesis and transcendence: the owned-item detail, routed by
// SharedObject2::SendScene to the my-info popup, the shop's panel or the fishing-scene popup.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/records/eScene.h"

void RecvMyitemDetailInfoOK(const nlohmann::json& res);

/// Which scenes write a "myitem_info" member into CMyItemDetailInfo (the enchant costs and the
/// synthesis members also depend on the item); for the tests of the route.
bool DetailWrites(eScene scene, const std::string& key);

/// The growth label for `curExp` of `curMaxExp` once the bar has kept the ratio within 0 to 1:
/// the nearest whole percent, halves to even; 0 when `curMaxExp` is 0.
int GrowthPercent(int curExp, int curMaxExp);
