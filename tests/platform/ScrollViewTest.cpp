#include <gtest/gtest.h>

#include <cmath>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/WidgetFixture.h"

using namespace engine;

namespace {

TEST(PanelConstrain, OffsetSignTellsWhichEndWasPulledPast) {
  UIPanel panel;
  panel.SetClipRegion({0, 0}, {200, 100});
  struct Case {
    const char* what;
    Vector2 min, max;
    Vector3 offset;
  };
  const Case cases[] = {
      {"short content inside", {-50, -40}, {50, 40}, {0, 0, 0}},
      {"long content from the clip top down", {-100, -250}, {100, 50}, {0, 0, 0}},
      {"pulled past the end", {-100, -20}, {100, 280}, {0, -30, 0}},
      {"pulled past the start", {-100, -280}, {100, 20}, {0, 30, 0}},
      {"short content below the area", {-10, -90}, {10, -60}, {0, 40, 0}},
      {"too far right", {60, -10}, {120, 10}, {-20, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(panel.CalculateConstrainOffset(c.min, c.max), c.offset) << c.what;
  }
  panel.clipOffset = {0, -200};  // the same long content, scrolled to its end
  EXPECT_EQ(panel.CalculateConstrainOffset({-100, -250}, {100, 50}), (Vector3{0, 0, 0}));
  EXPECT_EQ(panel.finalClipRegion().center, (Vector2{0, -200}));
}

TEST(PanelAlpha, IsClamped) {
  UIPanel panel;
  panel.SetAlpha(0.3f);
  EXPECT_EQ(panel.alpha(), 0.3f);
  panel.SetAlpha(4);
  EXPECT_EQ(panel.alpha(), 1.0f);
}

/// A vertical list: six 200 x 50 rows under a 200 x 100 clip region.
class ScrollViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    view = GameObject::Create("UIPanel (Clipped View)", GameObject::Create("Window Root"));
    panel = view->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->SetClipRegion({0, 0}, {200, 100});
    scroll = view->AddComponent<UIScrollView>();
    scroll->movement = UIScrollView::Movement::Vertical;
    GameObject* holder = GameObject::Create("UIGrid", view);
    auto* grid = holder->AddComponent<UIGrid>();
    grid->cellHeight = 50;
    grid->maxPerLine = 1;
    for (int i = 0; i < 6; ++i) {
      GameObject* row = GameObject::Create("Row" + std::to_string(i), holder);
      row->AddComponent<UISprite>()->SetDimensions(200, 50);
      row->AddComponent<Collider>();
      row->AddComponent<UIDragScrollView>();
    }
    Step();  // the grid lays out: rows span y = 25 .. -275
    scroll->ResetPosition();
  }
  Vector3 Pos() const { return view->transform.localPosition(); }
  /// Where the clip region sits on screen; a scroll never moves it.
  float ClipOnScreen() const { return Pos().y + panel->clipOffset.y; }
  void DragRow(float dy) {
    GameObject* row = view->Child("UIGrid/Row1");
    Input::Press(row, true);
    Input::Drag(row, {0, dy});
    Input::Press(row, false);
    Step();
  }

  GameObject* view = nullptr;
  UIPanel* panel = nullptr;
  UIScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, ResetShowsTheTopOfTheContent) {
  EXPECT_EQ(Pos(), (Vector3{0, 25, 0}));
  EXPECT_EQ(panel->clipOffset, (Vector2{0, -25}));
  EXPECT_EQ(ClipOnScreen(), 0);
  WidgetBounds b = scroll->bounds();
  EXPECT_EQ(b.max.y, panel->finalClipRegion().center.y + 50);  // content top at the clip top

  DragRow(120);
  Runtime::Get().StepFrames(30);
  EXPECT_GT(Pos().y, 100);
  EXPECT_EQ(ClipOnScreen(), 0);
  scroll->ResetPosition();
  EXPECT_NEAR(Pos().y, 25, 1e-3);
  EXPECT_NEAR(panel->clipOffset.y, -25, 1e-3);
  Runtime::Get().StepFrames(30);  // nothing coasts on after a reset
  EXPECT_NEAR(Pos().y, 25, 1e-3);
}

TEST_F(ScrollViewTest, ResetAlsoComesAsAMessage) {
  scroll->MoveRelative({0, 90, 0});
  EXPECT_TRUE(view->SendMessage("ResetPosition"));
  EXPECT_EQ(Pos(), (Vector3{0, 25, 0}));
}

TEST_F(ScrollViewTest, SetDragAmountScrollsToTheEnd) {
  scroll->SetDragAmount(0, 1);
  EXPECT_EQ(Pos(), (Vector3{0, 225, 0}));
  EXPECT_EQ(ClipOnScreen(), 0);
}

TEST_F(ScrollViewTest, DragFinishedSeesTheOvershootThenTheListSpringsBack) {
  std::vector<float> finishedY;
  scroll->onDragFinished = [&] {
    WidgetBounds b = scroll->bounds();
    finishedY.push_back(panel->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y}).y);
  };
  Input::Press(view->Child("UIGrid/Row2"), true);
  Input::Press(view->Child("UIGrid/Row2"), false);  // a tap is no drag
  Step();
  EXPECT_TRUE(finishedY.empty());

  DragRow(250);  // past the end
  ASSERT_EQ(finishedY.size(), 1u);
  EXPECT_LT(finishedY[0], 0);
  Runtime::Get().StepSeconds(3);
  EXPECT_NEAR(Pos().y, 225, 0.5);  // the last row rests on the clip bottom
  EXPECT_NEAR(ClipOnScreen(), 0, 1e-3);

  scroll->ResetPosition();
  DragRow(-60);  // before the start
  ASSERT_EQ(finishedY.size(), 2u);
  EXPECT_GT(finishedY[1], 0);
}

