#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/OptText.h"

namespace {

// A record made by hand keeps its texts one by one: each new one keeps the ones before, so the
// last keeper reads them all after the record's own is gone.
TEST(OptText, KeptTextsLiveAsLongAsAnyKeeperThatHoldsThem) {
  std::shared_ptr<const void> keeper;
  engine::OptText first = engine::KeepText(keeper, std::string(40, 'a'));
  engine::OptText second = engine::KeepText(keeper, "short");
  engine::OptText third = engine::KeepText(keeper, "");
  const std::shared_ptr<const void> late = keeper;
  keeper.reset();

  EXPECT_EQ(first, std::string(40, 'a'));
  EXPECT_EQ(second, "short");
  ASSERT_TRUE(third);
  EXPECT_EQ(*third, "");  // kept and empty, not absent
  EXPECT_FALSE(engine::OptText() == "");
  EXPECT_EQ(engine::OptText(static_cast<const char*>(nullptr)), std::nullopt);
  EXPECT_EQ(engine::TextOrEmpty(engine::OptText()), "");
  EXPECT_EQ(engine::OptText().value_or("none"), "none");
}

}  // namespace
