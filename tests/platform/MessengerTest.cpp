// The desktop messenger: unavailable, said once; every send answered with an error status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Messenger.h"
#include "platform/Services.h"
#include "support/EngineTest.h"

namespace {

class DesktopMessengerTest : public testenv::EngineTest {};

TEST_F(DesktopMessengerTest, IsUnavailableOnceAndAnswersEverySendWithAnError) {
  // Opened before the messenger is fetched, so a warning given on creation is counted as well as
  // one given on first use.
  engine::LogCapture log;
  auto messenger = engine::Services::Messenger();
  EXPECT_FALSE(messenger->Available());
  EXPECT_TRUE(messenger->Friends().empty());
  std::vector<engine::MessengerResult> results;
  // Holds the vector by reference, so it has to outlive the Step() that runs the callbacks.
  const auto keep = [&](const engine::MessengerResult& r) { results.push_back(r); };
  messenger->SendGiftImageMessage("kk-1", keep);
  messenger->SendInviteImageMessage("kk-2", keep);
  EXPECT_TRUE(results.empty());  // results come on the main thread's queue
  Step();
  ASSERT_EQ(results.size(), 2u);
  for (const auto& r : results) {
    EXPECT_EQ(r.status, "-1");
    EXPECT_FALSE(r.sent());
    EXPECT_FALSE(r.message.empty());
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "messenger: not available"), 1);
  // With no text given this counts every warning, so the queries and both sends together gave just
  // the one above.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
