#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UIScrollView.h"
#include "shop/list/ShopChildOptimize.h"
#include "support/ClientTest.h"

namespace {

using engine::GameObject;

// A grid of blocks 100 apart from 0 down, under a clipping panel whose centre the test moves.
class ShopRowWindow : public testenv::ClientTest {
 protected:
  GameObject* Grid(int n) {
    GameObject* view = GameObject::Create("view");
    panel = view->AddComponent<engine::UIPanel>();
    GameObject* grid = GameObject::Create("grid", view);
    window = grid->AddComponent<ShopChildOptimize>();
    for (int i = 0; i < n; ++i)
      GameObject::Create("b" + std::to_string(i), grid)->transform.SetLocalPosition({0, -100.0f * i, 0});
    return grid;
  }
  void Centre(float y) { panel->clipOffset.y = y - panel->baseClipRegion.center.y; }
  static std::vector<int> Shown(const GameObject& grid) {
    std::vector<int> shown;
    for (const GameObject* b : grid.children())
      if (b->activeSelf()) shown.push_back(static_cast<int>(-b->transform.localPosition().y / 100));
    return shown;
  }
  engine::UIPanel* panel = nullptr;
  ShopChildOptimize* window = nullptr;
};

TEST_F(ShopRowWindow, BlocksStrictlyInsideTheWindowStayShownAndTheEndsAreNeverSwitched) {
  GameObject* grid = Grid(10);
  struct Case {
    float centre;
    std::vector<int> shown;
  };
  const Case cases[] = {
      // The window is (centre - 500, centre + 230): both bounds are out.
      {-270, {0, 1, 2, 3, 4, 5, 6, 7, 9}},  // -500 is on the upper bound, -770 on the lower
      {-230, {0, 1, 2, 3, 4, 5, 6, 7, 9}},  // -730 out, 0 is an end
      {-400, {0, 2, 3, 4, 5, 6, 7, 8, 9}},  // -170 in, -100 on the bound
      {-2000, {0, 9}},
      {1000, {0, 9}},
  };
  for (const Case& c : cases) {
    for (GameObject* b : grid->children()) b->SetActive(true);
    Centre(c.centre);
    window->Update();
    EXPECT_EQ(Shown(*grid), c.shown) << c.centre;
  }
}

TEST_F(ShopRowWindow, OneOrTwoBlocksAreNeverSwitchedAndTheEndsKeepTheirState) {
  for (int n : {1, 2}) {
    GameObject* grid = Grid(n);
    Centre(5000);
    window->Update();
    EXPECT_EQ(Shown(*grid).size(), static_cast<std::size_t>(n)) << n;
  }
  GameObject* grid = Grid(10);
  grid->GetChild(0)->SetActive(false);
  Centre(-400);
  window->Update();
  EXPECT_FALSE(grid->GetChild(0)->activeSelf()) << "the first block is left as it was";
  EXPECT_TRUE(grid->GetChild(9)->activeSelf());
  // An empty grid is left alone.
  GameObject* empty = Grid(0);
  window->Update();
  EXPECT_EQ(empty->childCount(), 0);
}

}  // namespace
