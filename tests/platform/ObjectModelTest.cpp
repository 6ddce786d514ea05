/*
 * Checks how objects and components behave as trees are built, shown, hidden, stepped and
 * destroyed. Tests make objects with GameObject::Create and drive frames through the one shared
 * Runtime, which the fixture resets before and after each test. Recorder components write their
 * callbacks as "id.Name" into the fixture's list, reached through a global pointer, and tests
 * compare that list, in exact order or by count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Time.h"

using namespace engine;

namespace {

// Null outside a running test, and Recorder::Log then drops the call.
std::vector<std::string>* gCalls = nullptr;

struct Recorder : Component {
  std::string id;
  explicit Recorder(std::string i = "r") : id(std::move(i)) {}
  void Log(const std::string& what) {
    if (gCalls) gCalls->push_back(id + "." + what);
  }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnClick() override { Log("OnClick"); }
};

class ObjectModel : public ::testing::Test {
 protected:
  // Reset comes first, while gCalls is still null, so nothing that ends with older objects gets
  // into this test's list.
  void SetUp() override {
    Runtime::Reset();
    gCalls = &calls;
  }
  // Reset runs while the list is still there, so a callback it sets off has somewhere to write.
  // The pointer is cleared after that because the list dies with the fixture.
  void TearDown() override {
    Runtime::Reset();
    gCalls = nullptr;
  }
  std::vector<std::string> calls;
};

TEST_F(ObjectModel, GlobalFindSeesShownObjectsOnlyChildLookupSeesHiddenToo) {
  GameObject* root = GameObject::Create("UI Root (2D)");
  GameObject* cam = GameObject::Create("Camera", root);
  GameObject* popup = GameObject::Create("Popup_Login_Error", cam);
  GameObject::Create("Popup_Login_Error", cam);  // a second one with the same name
  cam->SetActive(false);

  EXPECT_EQ(GameObject::Find("UI Root (2D)"), root);
  EXPECT_EQ(GameObject::Find("UI Root (2D)/Camera"), nullptr);
  // Both popups are active themselves; the hidden Camera above them is what keeps them from being
  // found.
  EXPECT_EQ(GameObject::Find("Popup_Login_Error"), nullptr);
  EXPECT_EQ(root->Child("Camera/Popup_Login_Error"), popup);  // first match in child order
  cam->SetActive(true);
  EXPECT_EQ(GameObject::Find("UI Root (2D)/Camera/Popup_Login_Error"), popup);
  EXPECT_EQ(GameObject::Find("Camera/Popup_Login_Error"), nullptr);  // paths start at a root
  EXPECT_EQ(popup->Path(), "/UI Root (2D)/Camera/Popup_Login_Error");
}

TEST_F(ObjectModel, AFindByNamePrefersAShownRootToAnEarlierNestedNamesake) {
  GameObject* screen = GameObject::Create("Ingame");
  // The inner Create runs first, so this builds Ingame/Release/UI Root (2D) before the root of the
  // same name exists. A search that took the first match in creation order would return this one.
  GameObject* nested = GameObject::Create("UI Root (2D)", GameObject::Create("Release", screen));
  GameObject* root = GameObject::Create("UI Root (2D)");
  EXPECT_EQ(GameObject::Find("UI Root (2D)"), root);
  root->SetActive(false);
  EXPECT_EQ(GameObject::Find("UI Root (2D)"), nested);  // no shown root: the first shown one
  nested->SetActive(false);
  EXPECT_EQ(GameObject::Find("UI Root (2D)"), nullptr);
}

TEST_F(ObjectModel, LifecycleOrderAndActivationCascade) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent);
  parent->SetActive(false);
  child->AddComponent<Recorder>("c");
  EXPECT_TRUE(calls.empty());  // hidden: no awake yet
  // Showing the parent wakes the child's component inside the call. Start is left to the next
  // Step, where it runs ahead of the first Update.
  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  calls.clear();
  Runtime::Get().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate"}));
  calls.clear();
  parent->SetActive(false);
  Runtime::Get().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(ObjectModel, DeferredDestroyDetachesAtOnceAndFreesAtEndOfFrame) {
  GameObject* grid = GameObject::Create("Grid");
  GameObject* row = GameObject::Create("Row", grid);
  row->AddComponent<Recorder>("row");
  Weak<GameObject> weak = row;
  Runtime::Get().Step();
  calls.clear();
  // Destroy takes the row out of its parent, out of Find and out of the weak handle at once, but
  // calls nothing yet. The next Step delivers OnDisable and OnDestroy, with no Update for the row
  // before them.
  Destroy(row);
  EXPECT_EQ(grid->childCount(), 0);
  EXPECT_EQ(GameObject::Find("Row"), nullptr);
  EXPECT_FALSE(weak);
  EXPECT_TRUE(calls.empty());
  Runtime::Get().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"row.OnDisable", "row.OnDestroy"}));
}

TEST_F(ObjectModel, RoutinesWaitOnTheSteppedClockAndStopWhenHidden) {
  GameObject* o = GameObject::Create("O");
  auto* r = o->AddComponent<Recorder>("r");
  std::vector<std::string> steps;
  // A coroutine lambda reaches its captures through the closure object, not through its own frame.
  // The closure is therefore a named local that outlives the steps; calling a temporary one would
  // leave later steps with a dead capture.
  auto routine = [&]() -> Routine {
    steps.push_back("first");
    co_await WaitForSeconds(0.5);
    steps.push_back("after 0.5s at " + std::to_string(Time::frameCount()));
    co_await NextFrame();
    steps.push_back("next frame " + std::to_string(Time::frameCount()));
    co_await WaitForSeconds(10);
    steps.push_back("never");
  };
  r->StartCoroutine(routine());
  EXPECT_EQ(steps, (std::vector<std::string>{"first"}));  // first step is synchronous
  // Ten frames a second make each Step 0.1 s: four steps reach 0.4 s and the wait goes on, the
  // fifth reaches 0.5 s and ends it in frame 5.
  Runtime::Get().SetFrameRate(10);
  Runtime::Get().StepFrames(4);
  EXPECT_EQ(steps.size(), 1u);
  Runtime::Get().Step();  // t = 0.5
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1], "after 0.5s at 5");
  Runtime::Get().Step();
  EXPECT_EQ(steps.back(), "next frame 6");
  // Hiding ends the routine for good. Showing the object again does not resume it, though 20 s is
  // well past the 10 s it was waiting for.
  o->SetActive(false);
  o->SetActive(true);
  Runtime::Get().StepSeconds(20);
  EXPECT_EQ(steps.size(), 3u);
}

TEST_F(ObjectModel, ClickNeedsAShownObjectWithAnEnabledCollider) {
  GameObject* b = GameObject::Create("Button");
  b->AddComponent<Recorder>("b");
  // Three clicks: without a collider, with one enabled and with it disabled. Each gets its own
  // frame before the setup changes, so only the second may count.
  Input::Click(b);
  Runtime::Get().Step();
  auto* col = b->AddComponent<Collider>();
  Input::Click(b);
  Runtime::Get().Step();
  col->SetEnabled(false);
  Input::Click(b);
  Runtime::Get().Step();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.OnClick"), 1);
}

// A component that destroys its own object at once while it wakes (a duplicate
// singleton does this), with a second component behind it on the same object.
struct SelfDestroyer : Recorder {
  using Recorder::Recorder;
  // Logging comes first because it reads the component's id, and the destroy call ends the object
  // that owns the component.
  void Awake() override {
    Recorder::Awake();
    DestroyImmediate(gameObject());
  }
};

TEST_F(ObjectModel, ImmediateDestroyWhileWakingIsSafeAndFinal) {
  // Made by AddComponent on a shown object: the wake runs inside the call.
  GameObject* a = GameObject::Create("A");
  Weak<GameObject> handleA(a);
  // The returned pointer is not kept: the object is already gone when the call comes back.
  a->AddComponent<SelfDestroyer>("a");
  EXPECT_FALSE(handleA);
  EXPECT_EQ(GameObject::Find("A"), nullptr);

  // Woken by showing a hidden tree: the cascade must not touch the freed object.
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  GameObject* b = GameObject::Create("B", parent);
  b->AddComponent<SelfDestroyer>("b");
  b->AddComponent<Recorder>("b2");
  GameObject::Create("C", b);
  Weak<GameObject> handleB(b);
  parent->SetActive(true);
  EXPECT_FALSE(handleB);
  EXPECT_EQ(parent->childCount(), 0);

  Runtime::Get().StepFrames(2);
  // Neither object got as far as OnEnable, so there is no OnDisable. "b2" was never woken, so it
  // gets no OnDestroy either. The two frames before this would bring out any late callback.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnDestroy", "b.Awake", "b.OnDestroy"}));
}

struct SelfDestroyOnClick : Component {
  void OnClick() override { DestroyImmediate(gameObject()); }
};

TEST_F(ObjectModel, ImmediateDestroyFromAClickHandlerIsFinalAndSafe) {
  GameObject* b = GameObject::Create("Button");
  b->AddComponent<Collider>();
  b->AddComponent<SelfDestroyOnClick>();
  b->AddComponent<Recorder>("after");  // still in the delivery loop when the object dies
  Weak<GameObject> weak = b;
  Input::Click(b);
  Runtime::Get().Step();
  EXPECT_FALSE(weak);
  EXPECT_EQ(GameObject::Find("Button"), nullptr);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "after.OnClick"), 0);
  // The component behind the destroyer misses the click but, having been awake, still gets its
  // OnDestroy, exactly once.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "after.OnDestroy"), 1);
}

}  // namespace
