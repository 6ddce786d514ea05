#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "net/transport/PacketLog.h"

TEST(PacketLogRedaction, EverySecretMemberIsMaskedInAnyCase) {
  // The members the requests and answers carry that identify a player or device or prove a purchase.
  const std::vector<std::string> secrets = {
      "push_token", "pushKey",     "receipt",          "signature",
      "account_id", "accountID",   "friend_account",   "udid",
      "deviceId",   "device_id",   "purchaseToken",    "orderId",
      "order_id",   "tid",         "developerPayload", "Payload",
      "guest_id",   "platform_id", "guest_account_id", "kakao_account_id"};
  for (const std::string& key : secrets) {
    std::string upper = key;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& k : {key, upper}) {
      const std::string text = R"({"req_id":"r",")" + k + R"(":"s3cret","n":1})";
      EXPECT_EQ(PacketLog::Redact(text), R"({"req_id":"r",")" + k + R"(":"***","n":1})") << k;
    }
  }
  // Names that merely contain a secret's name are kept.
  EXPECT_EQ(PacketLog::Redact(R"({"char_id":"c1","item_id":"7"})"), R"({"char_id":"c1","item_id":"7"})");
}

TEST(PacketLogRedaction, JsonCarriedInsideAStringIsRedactedToo) {
  const std::string receipt =
      R"({"req_id":"iap_done","json":"{\"orderId\":\"GPA.1\",\"purchaseToken\":\"tok\",\"productId\":\"gem\"}"})";
  const std::string out = PacketLog::Redact(receipt);
  EXPECT_EQ(out.find("GPA.1"), std::string::npos) << out;
  EXPECT_EQ(out.find("tok"), std::string::npos) << out;
  EXPECT_NE(out.find("gem"), std::string::npos) << out;
  // Two levels down.
  const std::string twice = R"({"outer":"{\"inner\":\"{\\\"signature\\\":\\\"sig-9\\\"}\"}"})";
  EXPECT_EQ(PacketLog::Redact(twice).find("sig-9"), std::string::npos) << PacketLog::Redact(twice);
  // A plain text value is copied exactly.
  EXPECT_EQ(PacketLog::Redact(R"({"note":"a {b} [c] \u00e9"})"), R"({"note":"a {b} [c] \u00e9"})");
}
