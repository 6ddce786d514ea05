/*
 * Runs UI widgets in a small scene and checks what they show: sprite animations, a turning sky,
 * lists that centre on a child, a navigation button, a screen fade and labels that hide
 * themselves. Tests build their objects, then either step the engine by fixed frame times or call
 * the widget directly, and read back sprite names, spring targets or recorded GUI calls.
 * Animations build their frame list on the first step, so those tests step once before they
 * measure. Time scale, skybox, GUI calls and the previous scene's name are shared by the whole
 * process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/SharedObject2.h"
#include "core/widgets/ChangeBtnImg.h"
#include "core/widgets/SkyboxPanner.h"
#include "core/widgets/SpriteFrames.h"
#include "core/widgets/UIAnimationSprite.h"
#include "core/widgets/UICenterOnChildEx.h"
#include "core/widgets/UICritical.h"
#include "core/widgets/UIDamage.h"
#include "core/widgets/UISpriteAnimationEx.h"
#include "core/widgets/cFade.h"
#include "platform/GUI.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/Time.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"
#include "support/EngineTest.h"

using coretest::Frames;
using engine::GameObject;

namespace {

class WidgetExtensions : public testenv::EngineTest {
 protected:
  // These settings live outside the test's own objects, so they have to be put back by hand. A
  // time scale left at 0, for example, would make the animations of the next test stand still.
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    engine::RenderSettings::SetSkybox(nullptr);
    engine::GUI::Reset();
    SharedObject2::GetInstance()->m_BeforScene.clear();
    EngineTest::TearDown();
  }

  /// A sprite on an atlas holding "run_01" to "run_04" (listed out of order, each a different
  /// width) and "idle".
  static engine::UISprite* Sprite() {
    // The mixed order exposes a frame list that was not sorted by name, the widths tell which
    // frame the sprite was resized to, and "idle" lacks the "run_" prefix, so it shows that no
    // frame has been set yet.
    return coretest::AtlasSprite(
        {{"run_03", 30, 10}, {"idle", 5, 5}, {"run_01", 10, 10}, {"run_04", 40, 10}, {"run_02", 20, 10}},
        "idle");
  }
  template <class Anim>
  static Anim* Animate(engine::UISprite* sprite, int fps, const char* prefix = "run_") {
    // Rate and prefix are set straight after the component is added, before the first step builds
    // the frame list from the prefix.
    auto* anim = sprite->gameObject()->AddComponent<Anim>();
    anim->mFPS = fps;
    anim->mPrefix = prefix;
    return anim;
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(WidgetExtensions, SpriteAnimationsStepOneFramePerEngineFrame) {
  for (bool ex : {false, true}) {
    SCOPED_TRACE(ex ? "UISpriteAnimationEx" : "UIAnimationSprite");
    engine::UISprite* sprite = Sprite();
    // Both classes run through their common base, so one body checks them. The casts give the two
    // branches of the conditional the same type.
    SpriteFrameAnimation* anim =
        ex ? static_cast<SpriteFrameAnimation*>(Animate<UISpriteAnimationEx>(sprite, 30))
           : static_cast<SpriteFrameAnimation*>(Animate<UIAnimationSprite>(sprite, 30));
    Step();  // starts: the frame list is built in name order
    EXPECT_EQ(anim->spriteNames(), (Names{"run_01", "run_02", "run_03", "run_04"}));
    EXPECT_EQ(anim->frames(), 4);
    // 0.1 s frames at 30 frames a second: one frame each, never three.
    EXPECT_EQ(Frames(sprite, 5, 0.1f), (Names{"run_02", "run_03", "run_04", "run_01", "run_02"}));
    EXPECT_EQ(sprite->width, 20);  // resized to the frame's own size

    // The remainder carries over: at 4 frames a second, 0.2 s frames advance on all but the first.
    anim->mFPS = 4;
    // Drops the time left from the run before, so that the count starts at zero. A frame now lasts
    // 0.25 s: 0.2 is too short, 0.4 advances and leaves 0.15, 0.35 advances and leaves 0.10, 0.30
    // advances and leaves 0.05.
    anim->mDelta = 0;
    EXPECT_EQ(Frames(sprite, 4, 0.2f), (Names{"run_02", "run_03", "run_04", "run_01"}));

    // Game time stopped: the animation stands still.
    engine::Time::SetTimeScale(0);
    // Step still gets 0.5 s a frame, but the time scale of 0 turns that into no game time.
    EXPECT_EQ(Frames(sprite, 3, 0.5f), (Names{"run_01", "run_01", "run_01"}));
    engine::Time::SetTimeScale(1);
  }
}

// Three separate reasons to stand still: a list with a single frame, a rate of 0, and a sprite
// without an atlas, whose list stays empty.
TEST_F(WidgetExtensions, SpriteAnimationsThatNeverMove) {
  engine::UISprite* single = Sprite();
  // The prefix is a whole sprite name and matches one entry. With nothing to advance to, the
  // sprite is not even switched to that frame and keeps "idle".
  Animate<UIAnimationSprite>(single, 30, "run_04");
  engine::UISprite* still = Sprite();
  Animate<UISpriteAnimationEx>(still, 0);
  engine::UISprite* bare = GameObject::Create("NoAtlas")->AddComponent<engine::UISprite>();
  auto* none = Animate<UISpriteAnimationEx>(bare, 30);
  Step();
  EXPECT_EQ(Frames(single, 3, 0.5f), (Names{"idle", "idle", "idle"}));
  EXPECT_EQ(Frames(still, 3, 0.5f), (Names{"idle", "idle", "idle"}));
  EXPECT_EQ(none->frames(), 0);
}

TEST_F(WidgetExtensions, NonLoopingAnimationStopsOnItsLastFrame) {
  engine::UISprite* sprite = Sprite();
  auto* anim = Animate<UIAnimationSprite>(sprite, 10);
  anim->SetLoop(false);
  anim->mSnap = false;
  Step();
  // A frame lasts 0.1 s, so each 0.15 s step advances by one. After "run_04" the index wraps to 0
  // and playing stops without showing that frame, so the sprite keeps "run_04" while mIndex is 0.
  EXPECT_EQ(Frames(sprite, 5, 0.15f), (Names{"run_02", "run_03", "run_04", "run_04", "run_04"}));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(anim->mIndex, 0);
  EXPECT_EQ(sprite->width, 100);  // never resized without mSnap

  // ResetToBeginning shows the first frame at once; Play goes on from there.
  anim->mSnap = true;
  anim->ResetToBeginning();
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_EQ(sprite->spriteName, "run_01");
  EXPECT_EQ(sprite->width, 10);
  anim->Pause();
  // Pausing holds the frame although two steps of 0.15 s would otherwise have moved it twice.
  EXPECT_EQ(Frames(sprite, 2, 0.15f), (Names{"run_01", "run_01"}));
  anim->Play();
  EXPECT_EQ(Frames(sprite, 1, 0.15f), (Names{"run_02"}));

  // Reset of the other animation changes the sprite only at the next step.
  engine::UISprite* other = Sprite();
  auto* ex = Animate<UISpriteAnimationEx>(other, 10);
  ex->SetLoop(false);
  Step();
  Frames(other, 5, 0.15f);
  EXPECT_FALSE(ex->isPlaying());
  // Reset starts playing again from index 0 but leaves "run_04" on screen. The next step advances
  // first and shows afterwards, so "run_02" appears and "run_01" is skipped in this round.
  ex->Reset();
  EXPECT_TRUE(ex->isPlaying());
  EXPECT_EQ(other->spriteName, "run_04");
  EXPECT_EQ(Frames(other, 1, 0.15f), (Names{"run_02"}));

  // A new prefix rebuilds the list at once.
  ex->SetNamePrefix("idle");
  EXPECT_EQ(ex->spriteNames(), (Names{"idle"}));
}

TEST_F(WidgetExtensions, SkyTurnsOnRealTimeWhileGameTimeIsStopped) {
  auto sky = std::make_shared<engine::Material>();
  engine::RenderSettings::SetSkybox(sky);
  // Ten degrees per real second, so a step of 0.5 s turns the sky by 5 even with game time
  // stopped.
  GameObject::Create("Sky")->AddComponent<SkyboxPanner>()->speedMultiplier = 10;
  engine::Time::SetTimeScale(0);
  engine::Runtime::Get().Step(0.5f);
  const float first = sky->GetFloat("_Rotation");
  engine::Runtime::Get().Step(0.5f);
  EXPECT_NEAR(sky->GetFloat("_Rotation") - first, 5, 1e-3);
  // The angle follows from the total real time and is not summed up frame by frame. The clock now
  // stands one 0.5 s step past the first reading, hence the 5 subtracted: at 1.0 s now, the first
  // reading was 0.5 * 10 = 5.
  EXPECT_NEAR(first, static_cast<float>(engine::Time::realtimeSinceStartup()) * 10 - 5, 1e-3);
}

namespace {

// What a centring test works with: the object that receives the spring, the view whose momentum
// and drag callback are used, and the parent of the items.
struct ScrollList {
  GameObject* panelObj;
  engine::UIScrollView* view;
  GameObject* grid;
};

// Builds a panel with a scroll view and, below it, a grid with one object for each position. Items
// are created in order, so GetChild(i) of the grid is items[i]. The grid has to sit under the
// panel, because the centring component looks for its scroll view on a parent.
ScrollList MakeList(engine::UIScrollView::Movement movement, const std::vector<engine::Vector3>& items) {
  GameObject* panelObj = GameObject::Create("ScrollPanel");
  auto* panel = panelObj->AddComponent<engine::UIPanel>();
  panel->SetClipRegion({0, 0}, {300, 100});
  auto* view = panelObj->AddComponent<engine::UIScrollView>();
  view->movement = movement;
  GameObject* grid = GameObject::Create("Grid", panelObj);
  for (size_t i = 0; i < items.size(); ++i) {
    GameObject::Create("Item" + std::to_string(i), grid)->transform.SetLocalPosition(items[i]);
  }
  return {panelObj, view, grid};
}

}  // namespace

TEST_F(WidgetExtensions, CenterOnChildSpringsTheNearestChildAlongTheListOnly) {
  // The picking point starts at x 0, so the distances are 250, 120 and 500 and the second child
  // wins. The shared y of 40 is there to show that it does not reach the spring target.
  ScrollList list =
      MakeList(engine::UIScrollView::Movement::Horizontal, {{-250, 40, 0}, {120, 40, 0}, {500, 40, 0}});
  auto* center = list.grid->AddComponent<UICenterOnChildEx>();
  center->Recenter();
  EXPECT_EQ(center->centeredObject(), list.grid->GetChild(1));
  auto* spring = list.panelObj->GetComponent<engine::SpringPanel>();
  ASSERT_NE(spring, nullptr);
  // The target is the child's position negated: moving the panel by -120 brings the child at 120
  // to the middle.
  EXPECT_EQ(spring->target, (engine::Vector3{-120, 0, 0}));  // along x only
  EXPECT_EQ(spring->strength, 8);

  // The drag's momentum moves the picking point; the momentum is spent.
  list.panelObj->transform.SetLocalPosition({});
  list.view->currentMomentum = {-100, 0, 0};  // x 3.5: the point moves right by 350
  center->Recenter();
  EXPECT_EQ(center->centeredObject(), list.grid->GetChild(2));
  EXPECT_EQ(list.view->currentMomentum, (engine::Vector3{}));

  // The chosen first child, whatever is nearest.
  center->startidx = 0;
  center->FirstRecenter();
  EXPECT_EQ(center->centeredObject(), list.grid->GetChild(0));
  // The pointer from the first pick still shows the new target, so the existing SpringPanel is
  // aimed again and no second one is used. The child at -250 gives +250.
  EXPECT_EQ(spring->target, (engine::Vector3{250, 0, 0}));

  // A vertical list moves only along y.
  ScrollList vertical = MakeList(engine::UIScrollView::Movement::Vertical, {{70, -30, 0}});
  vertical.grid->AddComponent<UICenterOnChildEx>()->Recenter();
  EXPECT_EQ(vertical.panelObj->GetComponent<engine::SpringPanel>()->target, (engine::Vector3{0, 30, 0}));
}

TEST_F(WidgetExtensions, CenterOnChildWithoutChildrenOrScrollView) {
  ScrollList empty = MakeList(engine::UIScrollView::Movement::Horizontal, {});
  auto* center = empty.grid->AddComponent<UICenterOnChildEx>();
  // Starts from an object that is not null, so the null below can only come from Recenter clearing
  // it.
  center->SetCenteredObject(empty.grid);
  center->Recenter();
  EXPECT_EQ(center->centeredObject(), nullptr);
  EXPECT_EQ(empty.panelObj->GetComponent<engine::SpringPanel>(), nullptr);

  engine::LogCapture log;
  GameObject* loose = GameObject::Create("Loose");
  // With a child present, an empty list cannot be the reason that nothing is centred; only the
  // scroll view is lacking.
  GameObject::Create("Child", loose);
  auto* alone = loose->AddComponent<UICenterOnChildEx>();
  alone->Recenter();
  EXPECT_GE(log.Count(engine::LogLevel::Warning, "requires UIScrollView on a parent object in order to work"),
            1);
  EXPECT_FALSE(alone->enabled());
}

TEST_F(WidgetExtensions, CenterOnChildRecentersAfterEveryDrag) {
  ScrollList list = MakeList(engine::UIScrollView::Movement::Horizontal, {{-250, 0, 0}, {120, 0, 0}});
  auto* center = list.grid->AddComponent<UICenterOnChildEx>();
  center->Recenter();
  // Clears the result of the direct call, so that the child found below must come from the drag
  // callback.
  center->SetCenteredObject(nullptr);
  ASSERT_TRUE(list.view->onDragFinished);
  list.view->onDragFinished();
  EXPECT_EQ(center->centeredObject(), list.grid->GetChild(1));
  center->SetEnabled(false);
  center->SetCenteredObject(nullptr);
  // The callback can still be called after the component is disabled, but it no longer picks a
  // child.
  list.view->onDragFinished();
  EXPECT_EQ(center->centeredObject(), nullptr);
}

TEST_F(WidgetExtensions, NavigationButtonReadsBackOnlyForThePlayerFromTheFishingScene) {
  auto* manager = GameObject::Create("SceneManager")->AddComponent<ChangeBtnImg>();
  // One screen: the root object, the path from there down to the button's parent, and the member
  // function that has to find the button.
  struct Case {
    const char* root;
    const char* path;
    void (ChangeBtnImg::*op)();
  };
  const std::vector<Case> cases = {
      {"top_UI Root (2D)", "Camera/Anchor/Panel_topright_btn", &ChangeBtnImg::SetWorldMapBtn},
      {"UI Root (2D)", "Camera/Panel_topright_btn", &ChangeBtnImg::SetAquaBtn},
      {"UI", "Camera/Anchor/Panel_topright_btn", &ChangeBtnImg::SetMyRoomBtn},
      {"UI", "Camera/Anchor/Panel_topright_btn", &ChangeBtnImg::SetShopBtn},
      {"UI Root (2D)", "Camera/Anchor/Anchor/Panel_topright_btn", &ChangeBtnImg::SetLuckBtn},
      {"BackGround", "Camera/IndexAnchor/Panel_back/Panel_topright_btn", &ChangeBtnImg::SetIndexBookBtn},
      {"Background_btn", "Camera/Anchor/Panel_topright_btn", &ChangeBtnImg::SetRankingBtn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    // Objects that exist are reused at every level. "UI" and "UI Root (2D)" each serve two cases,
    // and a second object of the same name would leave it open which one the lookup finds.
    GameObject* at = GameObject::Find(c.root);
    if (!at) at = GameObject::Create(c.root);
    std::string path = c.path;
    // Walks the path one name at a time and creates what is missing. "Camera/Panel_topright_btn"
    // gives "Camera", then "Panel_topright_btn"; the last name has no slash after it and ends the
    // loop once its object is in place.
    for (size_t start = 0;;) {
      const size_t slash = path.find('/', start);
      const std::string name =
          path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      GameObject* next = at->FindChild(name);
      at = next ? next : GameObject::Create(name, at);
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    GameObject* button = at->FindChild("btn3");
    if (!button) button = GameObject::Create("btn3", at);
    GameObject* bg = button->FindChild("Background");
    // The picture is on the child "Background", not on the button itself. A button shared by two
    // cases already has that child.
    auto* sprite = bg ? bg->GetComponent<engine::UISprite>()
                      : GameObject::Create("Background", button)->AddComponent<engine::UISprite>();
    // Each setter runs twice on the same button, so the second call also proves that "icon_back"
    // is replaced and does not stick.
    SharedObject2::GetInstance()->m_BeforScene = "Scene_Ingame";
    (manager->*c.op)();
    EXPECT_EQ(sprite->spriteName, "icon_back");
    EXPECT_EQ(manager->m_Object.get(), button);
    SharedObject2::GetInstance()->m_BeforScene = "Scene_main";
    (manager->*c.op)();
    EXPECT_EQ(sprite->spriteName, "btn_home");
  }
  // The profile screen goes by the scene it was opened from.
  auto* profile = GameObject::Find("UI")
                      ->Child("Camera/Anchor/Panel_topright_btn/btn3/Background")
                      ->GetComponent<engine::UISprite>();
  for (const auto& [from, sprite] :
       std::vector<std::pair<std::string, std::string>>{{"Scene_Ranking", "icon_back"},
                                                        {"Scene_Friend", "icon_back"},
                                                        {"Scene_Ingame", "btn_home"},
                                                        {"", "btn_home"}}) {
    manager->SetFriendInfoBtn(from);
    EXPECT_EQ(profile->spriteName, sprite) << from;
  }
  // A screen without the button: logged, nothing set.
  engine::LogCapture log;
  // An inactive root hides its button from the lookup. m_Object must then become null and not keep
  // the button of the call before.
  GameObject::Find("BackGround")->SetActive(false);
  manager->SetIndexBookBtn();
  EXPECT_EQ(manager->m_Object.get(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ChangeBtnImg"), 1);
}

TEST_F(WidgetExtensions, FadeInThenOutAfterSevenSeconds) {
  auto* fade = GameObject::Create("Fade")->AddComponent<cFade>();
  fade->fadeSpeed = 0.5f;
  // Returns a copy of the first texture draw on record. If nothing was drawn, the empty Call has
  // no matching texture name, depth or screen rectangle.
  auto drawn = [] {
    for (const engine::GUI::Call& c : engine::GUI::calls())
      if (c.kind == engine::GUI::Call::Kind::Texture) return c;
    return engine::GUI::Call{};
  };
  // One second at a speed of 0.5 brings alpha from 0 to 0.5.
  engine::Runtime::Get().Step(1.0f);
  ASSERT_NE(fade->fadeInTexture, nullptr);
  EXPECT_NEAR(fade->alpha, 0.5f, 1e-4);
  EXPECT_EQ(drawn().text, fade->fadeInTexture->name);
  EXPECT_NEAR(drawn().color.a, 0.5f, 1e-4);
  EXPECT_EQ(drawn().depth, -1000);
  EXPECT_EQ(drawn().rect, (engine::Rect{0, 0, static_cast<float>(engine::Screen::Width()),
                                        static_cast<float>(engine::Screen::Height())}));
  engine::Runtime::Get().StepFrames(6, 1.0f);  // seven seconds: full, and about to turn
  // Seven seconds at 0.5 would add up to 3.5, so alpha is held at 1.
  EXPECT_EQ(fade->alpha, 1.0f);
  engine::Runtime::Get().Step(1.0f);  // past seven seconds: fading out
  EXPECT_EQ(fade->fadeDir, -1);
  // The frame that turned the direction still left alpha at 1. Had it already faded, this step
  // would end at 0 and not at 0.5.
  engine::Runtime::Get().Step(1.0f);
  EXPECT_NEAR(fade->alpha, 0.5f, 1e-4);
  // The first of these steps reaches 0 and the other two show that alpha does not go below it.
  engine::Runtime::Get().StepFrames(3, 1.0f);
  EXPECT_EQ(fade->alpha, 0.0f);
  EXPECT_EQ(drawn().color.a, 0.0f);  // still drawn, transparent
}

TEST_F(WidgetExtensions, DamageAndCriticalLabelsHideThemselves) {
  auto* critical = GameObject::Create("Critical")->AddComponent<UICritical>();
  auto* damage = GameObject::Create("Damage")->AddComponent<UIDamage>();
  engine::Runtime::Get().Step(0.1f);
  // Both components get one frame to start before their timers are set off.
  critical->Initialize();
  damage->InitTime();
  engine::Runtime::Get().Step(0.2f);
  EXPECT_TRUE(damage->gameObject()->activeSelf());
  // The damage label is still shown 0.2 s after InitTime and gone at 0.3 s, while the critical
  // label runs on.
  engine::Runtime::Get().Step(0.1f);
  EXPECT_FALSE(damage->gameObject()->activeSelf());
  EXPECT_FALSE(damage->m_StartDamage);
  EXPECT_TRUE(critical->gameObject()->activeSelf());
  engine::Runtime::Get().StepFrames(6, 0.1f);  // a second after the start
  EXPECT_TRUE(critical->gameObject()->activeSelf());
  // By the steps given, the critical label is still shown 0.9 s after Initialize and gone at 1.1
  // s.
  engine::Runtime::Get().StepFrames(2, 0.1f);
  EXPECT_FALSE(critical->gameObject()->activeSelf());
  EXPECT_FALSE(critical->m_bStartCritical);
}
