#include <gtest/gtest.h>

#include <vector>

#include "core/ui/ButtonManager.h"
#include "core/ui/ClickTimer.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Input;
using engine::Runtime;

namespace {

// A click handler as the game writes them: debounce first.
struct DebouncedButton : ButtonManager {
  int handled = 0;
  void OnClick() override {
    if (_check_delayTime()) return;
    ++handled;
  }
};

// One that asks but ignores the answer.
struct CarelessButton : ButtonManager {
  int handled = 0;
  void OnClick() override {
    _check_delayTime();
    ++handled;
  }
};

// Counts every click that reaches its object.
struct ClickCounter : engine::Component {
  std::vector<long long> frames;
  void OnClick() override { frames.push_back(engine::Time::frameCount()); }
};

class ClickHandling : public testenv::EngineTest {
 protected:
  template <class T>
  T* MakeButton(const char* name) {
    GameObject* obj = GameObject::Create(name);
    obj->AddComponent<engine::Collider>();
    return obj->AddComponent<T>();
  }
  // Runs the frame that ends at engine time `t`, with the listed buttons clicked in it.
  void ClickAt(float t, std::initializer_list<engine::Component*> buttons) {
    for (auto* b : buttons) Input::Click(b->gameObject());
    Runtime::Get().Step(t - static_cast<float>(engine::Time::time()));
  }
};

TEST_F(ClickHandling, HalfSecondDebounceIsInclusiveAndIgnoredClicksDoNotExtendIt) {
  auto* button = MakeButton<DebouncedButton>("Button");
  Runtime::Get().Step(9.0f);  // the first click comes long after any earlier one
  struct Case {
    float at;
    int handledAfter;
  };
  for (const Case& c :
       {Case{10.0f, 1}, Case{10.2f, 1}, Case{10.4f, 1}, Case{10.5f, 2}, Case{10.99f, 2}, Case{11.0f, 3}}) {
    ClickAt(c.at, {button});
    EXPECT_EQ(button->handled, c.handledAfter) << "click at " << c.at;
  }
  EXPECT_FLOAT_EQ(button->_current_time, 11.0f);
  EXPECT_FLOAT_EQ(button->_check_time, 11.0f);
}

TEST_F(ClickHandling, FirstHalfSecondAfterStartIsIgnored) {
  auto* button = MakeButton<DebouncedButton>("Button");
  ClickAt(0.25f, {button});
  EXPECT_EQ(button->handled, 0);
  ClickAt(0.5f, {button});
  EXPECT_EQ(button->handled, 1);
}

TEST_F(ClickHandling, EachButtonKeepsItsOwnTimes) {
  auto* a = MakeButton<DebouncedButton>("A");
  auto* b = MakeButton<DebouncedButton>("B");
  Runtime::Get().Step(5.0f);
  ClickAt(5.0f + 0.0625f, {a});
  ClickAt(5.0f + 0.1625f, {b});
  EXPECT_EQ(a->handled, 1);
  EXPECT_EQ(b->handled, 1);
  ClickAt(5.3f, {a, b});  // both inside their own wait
  EXPECT_EQ(a->handled, 1);
  EXPECT_EQ(b->handled, 1);
}

TEST_F(ClickHandling, AHandlerIgnoringTheCheckHandlesEveryClick) {
  auto* button = MakeButton<CarelessButton>("Button");
  for (float t : {0.1f, 0.2f, 0.3f}) ClickAt(t, {button});
  EXPECT_EQ(button->handled, 3);
}

TEST_F(ClickHandling, ClickTimerSwitchesTheTouchAreaOffForSevenTenthsOfASecondAtAnyFrameRate) {
  struct Case {
    float frame;    // seconds per frame
    int offFrames;  // frames until the summed frame time reaches 0.7 s
  };
  // 0.1 s frames summed as floats reach 0.7 s on the seventh frame; the other steps are exact
  // in binary (0.75 s after three, 0.71875 s after twenty-three).
  for (const Case& c : {Case{0.1f, 7}, Case{0.25f, 3}, Case{0.03125f, 23}}) {
    SCOPED_TRACE(c.frame);
    Runtime::Reset();
    GameObject* obj = GameObject::Create("Button");
    obj->AddComponent<engine::Collider>();
    auto* timer = obj->AddComponent<ClickTimer>();
    auto* counter = obj->AddComponent<ClickCounter>();
    Runtime::Get().Step(c.frame);
    const long long clickFrame = engine::Time::frameCount() + 1;
    for (int i = 0; i < 2 * c.offFrames + 1; ++i) {  // a click arrives with every frame
      Input::Click(obj);
      Runtime::Get().Step(c.frame);
    }
    // The touch area is back for the click of the frame after the wait.
    EXPECT_EQ(counter->frames,
              (std::vector<long long>{clickFrame, clickFrame + c.offFrames, clickFrame + 2 * c.offFrames}));
    EXPECT_TRUE(timer->m_ClickFlage);
    EXPECT_FALSE(Input::IsClickable(obj));
  }
}

}  // namespace
