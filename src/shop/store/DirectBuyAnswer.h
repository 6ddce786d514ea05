#pragma once
// The direct-buy offer's answer: once per run of the client, the two packages the server lists
// open the offer's popup over the main menu, unless both are sold out.
#include "net/dispatch/PacketReply.h"

namespace directbuyanswer {

/// The offer's template; its folder is spelt in lower case.
inline constexpr const char* kTemplate = "2D/prefebs/Panel_Store_Prod_Package";

/// "iap_pkg_list_ok": the popup with the first two entries as its left and right package.
void RecvDirectBuyInfoOK(const PacketReply& r);

void Bind();

}  // namespace directbuyanswer
