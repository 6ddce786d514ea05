/*
 * Checks an index from file names to shared fish records. Each test fills its own index through
 * Add and compares the shared pointer behind Find with the very record that went in, so an equal
 * copy would not pass. Find gives null for a name it does not hold, so a null check comes before a
 * result is read. Growth, reserved room, repeated names, renamed records and clearing are covered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/xml/FishNameIndex.h"
#include "data/xml/XmlRecords.h"

namespace {

// KeepText gets the record's own m_Texts, so the name may be a temporary, as the ones built with
// std::to_string below are, and still be read from the record later.
std::shared_ptr<cFishInfo> Fish(int index, const std::string& name) {
  auto f = std::make_shared<cFishInfo>();
  f->m_iIndex = index;
  f->m_sFileName = engine::KeepText(f->m_Texts, name);
  return f;
}

TEST(FishNameIndex, AnEmptyIndexFindsNothing) {
  FishNameIndex index;
  EXPECT_EQ(index.Find("f101_01_01"), nullptr);
  EXPECT_EQ(index.Find(""), nullptr);
}

// Added one by one, the table grows many times over.
TEST(FishNameIndex, GrowingKeepsEveryNameAndTellsPrefixesApart) {
  FishNameIndex index;
  std::vector<std::shared_ptr<cFishInfo>> fish;
  const int n = 1000;
  for (int i = 0; i < n; ++i) {
    fish.push_back(Fish(i, "f" + std::to_string(i)));
    index.Add(*fish.back()->m_sFileName, fish.back());
  }
  EXPECT_EQ(index.size(), static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto* found = index.Find("f" + std::to_string(i));
    ASSERT_NE(found, nullptr) << i;
    EXPECT_EQ(*found, fish[static_cast<std::size_t>(i)]);
  }
  // Near misses: "f" begins every stored name, "f1000" is one past the last name, f999, and "f10 "
  // is a stored name with a space added.
  EXPECT_EQ(index.Find("f"), nullptr);
  EXPECT_EQ(index.Find("f1000"), nullptr);
  EXPECT_EQ(index.Find("f10 "), nullptr);
}

// Room made ahead, whether short of what comes, just enough or far more, keeps what is there and
// finds everything added after it.
TEST(FishNameIndex, ReservingRoomKeepsEveryNameBeforeAndAfter) {
  for (const std::size_t more : {std::size_t{0}, std::size_t{3}, std::size_t{200}, std::size_t{5000}}) {
    SCOPED_TRACE(more);
    FishNameIndex index;
    std::vector<std::shared_ptr<cFishInfo>> fish;
    for (int i = 0; i < 300; ++i) {
      if (i == 100) index.Reserve(more);
      fish.push_back(Fish(i, "f" + std::to_string(i)));
      index.Add(*fish.back()->m_sFileName, fish.back());
    }
    index.Reserve(more);
    EXPECT_EQ(index.size(), fish.size());
    for (const auto& f : fish) {
      const auto* found = index.Find(*f->m_sFileName);
      ASSERT_NE(found, nullptr) << *f->m_sFileName;
      EXPECT_EQ(*found, f);
    }
    EXPECT_EQ(index.Find("f300"), nullptr);
  }
  FishNameIndex empty;
  empty.Reserve(10);
  EXPECT_EQ(empty.Find("f1"), nullptr);
  EXPECT_EQ(empty.size(), 0u);
}

TEST(FishNameIndex, TheLowestIndexOfANameStaysWhateverTheOrder) {
  struct Case {
    const char* what;
    std::vector<int> indices;
  };
  const Case cases[] = {
      {"rising", {3, 5, 9}},
      {"falling", {9, 5, 3}},
      {"lowest in the middle", {5, 3, 9}},
      {"repeated", {3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FishNameIndex index;
    std::shared_ptr<cFishInfo> first;
    for (int i : c.indices) {
      auto f = Fish(i, "same");
      // Only the earliest record with index 3 is remembered. In the repeated case, 3 then 3, the
      // second record must not replace it: an equal index is not a lower one.
      if (i == 3 && !first) first = f;
      index.Add("same", f);
    }
    ASSERT_NE(index.Find("same"), nullptr);
    EXPECT_EQ(*index.Find("same"), first);
    EXPECT_EQ(index.size(), 1u);
  }
}

// The index keeps the name a fish was added under: a record changed later is still found by it.
TEST(FishNameIndex, AFishIsFoundByTheNameItWasAddedUnderUntilCleared) {
  FishNameIndex index;
  auto f = Fish(1, "f101_01_01");
  index.Add(*f->m_sFileName, f);
  f->m_sFileName = "renamed";
  ASSERT_NE(index.Find("f101_01_01"), nullptr);
  EXPECT_EQ(*index.Find("f101_01_01"), f);
  EXPECT_EQ(index.Find("renamed"), nullptr);

  index.Clear();
  EXPECT_EQ(index.Find("f101_01_01"), nullptr);
  // A cleared index takes new names, and its size counts from nothing again.
  index.Add("again", f);
  ASSERT_NE(index.Find("again"), nullptr);
  EXPECT_EQ(index.size(), 1u);
}

}  // namespace
