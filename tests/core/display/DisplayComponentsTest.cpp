/*
 * Runs small display components inside a test engine and checks what they do to sprites, labels,
 * active flags and transforms. A test builds the objects a component expects, adds the component,
 * steps the engine and reads the result back. Much of the input and output goes through the single
 * SharedObject2 instance, so the fixture clears the fields used here after each test. Fakes stand
 * in for the app, the game data and the device, while clicks, drags and random draws are scripted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/display/AlarmPause.h"
#include "core/display/ClickMyInfo.h"
#include "core/display/DelayComponentActive.h"
#include "core/display/DeviceCover.h"
#include "core/display/DragLuncherFish.h"
#include "core/display/EventComponentActive.h"
#include "core/display/EventIosMask.h"
#include "core/display/IosMask.h"
#include "core/display/ResetCameraRect.h"
#include "core/display/SceneLog.h"
#include "core/display/ScrollViewResetPosition.h"
#include "core/display/ShowLodingTip.h"
#include "core/state/SharedObject2.h"
#include "core/util/SceneObject_Extension.h"
#include "core/widgets/SpriteFrames.h"
#include "core/widgets/UISpriteAnimationEx.h"
#include "platform/Device.h"
#include "platform/GUI.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"
#include "support/EngineTest.h"
#include "support/fakes/FakeApp.h"
#include "support/fakes/FakeGameData.h"

using coretest::Frames;
using engine::GameObject;

namespace {

class DisplayComponents : public testenv::EngineTest {
 protected:
  // The subsystems are reset on the way in as well as on the way out, so a test starts without
  // fakes that an earlier one installed. The engine's own setup has to run first.
  void SetUp() override {
    EngineTest::SetUp();
    Subsystems::Reset();
  }
  void TearDown() override {
    // SharedObject2 outlives the test engine, so what a test writes there has to be undone by
    // hand. A new test that sets another field must add it to this list, or later tests will see
    // the leftover.
    SharedObject2* so = SharedObject2::GetInstance();
    so->g_AppleReqYN.clear();
    so->g_AlarmCollection = 0;
    so->g_AlarmAquaFish.clear();
    so->g_AlarmAquaGold.clear();
    so->NextScene.clear();
    so->m_LoadingTipIndex.clear();
    Subsystems::Reset();
    engine::GUI::Reset();
    EngineTest::TearDown();
  }
  /// A four-frame animation ("a1" to "a4") at 10 frames a second.
  static engine::UISprite* Animated() {
    // The sprite starts with an empty name, so the names seen later come from the animation, which
    // picks its frames by the prefix "a".
    engine::UISprite* sprite =
        coretest::AtlasSprite({{"a1", 1, 1}, {"a2", 1, 1}, {"a3", 1, 1}, {"a4", 1, 1}}, "");
    sprite->gameObject()->AddComponent<UISpriteAnimationEx>()->mPrefix = "a";
    return sprite;
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(DisplayComponents, DelayedAnimationPausesOnItsFirstSprite) {
  engine::UISprite* sprite = Animated();
  sprite->gameObject()->AddComponent<DelayComponentActive>()->DelayTime = 2;
  Step();
  // Frames of 0.15 s: one animation frame each. The last sprite stays one frame, then the first
  // shows for the two-second pause, then the animation runs again.
  EXPECT_EQ(Frames(sprite, 3, 0.15f), (Names{"a2", "a3", "a4"}));
  EXPECT_EQ(Frames(sprite, 1, 0.15f), (Names{"a1"}));
  EXPECT_FALSE(sprite->GetComponent<UISpriteAnimationEx>()->enabled());
  EXPECT_EQ(Frames(sprite, 12, 0.15f), Names(12, "a1"));  // 1.95 s into the pause
  // The pause has lasted 13 frames of 0.15 s, which is 1.95 s. The first frame here brings it to
  // 2.10 s and so past the two seconds; a1 is then seen once more before the animation moves on to
  // a2.
  EXPECT_EQ(Frames(sprite, 5, 0.15f), (Names{"a1", "a1", "a2", "a3", "a4"}));
}

TEST_F(DisplayComponents, EventAnimationRunsOnceUntilReset) {
  engine::UISprite* sprite = Animated();
  auto* once = sprite->gameObject()->AddComponent<EventComponentActive>();
  Step();
  EXPECT_EQ(Frames(sprite, 2, 0.15f), (Names{"a2", "a3"}));
  once->Reset();  // while it plays: nothing
  // After a4 the sprite stays put instead of wrapping to a1, and bWait tells that the run is over.
  // The Reset above came too early to count, so it neither restarts the run nor is remembered for
  // later.
  EXPECT_EQ(Frames(sprite, 4, 0.15f), (Names{"a4", "a4", "a4", "a4"}));
  EXPECT_TRUE(once->bWait);
  once->Reset();
  EXPECT_EQ(sprite->spriteName, "a1");
  EXPECT_FALSE(once->bWait);
  EXPECT_EQ(Frames(sprite, 1, 0.15f), (Names{"a1"}));  // the animation wraps from its last index
  EXPECT_EQ(Frames(sprite, 1, 0.15f), (Names{"a2"}));
}

TEST_F(DisplayComponents, MasksFollowThePlatformAndTheStoreReviewSwitch) {
  for (const char* review : {"N", "Y"}) {
    SCOPED_TRACE(review);
    SharedObject2::GetInstance()->g_AppleReqYN = review;
    GameObject* mask = GameObject::Create("Mask");
    // The mask starts in the opposite state to the one expected below: active for "N", inactive
    // for "Y". The check can therefore pass only if the component really switches it.
    mask->SetActive(std::string(review) == "N");
    GameObject::Create("WithMask")->AddComponent<IosMask>()->mask = mask;
    GameObject::Create("NoMask")->AddComponent<IosMask>();  // nothing to switch
    GameObject* event = GameObject::Create("Event");
    event->AddComponent<EventIosMask>();
    Step();
    EXPECT_EQ(mask->activeSelf(), std::string(review) == "Y");
    EXPECT_EQ(event->activeSelf(), std::string(review) == "N");
  }

  for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer,
                        engine::RuntimePlatform::WindowsPlayer}) {
    auto device = std::make_shared<engine::FakeDevice>();
    device->platform = platform;
    engine::Services::SetDevice(device);
    // The cover is handed no references to its panels, so their names and their place below it
    // matter. Both start active, and the component has to turn one of them off; any platform here
    // other than the iPhone gets the Android panel.
    GameObject* cover = GameObject::Create("Cover");
    GameObject* android = GameObject::Create("Panel_Android", cover);
    GameObject* ios = GameObject::Create("Panel_iOS", cover);
    cover->AddComponent<DeviceCover>();
    Step();
    const bool iPhone = platform == engine::RuntimePlatform::IPhonePlayer;
    EXPECT_EQ(android->activeSelf(), !iPhone);
    EXPECT_EQ(ios->activeSelf(), iPhone);
  }
}

TEST_F(DisplayComponents, SceneLogKeepsTheLastTenLines) {
  auto* log = GameObject::Create("Log")->AddComponent<SceneLog>();
  log->AddLog("hidden");
  EXPECT_EQ(log->count, 0);
  log->show = true;
  // Lines are numbered from 0 as they are added, so twelve calls give "0 line" to "11 line". With
  // ten kept, the first two drop out and index i holds number i + 2. The line added while the log
  // was hidden used up no number.
  for (int i = 0; i < 12; ++i) log->AddLog("line");
  for (int i = 0; i < SceneLog::kLines; ++i)
    EXPECT_EQ(log->logs[static_cast<size_t>(i)], std::to_string(i + 2) + " line");

  // An unusual colour is set first so that a component that draws in its own colour and forgets to
  // put the old one back is noticed below.
  engine::GUI::SetColor(engine::Color{0.5f, 0.5f, 0.5f, 1});
  Step();
  const auto calls = engine::GUI::calls();
  ASSERT_EQ(calls.size(), static_cast<size_t>(SceneLog::kLines));
  EXPECT_EQ(calls.front().text, "2 line");
  EXPECT_EQ(calls.back().text, "11 line");
  EXPECT_EQ(calls[0].color, (engine::Color{1, 0, 1, 1}));
  EXPECT_LT(calls[0].rect.y, calls[1].rect.y);
  EXPECT_EQ(engine::GUI::color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));  // restored
}

TEST_F(DisplayComponents, ScrollResetOnTheFirstFrameTheListIsShown) {
  GameObject* list = GameObject::Create("List");
  list->AddComponent<engine::UIPanel>()->SetClipRegion({0, 0}, {100, 100});
  list->AddComponent<engine::UIScrollView>();
  auto* row = GameObject::Create("Row", list)->AddComponent<engine::UISprite>();
  // The row is 300 wide in a clip region of 100, so the content overflows the view.
  row->SetDimensions(300, 100);
  auto* reset = list->AddComponent<ScrollViewResetPosition>();
  list->SetActive(false);
  Step(3);
  // While the list is inactive the reset stays pending, which isRun being true stands for. It is
  // used up in the first step after the list is shown.
  EXPECT_TRUE(reset->isRun);
  list->SetActive(true);
  list->transform.SetLocalPosition({40, 0, 0});
  Step();
  EXPECT_FALSE(reset->isRun);
  const engine::Vector3 afterReset = list->transform.localPosition();
  EXPECT_NE(afterReset, (engine::Vector3{40, 0, 0}));
  list->transform.SetLocalPosition({40, 0, 0});
  Step(2);
  EXPECT_EQ(list->transform.localPosition(), (engine::Vector3{40, 0, 0}));  // never again
}

TEST_F(DisplayComponents, CameraRectFollowsTheScreensAspect) {
  engine::Screen::SetResolution(1920, 1080, false);
  GameObject* camera = GameObject::Create("Camera");
  camera->AddComponent<ResetCameraRect>();
  Step();
  EXPECT_NEAR(camera->transform.localScale().x, 1.0666667f, 1e-6);
  // The height factor has to stay exactly 1, so it is compared without a tolerance; the width
  // factor is a rounded quotient and needs one.
  EXPECT_EQ(camera->transform.localScale().y, 1);
}

TEST_F(DisplayComponents, ClickHandlers) {
  auto& app = testenv::InstallFake<testenv::FakeApp>();
  std::vector<bool> moves;
  app.moveLoadingScene = [&](bool loading) { moves.push_back(loading); };
  engine::Runtime::Get().Step(1.0f);

  GameObject* myInfo = GameObject::Create("MyInfoBtn");
  myInfo->AddComponent<engine::Collider>();
  myInfo->AddComponent<ClickMyInfo>();
  engine::Input::Click(myInfo);
  Step();
  EXPECT_EQ(SharedObject2::GetInstance()->NextScene, "Scene_Myinfo_RE");
  // Comparing the whole vector checks the number of calls too: one click must ask for one scene
  // move, with the loading flag false.
  EXPECT_EQ(moves, std::vector<bool>{false});

  // The loop hangs each object below the one before, which builds the chain UI Root (2D),
  // Camera_ui, Anchor_Right, Panel_pause, Panel_Alarm_Pause. AlarmPause gets no references, so
  // these names are what leads it to the alarm icons.
  GameObject* panel = GameObject::Create("UI Root (2D)");
  for (const char* n : {"Camera_ui", "Anchor_Right", "Panel_pause", "Panel_Alarm_Pause"})
    panel = GameObject::Create(n, panel);
  GameObject* collection = GameObject::Create("Alarm_Collection_pause", panel);
  GameObject* fish = GameObject::Create("Alarm_Aqua_Fish_pause", panel);
  GameObject* gold = GameObject::Create("Alarm_Aqua_Gold_pause", panel);
  SharedObject2* so = SharedObject2::GetInstance();
  // The collection alarm is a number and the two aquarium alarms are "Y" or "N" texts. Here 2 and
  // "Y" show their icons and "N" hides its own.
  so->g_AlarmCollection = 2;
  so->g_AlarmAquaFish = "N";
  so->g_AlarmAquaGold = "Y";
  GameObject* pause = GameObject::Create("PauseBtn");
  pause->AddComponent<engine::Collider>();
  pause->AddComponent<AlarmPause>();
  engine::Input::Click(pause);
  Step();
  EXPECT_TRUE(collection->activeSelf());
  EXPECT_FALSE(fish->activeSelf());
  EXPECT_TRUE(gold->activeSelf());
}

TEST_F(DisplayComponents, LoadingTipDrawnFromOneUpToTheCount) {
  auto& data = testenv::InstallFake<testenv::FakeGameData>();
  data.loadingTipCount = [] { return 5; };
  data.loadingTip = [](const std::string& i) { return i == "3" ? "Tip three" : ""; };
  auto* label = GameObject::Create("TipLabel")->AddComponent<engine::UILabel>();
  // Scripting the draw makes the result certain: 3 is within 1 to 5, is stored as the text "3",
  // and that text is the key the tip is looked up by.
  engine::Random::Script({3});
  GameObject::Create("Tip")->AddComponent<ShowLodingTip>()->m_LoadingTipPenal = label->gameObject();
  Step();
  EXPECT_EQ(SharedObject2::GetInstance()->m_LoadingTipIndex, "3");
  EXPECT_EQ(label->text, "Tip three");

  // Without tips the index is 1 and the label empty.
  data.loadingTipCount = [] { return 0; };
  GameObject::Create("Tip2")->AddComponent<ShowLodingTip>()->m_LoadingTipPenal = label->gameObject();
  Step();
  EXPECT_EQ(SharedObject2::GetInstance()->m_LoadingTipIndex, "1");
  // Both tip components write to the same label, so an empty text also proves that "Tip three" was
  // overwritten.
  EXPECT_EQ(label->text, "");
}

TEST_F(DisplayComponents, LauncherFishTurnsWithTheDrag) {
  GameObject* holder = GameObject::Create("FishHolder");
  holder->AddComponent<engine::Collider>();
  auto* drag = holder->AddComponent<DragLuncherFish>();
  drag->m_FishOriRotY = 30;
  Step();
  GameObject* fish = GameObject::Create("fish");
  drag->SetFish(fish);
  EXPECT_NEAR(fish->transform.localEulerAngles().y, 30, 1e-3);

  engine::Input::Click(holder);
  Step();
  EXPECT_TRUE(drag->m_Clicked);
  engine::Input::Drag(holder, {10, 0});
  Step();
  EXPECT_TRUE(drag->m_DragObj);
  // Ten units to the right turn the fish by -10 degrees, read back as 360 - 10 = 350. The starting
  // angle of 30 no longer counts, or the result would be 20.
  EXPECT_NEAR(fish->transform.localEulerAngles().y, 350, 1e-3);  // -10 degrees
  engine::Input::Click(holder);                                  // a click that ends a drag flips nothing
  Step();
  EXPECT_TRUE(drag->m_Clicked);
  engine::Input::PointerUp(0, {0, 0});
  Step();
  EXPECT_FALSE(drag->m_DragObj);
  drag->SetClickedFlage();
  EXPECT_FALSE(drag->m_Clicked);
}

TEST_F(DisplayComponents, SubtreeVisitorsGoParentFirst) {
  GameObject* root = GameObject::Create("R");
  GameObject* a = GameObject::Create("A", root);
  GameObject::Create("A1", a);
  GameObject::Create("B", root);
  std::string order;
  // The visitor appends names as it goes, so the text records the order: A's child A1 comes before
  // A's sibling B.
  SceneObject_Extension::DoRecursively(root, [&](GameObject* o) { order += o->name() + " "; });
  EXPECT_EQ(order, "R A A1 B ");
}
