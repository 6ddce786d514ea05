// What the game server is told of a store receipt: the receipt text by platform, and the
// "iap_done" text that carries it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "platform/InAppStore.h"
#include "platform/Log.h"
#include "shop/store/StorePackets.h"
#include "shop/store/StoreReceipt.h"
#include "support/ClientTest.h"

namespace {

using engine::RuntimePlatform;
using testenv::ClientTest;

constexpr const char* kId = "tidewake_cash_01";

// The Android cases compare this text character for character, so the member order, the missing
// spaces and the bare numbers for time and state all matter.
std::string PurchaseJson() {
  return R"({"orderId":"GPA.1","packageName":"com.tidewake.game","productId":"tidewake_cash_01",)"
         R"("purchaseTime":1700000000123,"purchaseState":0,"developerPayload":"","purchaseToken":"tok"})";
}

// The payload is dumped on its own first, so "Payload" holds a text with JSON inside it, not a
// nested object. Passing a payload without a "json" member gives a receipt that parses at both
// levels and still has no purchase data.
std::string AndroidReceipt(const nlohmann::json& payload) {
  return nlohmann::json{{"Store", "GooglePlay"}, {"TransactionID", "GPA.1"}, {"Payload", payload.dump()}}
      .dump();
}

// The text as the first form of this report was made: the receipt serialised as a text, then
// every backslash dropped and the quotes around the receipt's braces removed.
std::string RewrittenText(const std::string& text) {
  // Three passes, each over the result of the one before. For example
  // "receipt":"{\"a\":1}","signature" first loses its backslashes, then the quote before the
  // opening brace, then the quote after the closing brace, and ends as
  // "receipt":{"a":1},"signature".
  std::string out;
  for (char c : text)
    if (c != '\\') out += c;
  // The bound on i + 1 keeps a quote at the very end of the text from reading past it.
  std::string pass;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (!(out[i] == '"' && i + 1 < out.size() && out[i + 1] == '{')) pass += out[i];
  out.clear();
  for (std::size_t i = 0; i < pass.size(); ++i)
    if (!(pass[i] == '"' && i > 0 && pass[i - 1] == '}')) out += pass[i];
  return out;
}

TEST(ReceiptText, TakesThePurchaseDataOnAndroidTheWholeReceiptOnIosAndTheProductIdElsewhere) {
  // The same receipt serves the android, ios and desktop cases, so their three different results
  // come from the platform alone.
  const std::string android = engine::FakeStore::AndroidReceipt(
      {"GPA.1", "com.tidewake.game", kId, 1700000000123, 0, "", "tok"}, "sig");
  const std::string noPayload = R"({"Store":"GooglePlay","TransactionID":"GPA.1"})";
  const std::string badPayload = R"({"Store":"GooglePlay","Payload":"not json"})";
  const std::string noJson = AndroidReceipt({{"signature", "sig"}});
  struct Case {
    const char* name;
    RuntimePlatform platform;
    engine::OptString receipt;
    std::string text;
    bool logged;
  };
  // There are two kinds of fallback to the product id on Android. A receipt that is absent or is
  // not a JSON object falls back silently, while a receipt object whose Payload is missing,
  // unparsable or without "json" also logs the exception line.
  const Case cases[] = {
      {"android", RuntimePlatform::Android, android, PurchaseJson(), false},
      {"android without Payload", RuntimePlatform::Android, noPayload, kId, true},
      {"android, Payload not JSON", RuntimePlatform::Android, badPayload, kId, true},
      {"android, Payload without json", RuntimePlatform::Android, noJson, kId, true},
      {"android, receipt not JSON", RuntimePlatform::Android, std::string("ThisIsNotJson"), kId, false},
      {"android, receipt a JSON list", RuntimePlatform::Android, std::string("[1,2]"), kId, false},
      {"android, no receipt", RuntimePlatform::Android, std::nullopt, kId, false},
      {"ios", RuntimePlatform::IPhonePlayer, android, android, false},
      {"desktop", RuntimePlatform::LinuxPlayer, android, kId, false},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps the count from including lines logged by earlier cases.
    engine::LogCapture log;
    EXPECT_EQ(storereceipt::ReceiptText(c.platform, kId, c.receipt), c.text) << c.name;
    EXPECT_EQ(log.Count("OnProcessPurchase exception : "), c.logged ? 1 : 0) << c.name;
  }
  const auto data = storereceipt::PurchaseData(android);
  // Stops the test here when nothing was parsed, because the lines below dereference the result.
  ASSERT_TRUE(data);
  EXPECT_EQ(data->orderId, "GPA.1");
  EXPECT_EQ(data->purchaseTime, 1700000000123);
  EXPECT_EQ(data->purchaseToken, "tok");
  EXPECT_FALSE(storereceipt::PurchaseData(std::string("ThisIsNotJson")));
}

class PurchaseDoneText : public ClientTest {};

TEST_F(PurchaseDoneText, NestsAnObjectReceiptAsReceivedAndLeavesEveryOtherValueIntact) {
  // The character id and purchase id are not arguments of the request; it reads them from these
  // two singletons, so they must be set before the text is built.
  GameDataObject::GetInstance()->m_sLastPlayID = "c1";
  SharedObject2::GetInstance()->purchase_id = "P-1";
  // A good receipt: the same text as the rewrite made, the receipt an object.
  const std::string good = StorePackets::PurchaseDoneAndroidText("G", kId, PurchaseJson(), "");
  // An ordered_json keeps the members as written here, where a plain json would sort them by name
  // and the text comparison below would fail. PurchaseJson() goes in as a string, so dump()
  // escapes its quotes.
  nlohmann::ordered_json plain = {{"category", "Fnd"},         {"req_id", "iap_done"}, {"char_id", "c1"},
                                  {"purchase_id", "P-1"},      {"tid", kId},           {"store", "G"},
                                  {"receipt", PurchaseJson()}, {"signature", ""}};
  EXPECT_EQ(good, RewrittenText(plain.dump()));
  // Looking up a member inside "receipt" works only if it was nested as an object; a string there
  // would make the lookup throw.
  EXPECT_EQ(nlohmann::json::parse(good)["receipt"]["purchaseToken"], "tok");

  // Quotes, backslashes, escapes and spacing inside the receipt travel as they came.
  const std::string odd = R"({ "note": "say \"hi\" \\ \u00e9", "n": 1.50 })";
  // The product id and the signature carry a quote and a backslash too. These must be escaped as
  // ordinary JSON strings while the receipt between them is copied unescaped.
  const std::string oddText = StorePackets::PurchaseDoneAndroidText("G", R"(t"i\d)", odd, R"(s"g)");
  // Searches the raw text, because parsing would hide a change of spacing or 1.50 turning into
  // 1.5.
  EXPECT_NE(oddText.find(R"("receipt":{ "note": "say \"hi\" \\ \u00e9", "n": 1.50 },)"), std::string::npos)
      << oddText;
  const nlohmann::json parsed = nlohmann::json::parse(oddText);
  EXPECT_EQ(parsed["tid"], R"(t"i\d)");
  EXPECT_EQ(parsed["signature"], R"(s"g)");
  EXPECT_EQ(parsed["receipt"]["note"], "say \"hi\" \\ \xc3\xa9");

  // A receipt that is no JSON object goes as a text.
  for (const std::string& receipt : {std::string(kId), std::string(R"(["a"])"), std::string(R"({"cut":)")}) {
    // The three receipts are a bare word, a JSON list and an object cut short. The last begins
    // with a brace, so looking at the first character would not be enough: nested as it is, it
    // would make the whole message unparsable and this parse would throw.
    const nlohmann::json sent =
        nlohmann::json::parse(StorePackets::PurchaseDoneAndroidText("G", kId, receipt, ""));
    EXPECT_EQ(sent["receipt"], receipt);
  }
}

}  // namespace
