#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/ArrayUtil.h"

namespace {

using Strings = ArrayUtil::Array<std::string>;
using V = std::vector<std::string>;

Strings Of(V items) { return ArrayUtil::Make(std::move(items)); }
bool IsA(const std::string& s) { return s == "a"; }

TEST(ArrayUtil, GrowingAnAbsentArray) {
  Strings none;
  EXPECT_EQ(*ArrayUtil::Add(none, "x"), V{"x"});
  EXPECT_EQ(*ArrayUtil::Add(none, Of({"x", "y"})), (V{"x", "y"}));
  EXPECT_EQ(ArrayUtil::Add(none, none), nullptr);
  EXPECT_EQ(*ArrayUtil::InsertAt(none, 0, "x"), V{"x"});

  Strings source = Of({"a", "b"});
  Strings grown = ArrayUtil::Add(source, "c");
  EXPECT_EQ(*source, (V{"a", "b"}));  // length changes never touch the source
  EXPECT_EQ(*grown, (V{"a", "b", "c"}));
  EXPECT_EQ(*ArrayUtil::InsertAt(source, 2, "z"), (V{"a", "b", "z"}));
  EXPECT_THROW(ArrayUtil::InsertAt(source, 3, "z"), std::out_of_range);
  EXPECT_THROW(ArrayUtil::RemoveAt(source, 2), std::out_of_range);
}

TEST(ArrayUtil, ResizeKeepsTheSameArrayOnlyAtTheSameLength) {
  Strings source = Of({"a", "b", "c"});
  EXPECT_EQ(ArrayUtil::Resize(source, 3), source);
  Strings shorter = ArrayUtil::Resize(source, 2);
  EXPECT_NE(shorter, source);
  EXPECT_EQ(*shorter, (V{"a", "b"}));
  EXPECT_EQ(*ArrayUtil::Resize(source, 4), (V{"a", "b", "c", ""}));
  EXPECT_EQ(ArrayUtil::Resize(Strings{}, 0), nullptr);  // absent counts as length 0
}

TEST(ArrayUtil, RemovingByPredicateRemovesEveryCopy) {
  EXPECT_EQ(*ArrayUtil::RemoveAt<std::string>(Of({"a", "a", "b"}), IsA), V{"b"});
  // Copies apart: each accepted element goes, the others stay.
  EXPECT_EQ(*ArrayUtil::RemoveAt<std::string>(Of({"a", "b", "a", "c"}), IsA), (V{"b", "c"}));
  // The index query still reports a repeated element's first position.
  EXPECT_EQ(ArrayUtil::FindAllIndexOf<std::string>(Of({"a", "b", "a"}), IsA), (std::vector<int>{0, 0}));
}

TEST(ArrayUtil, MovingBlocksStopsAtTheEnds) {
  Strings a = Of({"a", "b", "c", "d"});
  EXPECT_EQ(ArrayUtil::MoveUp(a, std::vector<int>{0, 2}), a);
  EXPECT_EQ(*a, (V{"a", "b", "c", "d"}));
  ArrayUtil::MoveDown(a, std::vector<int>{1, 3});
  EXPECT_EQ(*a, (V{"a", "b", "c", "d"}));
  ArrayUtil::MoveUp(a, std::vector<int>{1, 2});
  EXPECT_EQ(*a, (V{"b", "c", "a", "d"}));
  ArrayUtil::MoveDown(a, std::vector<int>{0, 1});
  EXPECT_EQ(*a, (V{"a", "b", "c", "d"}));
  ArrayUtil::MoveUp(a, std::vector<int>{});
  EXPECT_EQ(*a, (V{"a", "b", "c", "d"}));
  EXPECT_THROW(ArrayUtil::MoveUp(a, std::vector<int>{2, 0}), std::out_of_range);
  EXPECT_EQ(*a, (V{"a", "b", "c", "d"}));  // checked before anything moves

  // By predicate, repeated elements move as a block.
  Strings dup = Of({"x", "a", "a"});
  ArrayUtil::MoveUp<std::string>(dup, IsA);
  EXPECT_EQ(*dup, (V{"a", "a", "x"}));
  ArrayUtil::MoveDown<std::string>(dup, IsA);
  EXPECT_EQ(*dup, (V{"x", "a", "a"}));
}

TEST(ArrayUtil, EqualsComparesPositionByPosition) {
  auto one = std::make_shared<int>(1);
  auto two = std::make_shared<int>(2);
  using Objects = ArrayUtil::Array<std::shared_ptr<int>>;
  Objects a = ArrayUtil::Make<std::shared_ptr<int>>({one, two});
  Objects b = ArrayUtil::Make<std::shared_ptr<int>>({one, two});
  EXPECT_TRUE(ArrayUtil::Equals(a, b));
  EXPECT_FALSE(ArrayUtil::Equals(a, ArrayUtil::Make<std::shared_ptr<int>>({one, std::make_shared<int>(2)})));
  EXPECT_FALSE(ArrayUtil::Equals(a, ArrayUtil::Make<std::shared_ptr<int>>({one})));
  EXPECT_FALSE(ArrayUtil::Equals(a, Objects{}));
  EXPECT_TRUE(ArrayUtil::Equals(Objects{}, Objects{}));
}

TEST(ArrayUtil, QueriesOnAbsentAndPresentArrays) {
  Strings none;
  Strings s = Of({"b", "a", "c", "a"});
  EXPECT_EQ(ArrayUtil::IndexOf(none, "a"), -1);
  EXPECT_EQ(ArrayUtil::FindIndex<std::string>(none, IsA), -1);
  EXPECT_EQ(ArrayUtil::FindLastIndex<std::string>(none, IsA), -1);
  EXPECT_TRUE(ArrayUtil::IsNullOrEmpty(none));
  EXPECT_TRUE(ArrayUtil::IsNullOrEmpty(Of({})));
  EXPECT_EQ(ArrayUtil::IndexOf(s, "a"), 1);
  EXPECT_FALSE(ArrayUtil::Exists(s, "z"));
  EXPECT_EQ(ArrayUtil::FindLastIndex<std::string>(s, IsA), 3);
  EXPECT_EQ(ArrayUtil::CountIf<std::string>(s, IsA), 2);
  EXPECT_EQ(ArrayUtil::Find<std::string>(s, [](const std::string& v) { return v > "b"; }), "c");
  EXPECT_EQ(ArrayUtil::Find<std::string>(s, [](const std::string& v) { return v == "z"; }), std::nullopt);
  EXPECT_EQ(*ArrayUtil::FindAll<std::string>(s, IsA), (V{"a", "a"}));
  EXPECT_EQ(*ArrayUtil::Distinct(s), (V{"b", "a", "c"}));
}

TEST(ArrayUtil, InPlaceOperations) {
  Strings s = Of({"b", "c", "a"});
  ArrayUtil::Sort(s);
  EXPECT_EQ(*s, (V{"a", "b", "c"}));
  ArrayUtil::Sort<std::string>(s, [](const std::string& x, const std::string& y) { return y.compare(x); });
  EXPECT_EQ(*s, (V{"c", "b", "a"}));
  ArrayUtil::Swap(s, 0, 2);
  EXPECT_EQ(*s, (V{"a", "b", "c"}));
  Strings target = Of({"", "", "", "z"});
  ArrayUtil::CopyTo(s, target);
  EXPECT_EQ(*target, (V{"a", "b", "c", "z"}));
  EXPECT_THROW(ArrayUtil::CopyTo(target, s), std::out_of_range);
  ArrayUtil::ForEach<std::string>(s, [](std::string& v) { v += "!"; });
  EXPECT_EQ(*s, (V{"a!", "b!", "c!"}));
  ArrayUtil::Fill(s, "-");
  EXPECT_EQ(*s, (V{"-", "-", "-"}));
}

// A generator that always draws its lowest value: every pick is the position itself.
struct LowestDraw {
  using result_type = unsigned;
  static constexpr unsigned min() { return 0; }
  static constexpr unsigned max() { return 1u << 20; }
  unsigned operator()() { return 0; }
};

TEST(ArrayUtil, ShuffleDrawsFromTheRestOfTheArray) {
  Strings s = Of({"a", "b", "c", "d", "e"});
  LowestDraw lowest;
  ArrayUtil::Shuffle(s, lowest);
  EXPECT_EQ(*s, (V{"a", "b", "c", "d", "e"}));  // never swaps with an earlier position

  std::mt19937 g1(42), g2(42);
  Strings x = Of({"a", "b", "c", "d", "e"});
  Strings y = Of({"a", "b", "c", "d", "e"});
  ArrayUtil::Shuffle(x, g1);
  ArrayUtil::Shuffle(y, g2);
  EXPECT_EQ(*x, *y);  // the seed decides
  ArrayUtil::Sort(x);
  EXPECT_EQ(*x, (V{"a", "b", "c", "d", "e"}));
}

}  // namespace
