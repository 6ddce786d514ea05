/*
 * Checks the exact local positions that UIGrid and UITable give their children, with x growing to
 * the right and y falling below zero as rows go down. GridTest builds a started grid and reads it
 * back by name or by position, while the last two tests make their own holder and call Reposition
 * directly. Whether a layout is due at once or only after Step is part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/UILayout.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetFixture.h"

using namespace engine;

namespace {

class GridTest : public WidgetTest {
 protected:
  /// A started grid of 100 x 80 cells, two per row, with the given rows in child order.
  void Build(const std::vector<std::string>& rows, UIGrid::Sorting sorting = UIGrid::Sorting::None) {
    holder = GameObject::Create("UIGrid");
    grid = holder->AddComponent<UIGrid>();
    grid->sorting = sorting;
    grid->cellWidth = 100;
    grid->cellHeight = 80;
    grid->maxPerLine = 2;
    for (const auto& r : rows) GameObject::Create(r, holder);
    Step();  // starts the grid, which lays out
  }
  /// Row names in layout order: top to bottom, left to right.
  std::vector<std::string> Order() const {
    auto kids = holder->children();
    std::stable_sort(kids.begin(), kids.end(), [](GameObject* a, GameObject* b) {
      Vector3 pa = a->transform.localPosition(), pb = b->transform.localPosition();
      // Higher y comes first and x breaks ties: (0,0), (100,0), (0,-80). Children at the same
      // position stay in child order, since the sort is stable.
      return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    return Names(kids);
  }
  // The child is used without a null check, so the name must exist under the holder.
  Vector3 Pos(const std::string& name) const { return holder->FindChild(name)->transform.localPosition(); }
  GameObject* holder = nullptr;
  UIGrid* grid = nullptr;
};

TEST_F(GridTest, LaysOutInChildOrderOrByOrdinalName) {
  // The blocks a my-info rebuild adds: items, two empty slots, the extend block.
  const std::vector<std::string> rows = {"zzz9", "yy2", "101_B7", "100_A3", "yy2"};
  struct Case {
    UIGrid::Sorting sorting;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {UIGrid::Sorting::None, {"zzz9", "yy2", "101_B7", "100_A3", "yy2"}},
      {UIGrid::Sorting::Alphabetic, {"100_A3", "101_B7", "yy2", "yy2", "zzz9"}},
  };
  for (const Case& c : cases) {
    // Build makes another holder on each pass, so the previous case's objects are cleared first.
    Clean();
    Build(rows, c.sorting);
    EXPECT_EQ(Names(grid->GetChildList()), c.order);
    EXPECT_EQ(Order(), c.order);
  }
  // Cells: two per row, left to right, rows downwards.
  EXPECT_EQ(Pos("100_A3"), (Vector3{0, 0, 0}));
  EXPECT_EQ(Pos("101_B7"), (Vector3{100, 0, 0}));
  // These positions are from the last case, the alphabetic one: zzz9 has index 4, so it is in row
  // 2, column 0, and y is -2 * 80.
  EXPECT_EQ(Pos("zzz9"), (Vector3{0, -160, 0}));
}

TEST_F(GridTest, OrdinalOrderIsByteOrderNotCaseFolded) {
  Build({"b", "B", "_a", "a1", "A2"}, UIGrid::Sorting::Alphabetic);
  // In ASCII the capitals come before the underscore, and the underscore before the small letters.
  EXPECT_EQ(Names(grid->GetChildList()), (std::vector<std::string>{"A2", "B", "_a", "a1", "b"}));
}

TEST_F(GridTest, ADestroyedRowTakesNoPartInTheSameFrameLayout) {
  Build({"100_a", "101_b", "102_c"});
  Destroy(holder->FindChild("100_a"));
  grid->Reposition();  // same frame, before the row is freed
  EXPECT_EQ(Order(), (std::vector<std::string>{"101_b", "102_c"}));
  EXPECT_EQ(Pos("101_b"), (Vector3{0, 0, 0}));
  EXPECT_EQ(Pos("102_c"), (Vector3{100, 0, 0}));
}

TEST_F(GridTest, RepositionNowWaitsForTheNextUpdate) {
  Build({"a", "b"});
  GameObject::Create("c", holder)->transform.SetLocalPosition({7, 7, 0});
  grid->repositionNow = true;
  EXPECT_EQ(Pos("c"), (Vector3{7, 7, 0}));
  Step();
  EXPECT_FALSE(grid->repositionNow);
  // c has index 2 with two cells per row, so it starts the second row at -80.
  EXPECT_EQ(Pos("c"), (Vector3{0, -80, 0}));
}

TEST_F(GridTest, HidingAndShowingTheGridLaysItOutAgain) {
  Build({"a", "b"});
  Destroy(holder->FindChild("a"));
  GameObject::Create("c", holder)->transform.SetLocalPosition({5, 5, -500});
  // No frame runs in this test after Build, so the new positions can only come from hiding and
  // showing the holder.
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_EQ(Pos("b"), (Vector3{0, 0, 0}));
  EXPECT_EQ(Pos("c"), (Vector3{100, 0, -500}));  // depth kept
}

TEST_F(GridTest, HiddenRowsTakePartUnlessTheGridHidesThem) {
  Build({"a", "b", "c"});
  holder->FindChild("b")->SetActive(false);
  grid->Reposition();
  // The hidden b still holds the second cell, which pushes c to the next row; with hideInactive
  // set, c moves up into b's cell.
  EXPECT_EQ(Pos("c"), (Vector3{0, -80, 0}));
  grid->hideInactive = true;
  grid->Reposition();
  EXPECT_EQ(Pos("c"), (Vector3{100, 0, 0}));
}

TEST_F(WidgetTest, VerticalGridFillsColumnsFirst) {
  GameObject* holder = GameObject::Create("Grid");
  auto* grid = holder->AddComponent<UIGrid>();
  grid->arrangement = UIGrid::Arrangement::Vertical;
  grid->cellWidth = 50;
  grid->cellHeight = 20;
  grid->maxPerLine = 2;
  for (const char* n : {"a", "b", "c"}) GameObject::Create(n, holder);
  grid->Reposition();
  EXPECT_EQ(holder->FindChild("b")->transform.localPosition(), (Vector3{0, -20, 0}));
  // For a vertical grid maxPerLine is the height of a column: a and b fill the first, and c starts
  // the next at x = 50.
  EXPECT_EQ(holder->FindChild("c")->transform.localPosition(), (Vector3{50, 0, 0}));
}

TEST_F(WidgetTest, TableSizesCellsByTheirWidgetsWithPadding) {
  GameObject* holder = GameObject::Create("FriendOffset");
  auto* table = holder->AddComponent<UITable>();
  table->columns = 2;
  table->padding = {5, 2};
  // Widgets are centred on their objects: a 40 x 20 child spans -20..20, -10..10.
  auto add = [&](const char* name, int w, int h) {
    auto* s = GameObject::Create(name, holder)->AddComponent<UISprite>();
    s->SetDimensions(w, h);
  };
  add("a", 40, 20);
  add("b", 60, 30);
  add("c", 50, 10);
  add("d", 10, 10);
  table->Reposition();
  auto pos = [&](const char* n) { return holder->FindChild(n)->transform.localPosition(); };
  // Column widths 50 and 60, row heights 30 and 10.
  EXPECT_EQ(pos("a"), (Vector3{25, -12, 0}));
  // Column 0 takes 5 + 50 + 5 = 60, then come b's left padding of 5 and half its width, 30. Its y
  // is the top padding 2 plus half of 30.
  EXPECT_EQ(pos("b"), (Vector3{60 + 5 + 30, -17, 0}));
  // The first row takes 30 + 4 with its padding, then 2 more and half of c's height: -41 in all.
  EXPECT_EQ(pos("c"), (Vector3{30, -(30 + 4) - 2 - 5, 0}));
  EXPECT_EQ(pos("d"), (Vector3{60 + 5 + 5, -(30 + 4) - 2 - 5, 0}));

  Destroy(holder->FindChild("a"));
  table->Reposition();
  // With a gone, b moves to column 0, where x is 5 + 30.
  EXPECT_EQ(pos("b"), (Vector3{35, -17, 0}));
}

}  // namespace
