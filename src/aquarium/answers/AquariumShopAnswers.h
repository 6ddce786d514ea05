#pragma once
// The tank shop's answers: the tank types for sale ("aquarium_store_list_ok") and a tank bought
// ("aquarium_purchase_ok") or refused ("aquarium_purchase_fail", whose message the dispatcher's
// failure popup shows).
#include "net/dispatch/PacketReply.h"

namespace aquariumshopanswers {

void RecvAquariumStoreListOK(const PacketReply& r);
void RecvAquariumPurchaseOK(const PacketReply& r);
void RecvAquariumPurchaseFail(const PacketReply& r);

/// Binds the handlers above to their dispatch rows.
void Bind();

}  // namespace aquariumshopanswers
