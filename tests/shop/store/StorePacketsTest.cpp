// The store requests: their members in order, which of them wait for a reply record, and what
// each stores or empties.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "shop/store/StorePackets.h"
#include "support/ClientTest.h"

namespace {

class StoreRequests : public testenv::ClientTest {};

TEST_F(StoreRequests, EachRequestNamesItsMembersInOrderAndOnlyTheListsWaitForAReply) {
  GameDataObject::GetInstance()->m_sLastPlayID = "c1";
  SharedObject2& so = *SharedObject2::GetInstance();
  struct Case {
    const char* name;
    // A function rather than a ready text, so that each request is made inside the loop, after the
    // shared state has been reset, and not while the table is being built.
    std::function<std::string()> send;
    std::string text;
    bool pending;
  };
  // The texts are compared whole, so member order counts: the Android report puts char_id before
  // purchase_id and the iOS one the other way round. The redelivered case has to stay last, since
  // the check after the loop looks at the purchase id it leaves behind.
  const Case cases[] = {
      {"iap_list", [] { return StorePackets::SendInAppCash("G"); },
       R"({"category":"Fnd","req_id":"iap_list","store":"G"})", true},
      {"iap_pkg_list", [] { return StorePackets::SendDirectBuyInfo("A"); },
       R"({"category":"Fnd","req_id":"iap_pkg_list","char_id":"c1","store":"A"})", true},
      {"iap_ready", [] { return StorePackets::SendPurchaseReady("G", "tidewake_cash_02"); },
       R"({"category":"Fnd","req_id":"iap_ready","char_id":"c1","store":"G","iap_id":"tidewake_cash_02"})",
       false},
      {"iap_done (Android)",
       [] { return StorePackets::SendPurchaseDoneAndroid("G", "tidewake_cash_02", "r", "s"); },
       R"({"category":"Fnd","req_id":"iap_done","char_id":"c1","purchase_id":"P-1","tid":"tidewake_cash_02",)"
       R"("store":"G","receipt":"r","signature":"s"})",
       false},
      {"iap_done (iOS)",
       [] { return StorePackets::SendPurchaseDoneiOS("A", "tidewake_cash_02", "{\"a\":1}"); },
       R"({"category":"Fnd","req_id":"iap_done","purchase_id":"P-1","char_id":"c1","tid":"tidewake_cash_02",)"
       R"("store":"A","receipt":"{\"a\":1}"})",
       false},
      {"iap_done (redelivered)",
       [] {
         // The order id travels as "tid" and the product id as "productId", unlike the other two
         // reports, whose "tid" is the product id. The numbers 17 and 0 go out as the texts "17"
         // and "0".
         return StorePackets::SendAlreadyPurchase("G", "GPA.1", "pkg", "tidewake_cash_02", 17, 0, "dp",
                                                  "tok");
       },
       R"({"category":"Fnd","req_id":"iap_done","char_id":"c1","purchase_id":"P-1","store":"G","tid":"GPA.1",)"
       R"("packageName":"pkg","productId":"tidewake_cash_02","purchaseTime":"17","purchaseState":"0",)"
       R"("developerPayload":"dp","purchaseToken":"tok"})",
       false},
  };
  for (const Case& c : cases) {
    // Both are reset for each case: the list so that its size counts this request alone, the
    // purchase id because a report may empty it.
    so.m_SendPacketList.clear();
    so.purchase_id = "P-1";
    EXPECT_EQ(c.send(), c.text) << c.name;
    EXPECT_EQ(so.m_SendPacketList.size(), c.pending ? 1u : 0u) << c.name;
  }
  // The redelivered report took the purchase id with it; the ready step stored its product.
  EXPECT_TRUE(so.purchase_id.empty());
  EXPECT_EQ(so.currentIapId, "tidewake_cash_02");
}

}  // namespace
