/*
 * Feeds names to TableFileName::Accept and checks which ones pass, and that a refusal logs one
 * warning while an accepted name logs none.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/resources/TableFileName.h"
#include "platform/Log.h"

namespace {

TEST(TableFileName, OnlyNamesThatStayBelowTheRootAreAccepted) {
  struct Case {
    const char* name;
    bool stays;
  };
  // Two dots count only as a whole path segment, split at either slash, so "..H_001_M" passes
  // while "Male\\..\\H_001_M" is refused.
  const Case cases[] = {
      {"H_001_M", true},
      {"Male/01_hat/H_001_M", true},
      {"", true},  // names nothing; the load itself fails
      {"..H_001_M", true},
      {"H_001_M..", true},
      {"/etc/passwd", false},
      {"\\share\\H_001_M", false},
      {"C:H_001_M", false},
      {"..", false},
      {"../H_001_M", false},
      {"Male/../../H_001_M", false},
      {"Male\\..\\H_001_M", false},
      {"Male/01_hat/..", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    EXPECT_EQ(TableFileName::Accept(c.name, "part file"), c.stays);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "refused part file \"" + std::string(c.name) + "\""),
              c.stays ? 0 : 1);
  }
}

}  // namespace