TEST_F(ScrollViewTest, HiddenOrEmptyViewsDoNotReset) {
  scroll->MoveRelative({0, 40, 0});
  view->parent()->SetActive(false);
  scroll->ResetPosition();
  EXPECT_EQ(Pos(), (Vector3{0, 65, 0}));
  view->parent()->SetActive(true);
  DestroyChildren(view->Child("UIGrid"));
  scroll->ResetPosition();
  EXPECT_EQ(Pos(), (Vector3{0, 65, 0}));
}

TEST_F(WidgetTest, SpringPanelArrivesKeepsTheClipRegionAndReportsOnce) {
  GameObject* view = GameObject::Create("UIPanel (Clipped View)");
  auto* panel = view->AddComponent<UIPanel>();
  view->transform.SetLocalPosition({621, 40, 0});
  SpringPanel* sp = SpringPanel::Begin(view, {621, 149.9982f, -0.02493286f}, 8);
  int finished = 0;
  sp->onFinished = [&] { ++finished; };
  const float screenY = view->transform.localPosition().y + panel->clipOffset.y;
  Runtime::Get().StepSeconds(0.1);
  EXPECT_GT(view->transform.localPosition().y, 40);
  EXPECT_LT(view->transform.localPosition().y, 149);
  EXPECT_EQ(finished, 0);
  Runtime::Get().StepSeconds(3);
  EXPECT_EQ(view->transform.localPosition(), (Vector3{621, 149.9982f, -0.02493286f}));
  EXPECT_NEAR(view->transform.localPosition().y + panel->clipOffset.y, screenY, 1e-3);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(sp->enabled());
}

/// A horizontal list of items 120 apart under a 100-wide clip region.
class CenterOnChildTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    view = GameObject::Create("Scroll View");
    view->AddComponent<UIPanel>()->SetClipRegion({0, 0}, {100, 100});
    scroll = view->AddComponent<UIScrollView>();
    items = GameObject::Create("Items", view);
    for (int i = 0; i < 4; ++i) {
      GameObject* item = GameObject::Create("Stage_Item" + std::to_string(i + 1), items);
      item->transform.SetLocalPosition({120.0f * static_cast<float>(i), 30, 0});
      item->AddComponent<UISprite>()->SetDimensions(100, 100);
      item->AddComponent<Collider>();
      item->AddComponent<UIDragScrollView>();
    }
    center = items->AddComponent<UICenterOnChild>();
    center->onCenter = [this](GameObject* o) { centred.push_back(o ? o->name() : "none"); };
  }
  GameObject* view = nullptr;
  GameObject* items = nullptr;
  UIScrollView* scroll = nullptr;
  UICenterOnChild* center = nullptr;
  std::vector<std::string> centred;
};

TEST_F(CenterOnChildTest, SpringsTheNearestItemToTheCentreAlongXOnly) {
  EXPECT_EQ(center->centeredObject()->name(), "Stage_Item1");  // on enable
  Runtime::Get().StepSeconds(1);
  scroll->MoveRelative({-130, 0, 0});  // Stage_Item2 now sits at x = -10
  center->Recenter();
  EXPECT_EQ(centred, (std::vector<std::string>{"Stage_Item2"}));
  Runtime::Get().StepSeconds(2);
  EXPECT_NEAR(items->FindChild("Stage_Item2")->position().x, 0, 0.01);
  EXPECT_EQ(view->transform.localPosition().y, 0);
}

TEST_F(CenterOnChildTest, ShowingTheListAgainRecentresOnTheItemsAsShown) {
  view->SetActive(false);
  scroll->MoveRelative({-130, 0, 0});  // Stage_Item2 now sits at x = -10
  centred.clear();
  view->SetActive(true);  // the on-enable sees its items shown
  EXPECT_EQ(centred, (std::vector<std::string>{"Stage_Item2"}));
}

TEST_F(CenterOnChildTest, AfterADragItAimsWhereTheListCoasts) {
  GameObject* item = items->FindChild("Stage_Item2");
  Input::Press(item, true);
  Input::Drag(item, {-130, 0});
  Input::Press(item, false);
  Step();
  EXPECT_EQ(centred.back(), "Stage_Item3");
  Runtime::Get().StepSeconds(3);
  EXPECT_NEAR(items->FindChild("Stage_Item3")->position().x, 0, 0.01);
}

TEST_F(WidgetTest, CenterOnChildWithoutAScrollViewWarnsAndSwitchesOff) {
  LogCapture log;
  auto* center = GameObject::Create("Loose")->AddComponent<UICenterOnChild>();
  EXPECT_FALSE(center->enabled());
  EXPECT_TRUE(log.Contains("requires UIScrollView on a parent object in order to work"));
}

}  // namespace
