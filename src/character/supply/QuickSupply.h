#pragma once
// The quick supply of the fishing scene: the offer for a used-up line, bait or ground bait, the
// basic supply when the server sells nothing for it, and the buttons of the offer popup. The kind
// of the used-up slot ("Line", "Bait" or "GBait") is the one the fishing scene left in
// SharedObject2::m_EmptySupplyItem when it asked.
#include <nlohmann/json_fwd.hpp>

namespace quicksupply {

/// "prod_info_via_item_ok": stores the offer in FishingSupplyInfo and, in the fishing scene,
/// fills and opens the offer popup, or the popup that has nothing to offer when no such supply
/// was worn before. A missing member of "prod_info" throws and stores nothing.
void RecvFastSupplyItemInfo(const nlohmann::json& res);
/// "prod_info_via_item_fail": wears the basic line or bait instead and says so; nothing for a
/// ground bait.
void NoRecvSupplyItem();
/// A button of the offer popup: "ButtonBuy" buys the offer and wears it at once; the other wears
/// the basic supply, or for a ground bait only declines.
void OnOfferButton(bool buy);

}  // namespace quicksupply
