/*
 * Checks which rows of a scrolled list stay active and when that is worked out again. Rows are
 * created under a grid of the open my-info screen, the clip centre of the list's panel is moved,
 * and the culling component is called directly or run by a frame step. The component remembers the
 * last whole centre it read, so a test that goes through a frame must move the centre to another
 * whole number to get a new pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/Subsystems.h"
#include "inventory/MyInfoFixture.h"
#include "inventory/tabs/cMyChildOptimize.h"
#include "platform/Runtime.h"
#include "platform/UIScrollView.h"

namespace {

using engine::GameObject;

// Ten rows 80 apart from 0 down to -720 in a list of the my-info screen, culled around the list
// panel's clip centre.
class ListCulling : public invtest::MyInfoTest {
 protected:
  void SetUp() override {
    MyInfoTest::SetUp();
    ASSERT_TRUE(Open());
    culling = At("UI/Camera/Anchor/Panel_List")->GetComponent<cMyChildOptimize>();
    ASSERT_NE(culling, nullptr);
  }
  static GameObject* Rows(const char* grid, int n) {
    GameObject* g = At(grid);
    for (int i = 0; i < n; ++i)
      GameObject::Create("row" + std::to_string(i), g)->transform.SetLocalPosition({0, -80.0f * i, 0});
    return g;
  }
  // The centre is the base centre plus the offset, so the offset is what is missing: were the base
  // -100, a centre of -300 would need -200.
  static void Centre(const char* list, float y) {
    auto* panel = At(list)->GetComponent<engine::UIPanel>();
    panel->clipOffset.y = y - panel->baseClipRegion.center.y;
  }
  /// The positions of the shown rows.
  static std::vector<int> ShownRows(GameObject& grid) {
    // Rows are collected in child order, top to bottom, as the expected lists are written.
    std::vector<int> shown;
    for (GameObject* row : grid.children())
      if (row->activeSelf()) shown.push_back(static_cast<int>(row->transform.localPosition().y));
    return shown;
  }
  static void ShowAll(GameObject& grid) {
    for (GameObject* row : grid.children()) row->SetActive(true);
  }
  cMyChildOptimize* culling = nullptr;
};

constexpr const char* kEquipList = "UI/Camera/Anchor/Panel_List/EquipPanel";
constexpr const char* kEquipGrid = "UI/Camera/Anchor/Panel_List/EquipPanel/UIGrid";

TEST_F(ListCulling, RowsNearTheWindowStayShownWithTheFirstAndTheLast) {
  GameObject* grid = Rows(kEquipGrid, 10);
  struct Case {
    float centre;
    std::vector<int> shown;
  };
  // Between the first and the last row, a row is shown when its y lies strictly between centre -
  // 400 and centre + 80. For -240 that is -640 to -160, so the rows exactly on -640 and -160 are
  // hidden. The last two centres have no row in the window.
  const Case cases[] = {
      {0, {0, -80, -160, -240, -320, -720}},                  // -400 lies on the window's lower bound
      {-300, {0, -240, -320, -400, -480, -560, -640, -720}},  // -220 above, -700 below
      {-240, {0, -240, -320, -400, -480, -560, -720}},        // -160 on the upper bound
      {-2000, {0, -720}},
      {500, {0, -720}},
  };
  for (const Case& c : cases) {
    // Without this, a row hidden by the previous case could pass for one hidden now.
    ShowAll(*grid);
    Centre(kEquipList, c.centre);
    culling->Optimize(*grid);
    EXPECT_EQ(ShownRows(*grid), c.shown) << c.centre;
  }
}

TEST_F(ListCulling, EachFrameRerunsOnlyWhenTheWholeCentreMoves) {
  GameObject* grid = Rows(kEquipGrid, 10);
  // Row 7 lies at -560, outside the window for every centre used here, and is not the last row.
  // Switched on before each step, it ends up hidden only if a pass ran.
  GameObject* far = grid->GetChild(7);
  struct Scroll {
    float centre;
    bool culled;
  };
  // The centre is cut toward zero. 3.2 and 3.9 both give 3, so the second frame does nothing; 4.1
  // gives 4 and runs; -0.5 gives 0 and runs, and 0.5 is still 0.
  for (const Scroll& s : {Scroll{3.2f, true}, Scroll{3.9f, false}, Scroll{4.1f, true}, Scroll{4.9f, false},
                          Scroll{-0.5f, true}, Scroll{0.5f, false}}) {
    far->SetActive(true);
    Centre(kEquipList, s.centre);
    Step();
    EXPECT_EQ(!far->activeSelf(), s.culled) << s.centre;
    EXPECT_EQ(culling->NewHeight, static_cast<int>(s.centre)) << s.centre;
    EXPECT_EQ(culling->oldHeight, culling->NewHeight) << s.centre;
  }
}

TEST_F(ListCulling, TheOpenListIsTheOneItsTabMarksAndNoneOnTheOtherTabs) {
  GameObject* equip = Rows(kEquipGrid, 10);
  GameObject* use = Rows("UI/Camera/Anchor/Panel_List/UsePanel/UIGrid2", 10);
  GameObject* cos = Rows("UI/Camera/Anchor/Panel_List/CosPanel/UIGrid3", 10);
  struct Case {
    int tab;
    GameObject* culled;  ///< null: no list is culled
  };
  // Raised before each step, so the five cases use 2 to 6 and none repeats a centre that would
  // skip the pass.
  float centre = 1;
  for (const Case& c : {Case{3, use}, Case{1, cos}, Case{0, equip}, Case{2, nullptr}, Case{4, nullptr}}) {
    so().m_MyRoomClickMenuIndex = c.tab;
    Subsystems::Get<IMyInfoScreen>().ResetItemTap();
    for (GameObject* g : {equip, use, cos}) ShowAll(*g);
    centre += 1;  // a new whole centre on every list
    for (const char* list :
         {kEquipList, "UI/Camera/Anchor/Panel_List/UsePanel", "UI/Camera/Anchor/Panel_List/CosPanel"})
      Centre(list, centre);
    Step();
    // Fewer than ten shown rows means the grid was culled. That must hold for the case's grid
    // alone, and for none when it is null.
    for (GameObject* g : {equip, use, cos})
      EXPECT_EQ(ShownRows(*g).size() < 10u, g == c.culled) << "tab " << c.tab << ", grid " << g->name();
  }
  // An empty open list is not culled and keeps the last position read.
  so().m_MyRoomClickMenuIndex = 0;
  Subsystems::Get<IMyInfoScreen>().ResetItemTap();
  engine::DestroyChildren(equip);
  // 40 differs from every centre used before, so an unchanged value shows that the centre was not
  // taken over.
  const int before = culling->NewHeight;
  Centre(kEquipList, 40);
  Step();
  EXPECT_EQ(culling->NewHeight, before);
}

}  // namespace
