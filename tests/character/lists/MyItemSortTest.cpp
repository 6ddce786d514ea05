/*
 * Builds item and supply records from plain strings, has MyItemdataSetting sort them, and compares
 * the resulting order of ids with what is expected. The sorting helpers put a list into a fresh
 * setting object, call its sort method and read the ids back from the same list, so no order
 * carries over between cases. Item lists and supply lists follow different rules and have a table
 * each. The remaining tests call the static comparison and ranking functions directly, to check
 * that the comparison is consistent for valid and invalid fields alike.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "character/lists/MyItemdataSetting.h"

namespace {

MyItemData Item(const std::string& id, const std::string& part, const std::string& level,
                const std::string& grade) {
  MyItemData d;
  d.m_ItemID = id;
  d.m_Parts = part;
  d.m_ReqLev = level;
  d.m_ItemGrade = grade;
  return d;
}

// Designated initializers must follow the order in which the struct declares its fields, so
// reordering those fields breaks this line at compile time.
MyItemSupplyData Supply(const std::string& id, const std::string& part, const std::string& level,
                        const std::string& grade) {
  return {.m_ItemID = id, .m_ItemParts = part, .m_ReqLev = level, .m_ItemGrade = grade};
}

// The list is taken by value and moved into the setting, so the caller's table stays unsorted and
// can be used again. Only ids come back, so each record in a case needs an id that tells it apart.
std::vector<std::string> SortedIds(std::vector<MyItemData> list) {
  MyItemdataSetting setting;
  setting.m_MyItemList = std::move(list);
  setting.SortMyItem();
  std::vector<std::string> ids;
  for (const auto& d : setting.m_MyItemList) ids.push_back(d.m_ItemID);
  return ids;
}

std::vector<std::string> SortedSupplyIds(std::vector<MyItemSupplyData> list) {
  MyItemdataSetting setting;
  setting.m_MyItemSupplyList = std::move(list);
  setting.SortSupply();
  std::vector<std::string> ids;
  for (const auto& d : setting.m_MyItemSupplyList) ids.push_back(d.m_ItemID);
  return ids;
}

struct ItemCase {
  const char* name;
  std::vector<MyItemData> input;
  std::vector<std::string> expected;
};

TEST(MyItemSortTest, OrdersAsTable) {
  // The first case shows which key wins. A0999_0_rod_1 leads at level 1, so its id outranks level.
  // Then legend (level 10) precedes A1000_0_rod_1 (level 1), as the higher level goes first. F20
  // is last in spite of level 20, because part 4 comes after part 0.
  const ItemCase cases[] = {
      {"tutorial rod, legend rod, basic rod, float",
       {Item("A1000_0_rod_1", "0", "1", "0"), Item("legend", "0", "10", "1"), Item("F20", "4", "20", "0"),
        Item("A0999_0_rod_1", "0", "1", "0")},
       {"A0999_0_rod_1", "legend", "A1000_0_rod_1", "F20"}},
      {"same level: unique before rare",
       {Item("rare", "0", "5", "2"), Item("unique", "0", "5", "3")},
       {"unique", "rare"}},
      {"grade ranks: legend, unique, rare, normal",
       {Item("n", "0", "5", "0"), Item("r", "0", "5", "2"), Item("l", "0", "5", "1"),
        Item("u", "0", "5", "3")},
       {"l", "u", "r", "n"}},
      {"tops and pants mix: the higher level first",
       {Item("top5", "6", "5", "0"), Item("pants8", "7", "8", "0")},
       {"pants8", "top5"}},
      {"tops and pants of the same level and grade: the smaller id first",
       {Item("top_b", "7", "5", "0"), Item("Top_a", "6", "5", "0")},
       {"Top_a", "top_b"}},
      {"hair before an accessory of a higher level",
       {Item("acc30", "8", "30", "0"), Item("hair1", "5", "1", "0")},
       {"hair1", "acc30"}},
      {"equal keys keep the server's order",
       {Item("first", "0", "3", "2"), Item("second", "0", "3", "2"), Item("third", "0", "3", "2")},
       {"first", "second", "third"}},
      {"unknown parts and bad numbers go last, in the server's order",
       {Item("skill", "9", "1", "0"), Item("rod", "0", "1", "0"), Item("badlevel", "0", "x", "0"),
        Item("badgrade", "4", "1", "7")},
       {"rod", "skill", "badlevel", "badgrade"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SortedIds(c.input), c.expected) << c.name;
}

TEST(MyItemSortTest, TopsAndPantsOfOneLevelAndGradeFollowTheCultureCollationOfTheirIds) {
  struct Pair {
    const char* first;
    const char* second;
  };
  // A plain byte comparison would turn several of these pairs round: "B" (66) sorts before "a"
  // (97), and "0" (48) before "_" (95), which would put C50010_7_pants ahead of C5001_6_top.
  const Pair pairs[] = {
      {"C5001_6_top", "C50010_7_pants"},  // "_" before the digits
      {"C5001-6", "C50010"},              // so is "-"
      {"top_a", "Top_a"},                 // the same letters: lower case first
      {"apple", "Banana"},                // letters without regard to case
      {"item9", "itemA"},                 // digits before letters
      {"top", "top_1"},                   // a prefix first
  };
  for (const Pair& p : pairs) {
    const std::vector<std::string> expected = {p.first, p.second};
    // Both input orders are tried because equal keys keep their input order. If the two ids
    // compared as equal, one of these two checks would fail.
    EXPECT_EQ(SortedIds({Item(p.second, "7", "5", "0"), Item(p.first, "6", "5", "0")}), expected) << p.first;
    EXPECT_EQ(SortedIds({Item(p.first, "6", "5", "0"), Item(p.second, "7", "5", "0")}), expected) << p.first;
  }
}

struct SupplyCase {
  const char* name;
  std::vector<MyItemSupplyData> input;
  std::vector<std::string> expected;
};

TEST(MyItemSortTest, SupplyOrdersAsTable) {
  // Supplies run the other way from items: lower levels and lower grade ranks come first. In the
  // first case B0002_2_bait_1 has part 2 and still precedes the line of part 1, so the tutorial
  // position is compared before the part.
  const SupplyCase cases[] = {
      {"tutorial supplies in their own order, first",
       {Supply("line", "1", "1", "0"), Supply("B0001_2_bait_1", "2", "1", "0"),
        Supply("A0001_3_Gbait_5", "3", "1", "0"), Supply("B0002_2_bait_1", "2", "1", "0")},
       {"B0002_2_bait_1", "A0001_3_Gbait_5", "B0001_2_bait_1", "line"}},
      {"part before level: a line of level 10 before a bait of level 1",
       {Supply("bait1", "2", "1", "0"), Supply("line10", "1", "10", "0")},
       {"line10", "bait1"}},
      {"lower level first", {Supply("b9", "2", "9", "0"), Supply("b2", "2", "2", "0")}, {"b2", "b9"}},
      {"same level: normal, rare, unique, legend",
       {Supply("l", "2", "1", "1"), Supply("u", "2", "1", "3"), Supply("n", "2", "1", "0"),
        Supply("r", "2", "1", "2")},
       {"n", "r", "u", "l"}},
      {"equal keys keep the server's order",
       {Supply("x", "1", "1", "0"), Supply("y", "1", "1", "0")},
       {"x", "y"}},
      {"bad numbers go after the valid ones",
       {Supply("bad", "q", "1", "0"), Supply("ok", "3", "50", "1")},
       {"ok", "bad"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SortedSupplyIds(c.input), c.expected) << c.name;
}

// The standard sort algorithms have undefined behaviour when the comparison contradicts itself, so
// a new key or a new rule for bad values has to keep these properties.
TEST(MyItemSortTest, ComparisonsAreStrictWeakOrderings) {
  // Every mix the server could send, valid or not: irreflexive, antisymmetric, transitive.
  std::vector<MyItemData> items;
  // Eight parts, three levels and four grades give 96 items. "x", "?" and "9" stand beside valid
  // values so that the two kinds are also compared with each other.
  for (const char* part : {"0", "4", "5", "6", "7", "8", "9", "x"}) {
    for (const char* level : {"1", "5", "?"}) {
      for (const char* grade : {"0", "1", "3", "9"}) {
        // The grade is left out of the id, so four items share each id and the comparison cannot
        // rely on ids being unique.
        items.push_back(Item(std::string("id") + part + level, part, level, grade));
      }
    }
  }
  // This id has a place of its own in the order; here it is paired with part 4 instead of the
  // rod's part 0, so that the two rules meet.
  items.push_back(Item("A0999_0_rod_1", "4", "1", "0"));
  auto less = [](const MyItemData& a, const MyItemData& b) {
    return MyItemdataSetting::MyItemSort(a, b) < 0;
  };
  for (const auto& a : items) {
    EXPECT_FALSE(less(a, a));
    for (const auto& b : items) {
      // The results must be exact negatives, not merely of opposite sign. As b also runs over a
      // itself, this forces a result of 0 for an item against itself.
      EXPECT_EQ(MyItemdataSetting::MyItemSort(a, b), -MyItemdataSetting::MyItemSort(b, a));
      // Transitivity only says something about pairs already in order, so the innermost loop is
      // skipped for the rest.
      if (!less(a, b)) continue;
      for (const auto& c : items) {
        if (less(b, c)) {
          EXPECT_TRUE(less(a, c));
        }
      }
    }
  }
  // The fixed seed makes the shuffle repeatable, so a failure shows up again on the next run.
  std::mt19937 rng(7);
  std::shuffle(items.begin(), items.end(), rng);
  EXPECT_NO_THROW(SortedIds(items));
}

// Position 3 is what an id outside the tutorial set gets, and the match is case-sensitive:
// B0001_2_bait_1 gives 2 but b0001_2_bait_1 gives 3. Grade codes are not in rank order: code 1 has
// the top rank 3, while codes 2 and 3 have ranks 1 and 2.
TEST(MyItemSortTest, TutorialPositionsAndGradeRanks) {
  EXPECT_EQ(MyItemdataSetting::GetTutoSupplyItemSort("B0002_2_bait_1"), 0);
  EXPECT_EQ(MyItemdataSetting::GetTutoSupplyItemSort("A0001_3_Gbait_5"), 1);
  EXPECT_EQ(MyItemdataSetting::GetTutoSupplyItemSort("B0001_2_bait_1"), 2);
  EXPECT_EQ(MyItemdataSetting::GetTutoSupplyItemSort("b0001_2_bait_1"), 3);
  EXPECT_EQ(MyItemdataSetting::GradeRank("0"), 0);
  EXPECT_EQ(MyItemdataSetting::GradeRank("2"), 1);
  EXPECT_EQ(MyItemdataSetting::GradeRank("3"), 2);
  EXPECT_EQ(MyItemdataSetting::GradeRank("1"), 3);
}

}  // namespace
