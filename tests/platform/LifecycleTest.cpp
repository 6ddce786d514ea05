// Lifecycle in combination: showing, destroying, copying and loading scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Driver.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/ShowCount.h"
#include "platform/Threads.h"
#include "platform/UIControls.h"
#include "platform/UILayout.h"
#include "platform/UIWidgets.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Log of calls in the order they arrive, as "id.Call". Tests clear it after their setup so that
// only the calls under test remain.
std::vector<std::string> gCalls;
// Counts OnDestroy by id, so a component ended twice shows up as 2.
std::map<std::string, int> gDestroyed;

struct Tracer : Component {
  std::string id;
  void Awake() override { gCalls.push_back(id + ".Awake"); }
  void Start() override { gCalls.push_back(id + ".Start"); }
  void Update() override { gCalls.push_back(id + ".Update"); }
  void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
  void OnDestroy() override {
    gCalls.push_back(id + ".OnDestroy");
    ++gDestroyed[id];
  }
  void OnClick() override { gCalls.push_back(id + ".OnClick"); }
  void OnPress(bool) override { gCalls.push_back(id + ".OnPress"); }
};

// Does nothing itself: tests use it as something to search for, to start a coroutine on, or to
// fill an object that makes no logged call.
struct Marker : Component {};

// Runs `fn` once, inside the next frame's updates.
struct RunOnce : Component {
  std::function<void()> fn;
  void Update() override {
    // The exchange empties fn before the call, so it runs once even though Update comes again each
    // frame. The function itself lives in a temporary, which keeps it valid should it destroy this
    // component.
    if (fn) std::exchange(fn, nullptr)();
  }
};

// Waits for the next frame without end, so a started routine still reads as running and cannot be
// mistaken for one that was refused.
Routine Idle() {
  for (;;) co_await NextFrame();
}

// What a parent's awake and on-enable see of the tree being shown with it.
struct Looker : Component {
  std::string laterObject;  // a root listed later in the same file
  struct Seen {
    bool childShown = false, markerFound = false, laterFound = false, routineStarted = false;
  };
  // Static because the test has no pointer to a Looker made from a scene or prefab file. It
  // outlives a single case, so it is cleared before each show.
  static inline std::vector<Seen> seen;
  void Look() {
    Seen s;
    GameObject* child = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
    s.childShown = child && child->activeInHierarchy();
    s.markerFound = gameObject()->GetComponentInChildren<Marker>() != nullptr;
    // With no name set there is nothing to look for, and the field counts as found; only the scene
    // file names a later root.
    s.laterFound = laterObject.empty() || GameObject::Find(laterObject) != nullptr;
    if (child) {
      // Starting a routine on the child from the parent's own call shows that the child already
      // counts as active, though its turn to wake may not have come.
      if (auto* m = child->GetComponent<Marker>()) s.routineStarted = m->StartCoroutine(Idle()).IsRunning();
    }
    seen.push_back(s);
  }
  void Awake() override { Look(); }
  void OnEnable() override { Look(); }
};

class Lifecycle : public testenv::EngineTest {
 protected:
  // The logs are globals and would otherwise carry calls over from an earlier test. The registered
  // names are the ones the scene and prefab texts below use, and a registered field can be set
  // there, as in id = "old".
  void SetUp() override {
    EngineTest::SetUp();
    gCalls.clear();
    gDestroyed.clear();
    Looker::seen.clear();
    ComponentRegistry::Register<Tracer>("Tracer").Field("id", &Tracer::id);
    ComponentRegistry::Register<Marker>("Marker");
    ComponentRegistry::Register<Looker>("Looker").Field("laterObject", &Looker::laterObject);
    UseTempAssets();
    WriteAsset("scenes/build-index.txt", "11 Scene_main\n16 Scene_Title\n");
  }
  static Tracer* Traced(GameObject* o, const std::string& id) {
    auto* t = o->AddComponent<Tracer>();
    // The id is set after AddComponent returns, so a call made while the component is being added
    // is logged with an empty id. Components read from a file have their id by the time they wake.
    t->id = id;
    return t;
  }
};

TEST_F(Lifecycle, ShowingMarksTheWholeTreeBeforeAnyCallRuns) {
  const std::string tree = R"(object "Panel"
  component Looker
    laterObject = "Later"
object "Panel/Row"
  component Marker
object "Later"
)";
  WriteAsset("scenes/Scene_Title.scene", tree);
  WriteAsset("2D/Prefebs/Panel.prefab", R"(object "Panel"
  component Looker
object "Panel/Row"
  component Marker
)");
  struct Case {
    const char* how;
    std::function<void()> show;
  };
  const Case cases[] = {
      {"activation",
       [] {
         GameObject* p = GameObject::Create("Panel");
         // Hidden before anything is added, so that Looker first wakes in SetActive(true), when
         // the child is already in place.
         p->SetActive(false);
         p->AddComponent<Looker>();
         GameObject::Create("Row", p)->AddComponent<Marker>();
         p->SetActive(true);
       }},
      {"scene load",
       [this] {
         // The call only asks for the scene; its objects wake during the Step that follows.
         Scenes::LoadSceneAsync("Scene_Title");
         Step();
       }},
      {"template copy", [] { ASSERT_NE(Instantiate(LoadTemplate("2D/Prefebs/Panel")), nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Looker::seen.clear();
    c.show();
    // Awake and OnEnable each add one entry, and both must already see the whole tree.
    ASSERT_EQ(Looker::seen.size(), 2u);  // awake, on-enable
    for (const auto& s : Looker::seen) {
      EXPECT_TRUE(s.childShown);
      EXPECT_TRUE(s.markerFound);
      EXPECT_TRUE(s.laterFound);
      EXPECT_TRUE(s.routineStarted);
    }
  }
}

TEST_F(Lifecycle, AGridThatSkipsHiddenChildrenLaysOutAgainWhenShownAgain) {
  GameObject* panel = GameObject::Create("Panel");
  GameObject* holder = GameObject::Create("Grid", panel);
  auto* grid = holder->AddComponent<UIGrid>();
  grid->hideInactive = true;
  grid->cellWidth = 10;
  GameObject* a = GameObject::Create("a", holder);
  GameObject* b = GameObject::Create("b", holder);
  Step();
  EXPECT_FLOAT_EQ(b->transform.localPosition().x, 10);
  panel->SetActive(false);
  // a is hidden while the panel is hidden too, so the new layout can only come from the panel
  // being shown.
  a->SetActive(false);
  panel->SetActive(true);  // the grid's on-enable sees b shown, a hidden
  // a held the first cell at x = 0 and b the second at x = 10. With a skipped, b takes the first,
  // and no frame is needed for it.
  EXPECT_FLOAT_EQ(b->transform.localPosition().x, 0);
}

// Showing or hiding walks a copy of each object's components: what a call adds or destroys on
// the same object changes neither that walk nor the others' calls, however many the object has.
TEST_F(Lifecycle, ACallThatAddsOrDestroysComponentsLeavesTheWalkWhole) {
  struct Added : Component {
    void Awake() override { gCalls.push_back("added.Awake"); }
    void OnDisable() override { gCalls.push_back("added.OnDisable"); }
  };
  struct Grower : Component {
    Component* doomed = nullptr;
    void OnEnable() override {
      // Destroys a component that the walk has yet to reach, then adds one that was not there when
      // the walk began. The pointer is cleared first, so a later OnEnable does not destroy it
      // again.
      if (doomed) Destroy(std::exchange(doomed, nullptr));
      gameObject()->AddComponent<Added>();
    }
  };
  for (int others : {2, 12}) {
    SCOPED_TRACE(std::to_string(others) + " other components");
    gCalls.clear();
    GameObject* o = GameObject::Create("Busy");
    o->SetActive(false);
    auto* grower = o->AddComponent<Grower>();
    for (int i = 0; i < others; ++i) Traced(o, "t" + std::to_string(i));
    // Grower was added first and the last Tracer is furthest behind it, so the victim's turn comes
    // after Grower's OnEnable.
    grower->doomed = o->GetComponents<Tracer>().back();
    o->SetActive(true);
    const std::vector<std::string> shown = gCalls;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "added.Awake"), 1) << "woken as it is added";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "t0.Awake"), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "t" + std::to_string(others - 1) + ".Awake"), 0)
        << "destroyed before its turn";
    gCalls.clear();
    o->SetActive(false);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "t0.OnDisable"), 1);
    // By the time of the next hide, the component added during the first walk is an ordinary
    // member of the object and gets its call.
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "added.OnDisable"), 1);
    Destroy(o);
    Step();
  }
}

TEST_F(Lifecycle, EachDestroyCallRunsOnceWhateverTheCombination) {
  struct Case {
    const char* how;
    bool insideFrame;
    std::function<void(GameObject* parent, GameObject* child, Tracer* childTracer)> act;
  };
  struct DisableHook : Component {
    // A weak handle, because the victim may be gone already when this OnDisable runs, and the
    // handle then reads null.
    Weak<GameObject> victim;
    void OnDisable() override {
      if (victim) DestroyImmediate(victim.get());
    }
  };
  using Act = std::function<void(GameObject * parent, GameObject * child, Tracer * childTracer)>;
  // The parent is only marked here, while the child ends at once. The parent's teardown later in
  // the frame must then not end the child again.
  const Act parentThenChild = [](GameObject* p, GameObject* c, Tracer*) {
    Destroy(p);
    DestroyImmediate(c);
  };
  // The component waits for the end of the frame when its object is ended under it, so both
  // requests concern the same Tracer.
  const Act componentThenObject = [](GameObject*, GameObject* c, Tracer* t) {
    Destroy(t);
    DestroyImmediate(c);
  };
  const Act bothAtOnce = [](GameObject* p, GameObject* c, Tracer*) {
    DestroyImmediate(p);
    DestroyImmediate(c);
  };
  const Act fromOnDisable = [](GameObject* p, GameObject* c, Tracer*) {
    GameObject* first = GameObject::Create("First", p);
    // First is moved ahead of Child among the siblings, so that its OnDisable can end Child while
    // the parent's teardown is still under way.
    first->SetSiblingIndex(0);
    first->AddComponent<DisableHook>()->victim = c;
    Destroy(p);
  };
  const Case cases[] = {
      {"deferred parent, then immediate child", false, parentThenChild},
      {"deferred parent, then immediate child", true, parentThenChild},
      {"immediate child from an on-disable while the parent is torn down", false, fromOnDisable},
      {"component, then its object at once", false, componentThenObject},
      {"component, then its object at once", true, componentThenObject},
      {"immediate parent, then immediate child", true, bothAtOnce},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.how) + (c.insideFrame ? ", inside a frame" : ", between frames"));
    // The cases reuse the same object names, so whatever the last one left behind is dropped
    // before Find is asked about "Child".
    Runtime::Reset();
    gDestroyed.clear();
    GameObject* parent = GameObject::Create("Parent");
    Traced(parent, "parent");
    GameObject* child = GameObject::Create("Child", parent);
    Tracer* t = Traced(child, "child");
    Step();
    // Inside a frame, the action is handed to a RunOnce and happens during the updates of the Step
    // below. The captured references stay valid, as that Step is in the same pass of the loop.
    if (c.insideFrame)
      GameObject::Create("Runner")->AddComponent<RunOnce>()->fn = [&c, parent, child, t] {
        c.act(parent, child, t);
      };
    else
      c.act(parent, child, t);
    // The first frame carries out what was put off, and the second gives a repeated call the
    // chance to show in the count.
    Step(2);
    EXPECT_EQ(gDestroyed["child"], 1);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
  }
}

TEST_F(Lifecycle, DestroyChildrenDetachesThemAtOnceAndEndsEachOnce) {
  GameObject* holder = GameObject::Create("Grid");
  for (const char* id : {"r0", "r1", "r2"}) Traced(GameObject::Create(id, holder), id);
  GameObject* other = GameObject::Create("Other");
  GameObject* lone = GameObject::Create("Lone", other);
  Traced(lone, "lone");
  Step();
  // r1 is asked to go twice, here and by DestroyChildren, and must still end once.
  Destroy(holder->GetChild(1));
  DestroyChildren(holder);
  // The holder is empty before any frame has run, so new children can be added without mixing with
  // the old ones.
  EXPECT_EQ(holder->childCount(), 0);
  EXPECT_EQ(GameObject::Find("Grid/r0"), nullptr);
  Destroy(other);
  DestroyChildren(other);  // a destroyed holder takes its children along
  Step();
  // Comparing the whole map checks the counts and also that nothing else was ended.
  EXPECT_EQ(gDestroyed, (std::map<std::string, int>{{"lone", 1}, {"r0", 1}, {"r1", 1}, {"r2", 1}}));
}

TEST_F(Lifecycle, WhatJoinsATreeAfterItsDestroyIsStillEndedAndForgotten) {
  struct Case {
    const char* how;
    std::function<void(GameObject* doomed)> join;
  };
  const Case cases[] = {
      {"a component added to it", [](GameObject* doomed) { Traced(doomed, "late"); }},
      {"a child made under it",
       [](GameObject* doomed) { Traced(GameObject::Create("Late", doomed), "late"); }},
      {"a live object moved under it",
       [](GameObject* doomed) {
         GameObject* moved = GameObject::Create("Late");
         Traced(moved, "late");
         moved->SetParent(doomed);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    gDestroyed.clear();
    // Taken before the case makes anything, so returning to this number means that holder, quiet,
    // leaf and the late object were all freed.
    const std::size_t before = Runtime::Get().liveObjectCount();
    GameObject* holder = GameObject::Create("Holder");
    GameObject* quiet = GameObject::Create("Quiet", holder);  // nothing on it makes a destroy call
    quiet->AddComponent<Marker>();
    GameObject::Create("Leaf", quiet)->AddComponent<Marker>();
    Step();
    DestroyChildren(holder);
    // quiet has been destroyed but not yet freed, since no frame has run in between. What joins it
    // now was not there when its tree was marked.
    c.join(quiet);
    Destroy(holder);
    Step();
    EXPECT_EQ(gDestroyed, (std::map<std::string, int>{{"late", 1}}));
    EXPECT_EQ(Runtime::Get().liveObjectCount(), before);
    EXPECT_TRUE(Runtime::Get().ObjectsNamed("Late").empty());  // freed: no name finds it
  }
}

TEST_F(Lifecycle, AnObjectMovedToTheRootStaysInItsScene) {
  WriteAsset("scenes/Scene_Title.scene", "object \"Holder\"\n");
  WriteAsset("scenes/Scene_main.scene", "object \"Main\"\n");
  WriteAsset("scenes/Keep.scene", "object \"Keeper\" persistent\n");
  Scenes::LoadSceneAsync("Keep");
  Step();
  Scenes::LoadSceneAsync("Scene_Title");
  Step();
  GameObject* loose = GameObject::Create("Loose", GameObject::Find("Holder"));
  loose->SetParent(nullptr);
  // KeptChild is made in code and is persistent only through its parent, Keeper. It must keep that
  // after it leaves Keeper, or the next scene load would end it.
  GameObject* kept = GameObject::Create("KeptChild", GameObject::Find("Keeper"));
  kept->SetParent(nullptr);
  EXPECT_FALSE(loose->persistent());
  EXPECT_TRUE(kept->persistent());
  Scenes::LoadSceneAsync("Scene_main");
  Step();
  // Loose was made under an object of Scene_Title, so it goes with that scene although it is a
  // root by now.
  EXPECT_EQ(GameObject::Find("Loose"), nullptr);
  EXPECT_NE(GameObject::Find("KeptChild"), nullptr);
}

namespace {
// Each lifecycle call, overridden in the ways a type may do it.
struct Logs : Component {
  // typeName gives the component's own type, so InheritedCalls logs under its own name even though
  // the code it runs belongs to PublicCalls.
  void Say(const char* call) { gCalls.push_back(std::string(typeName()) + "." + call); }
};
struct PublicCalls : Logs {
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
};
// The overrides are private here. A virtual call through the base type still reaches them, so a
// check for overrides must not depend on their being accessible from outside.
class PrivateCalls : public Logs {
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
};
// Overrides nothing itself, so a look at the members it declares would miss the calls it inherits.
struct InheritedCalls : PublicCalls {};
struct SomeCalls : Logs {
  void OnDisable() override { Say("OnDisable"); }
};
}  // namespace

TEST_F(Lifecycle, EveryCallATypeMakesReachesItHoweverTheComponentWasMade) {
  ComponentRegistry::Register<PublicCalls>("PublicCalls");
  ComponentRegistry::Register<PrivateCalls>("PrivateCalls");
  ComponentRegistry::Register<InheritedCalls>("InheritedCalls");
  ComponentRegistry::Register<SomeCalls>("SomeCalls");
  WriteAsset("2D/Prefebs/Calls.prefab", R"(object "Calls"
  component PublicCalls
  component PrivateCalls
  component InheritedCalls
  component SomeCalls
)");
  const auto inCode = [] {
    GameObject* o = GameObject::Create("Calls");
    o->AddComponent<PublicCalls>();
    o->AddComponent<PrivateCalls>();
    o->AddComponent<InheritedCalls>();
    o->AddComponent<SomeCalls>();
    return o;
  };
  struct Case {
    const char* how;
    std::function<GameObject*()> make;
  };
  const Case cases[] = {
      {"added in code", inCode},
      {"made from a file", [] { return Instantiate(LoadTemplate("2D/Prefebs/Calls")); }},
      {"made elsewhere",
       [] {
         // Makes the components through the registry first and attaches the finished instances
         // after, a path that does not name the types in code.
         GameObject* o = GameObject::Create("Calls");
         for (const char* type : {"PublicCalls", "PrivateCalls", "InheritedCalls", "SomeCalls"})
           o->AddComponentInstance(ComponentRegistry::Make(*ComponentRegistry::Find(type)));
         return o;
       }},
      {"copied from a live object",
       [&] {
         GameObject* original = inCode();
         // Drops the Awake and OnEnable of the original, so that the log begins with the copy's
         // own calls.
         gCalls.clear();
         GameObject* copy = Instantiate(original);
         // Ending the original logs its OnDisable and OnDestroy; cutting the log back to this size
         // removes them. The original has to go before the next frame, or its Start would be
         // logged too.
         const std::size_t made = gCalls.size();
         DestroyImmediate(original);
         gCalls.resize(made);  // the original's end
         return copy;
       }},
  };
  // Each line: the calls of one step, in component order; SomeCalls makes only OnDisable.
  const std::vector<std::pair<std::vector<std::string>, bool>> steps = {
      {{"Awake", "OnEnable"}, false},     // made and shown
      {{"Start"}, false},                 // the next frame
      {{"OnDisable"}, true},              // hidden
      {{"OnEnable"}, false},              // shown again
      {{"OnDisable", "OnDestroy"}, true}  // destroyed
  };
  std::vector<std::string> expected;
  // The flag says whether SomeCalls logs anything in that step. For the last step the first three
  // types add two entries each and SomeCalls adds OnDisable alone, seven in all. Both calls of one
  // component come before those of the next.
  for (const auto& [calls, some] : steps) {
    for (const char* type : {"PublicCalls", "PrivateCalls", "InheritedCalls", "SomeCalls"}) {
      const bool makesThem = std::string(type) != "SomeCalls";
      for (const std::string& call : calls) {
        if (makesThem || (some && call == "OnDisable")) expected.push_back(std::string(type) + "." + call);
      }
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    gCalls.clear();
    GameObject* made = c.make();
    ASSERT_NE(made, nullptr);
    Step();
    made->SetActive(false);
    // Showing again brings OnEnable only: Awake and Start are not repeated, and the expected list
    // would catch it if they were.
    made->SetActive(true);
    Destroy(made);
    Step();
    EXPECT_EQ(gCalls, expected);
  }
}

TEST_F(Lifecycle, ACopyTakesTheCurrentState) {
  WriteAsset("2D/Prefebs/Row.prefab", R"(object "Row"
  component UILabel
    text = "from the file"
object "Row/Close"
  component UIButtonActivate
    target = @"Row"
    state = false
object "Row/Badge" active=false
)");
  struct Case {
    const char* how;
    std::function<GameObject*()> make;
  };
  const Case cases[] = {
      {"from a file", [] { return Instantiate(LoadTemplate("2D/Prefebs/Row")); }},
      {"made in code",
       [] {
         GameObject* row = GameObject::Create("Row");
         row->AddComponent<UILabel>();
         auto* close = GameObject::Create("Close", row)->AddComponent<UIButtonActivate>();
         close->target = row;
         close->state = false;
         GameObject::Create("Badge", row)->SetActive(false);
         return row;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    GameObject* row = c.make();
    ASSERT_NE(row, nullptr);
    // From here on the row differs from its file, so a copy made by reading the template again
    // would still say "from the file" and hide the badge.
    row->GetComponent<UILabel>()->text = "now";
    row->Child("Badge")->SetActive(true);
    row->Child("Close")->GetComponent<UIButtonActivate>()->SetEnabled(false);
    row->tag = "Row";
    GameObject* copy = Instantiate(row);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), row->name() + "(Clone)");
    EXPECT_EQ(copy->tag, "Row");
    EXPECT_EQ(copy->GetComponent<UILabel>()->text, "now");
    ASSERT_NE(copy->Child("Badge"), nullptr);
    EXPECT_TRUE(copy->Child("Badge")->activeSelf());
    // state was set before the copy and enabled was changed after the row was made; the copy must
    // carry both.
    auto* close = copy->Child("Close")->GetComponent<UIButtonActivate>();
    EXPECT_FALSE(close->enabled());
    EXPECT_FALSE(close->state);
    EXPECT_EQ(close->target.get(), copy);  // a reference inside the tree follows the copy
    Destroy(row);
    Destroy(copy);
    Step();
  }
}

TEST_F(Lifecycle, TheOldSceneIsTornDownBeforeTheNewOneWakes) {
  WriteAsset("scenes/Scene_Title.scene", "object \"Old\"\n  component Tracer\n    id = \"old\"\n");
  WriteAsset("scenes/Scene_main.scene", "object \"New\"\n  component Tracer\n    id = \"new\"\n");
  Scenes::LoadSceneAsync("Scene_Title");
  Step();
  // Drops the calls the old scene made while it loaded, leaving only the change of scene.
  gCalls.clear();
  Scenes::LoadSceneAsync("Scene_main");
  Step();
  // Only the first four calls matter, as updates may follow. The min keeps the end iterator inside
  // a shorter log, so a failure is reported as a wrong list.
  const std::vector<std::string> first(gCalls.begin(), gCalls.begin() + std::min<size_t>(4, gCalls.size()));
  EXPECT_EQ(first, (std::vector<std::string>{"old.OnDisable", "old.OnDestroy", "new.Awake", "new.Start"}));
}

TEST_F(Lifecycle, ClicksReachDisabledHandlersPressesDoNot) {
  GameObject* button = GameObject::Create("Button");
  button->AddComponent<Collider>();
  Traced(button, "on");
  Traced(button, "off")->SetEnabled(false);
  Step();
  gCalls.clear();
  Input::Click(button);
  Input::Press(button, true);
  Step();
  std::vector<std::string> input;
  for (const auto& c : gCalls) {
    // ".On" matches the OnClick and OnPress entries and leaves out the Start and Update calls of
    // the same frame.
    if (c.find(".On") != std::string::npos && c.find("Update") == std::string::npos) input.push_back(c);
  }
  // The disabled handler gets the click but not the press, and handlers on one object are called
  // in the order they were added.
  EXPECT_EQ(input, (std::vector<std::string>{"on.OnClick", "off.OnClick", "on.OnPress"}));
}

TEST_F(Lifecycle, ALoadedSceneRunsInDepthFirstOrderWhateverTheFileOrder) {
  WriteAsset("scenes/Scene_Title.scene", R"(object "A"
  component Tracer
    id = "a"
object "B"
  component Tracer
    id = "b"
object "A/C"
  component Tracer
    id = "c"
)");
  Scenes::LoadSceneAsync("Scene_Title");
  Step();
  // The calls come phase by phase: all Awakes, then all Starts, then all Updates. In each phase C
  // comes right after its parent A, although the file lists it after B.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "c.Awake", "b.Awake", "a.Start", "c.Start",
                                              "b.Start", "a.Update", "c.Update", "b.Update"}));
  EXPECT_EQ(GameObject::Find("A/C")->GetSiblingIndex(), 0);
}

TEST_F(Lifecycle, UpdatesKeepCreationOrderAcrossHidingAndDisabling) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  Traced(a, "a");
  Tracer* tb = Traced(b, "b");
  Traced(c, "c");
  Step();
  // b stays hidden for a whole frame, while a and b's Tracer are switched off and on again between
  // frames below. A list that put returning components at its end would give another order after
  // either.
  b->SetActive(false);
  Step();
  b->SetActive(true);
  a->SetActive(false);
  a->SetActive(true);
  tb->SetEnabled(false);
  tb->SetEnabled(true);
  gCalls.clear();
  Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
}

// The frame's passes keep each component's shown state beside it: every way an object comes to
// show or hide must reach its components, those added while it was hidden included.
TEST_F(Lifecycle, UpdatesFollowTheObjectShowingHoweverItCameToShowOrHide) {
  struct Case {
    const char* name;
    std::function<void(GameObject* parent, GameObject* child, GameObject* other)> change;
    bool updates;
  };
  const Case cases[] = {
      {"the parent hidden", [](GameObject* p, GameObject*, GameObject*) { p->SetActive(false); }, false},
      {"the parent hidden and shown",
       [](GameObject* p, GameObject*, GameObject*) {
         p->SetActive(false);
         p->SetActive(true);
       },
       true},
      {"moved under a hidden parent", [](GameObject*, GameObject* c, GameObject* o) { c->SetParent(o); },
       false},
      {"moved under a hidden parent that then shows",
       [](GameObject*, GameObject* c, GameObject* o) {
         c->SetParent(o);
         o->SetActive(true);
       },
       true},
      {"moved out from under a hidden parent",
       [](GameObject* p, GameObject* c, GameObject*) {
         p->SetActive(false);
         c->SetParent(nullptr);
       },
       true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    GameObject* other = GameObject::Create("other");
    // Hidden before the change is made, so it can serve as the hidden parent that the child is
    // moved under.
    other->SetActive(false);
    Traced(child, "child");
    Step();
    k.change(parent, child, other);
    gCalls.clear();
    Step();
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "child.Update"), k.updates ? 1 : 0);
    // A child moved to the root no longer ends with either parent, so it is destroyed separately;
    // otherwise its Update would be counted in the next case.
    if (!child->parent()) DestroyImmediate(child);
    DestroyImmediate(parent);
    DestroyImmediate(other);
  }
  // Added while its object is hidden: it starts and updates once the object shows.
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  Traced(hidden, "late");
  gCalls.clear();
  Step();
  // Nothing at all is logged for a hidden object, neither when the component is added nor in the
  // frame after.
  EXPECT_TRUE(gCalls.empty());
  hidden->SetActive(true);
  Step();
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "late.Update"), 1);
}

// A find by name that found nothing is asked again only once the show count moves: every way an
// object of that name can come to be found moves it, and a frame alone does not.
TEST_F(Lifecycle, TheShowCountMovesWheneverAnObjectMayNewlyBeFound) {
  GameObject* hidden = GameObject::Create("holder");
  hidden->SetActive(false);
  GameObject* inside = GameObject::Create("inside", hidden);
  struct Case {
    const char* name;
    std::function<void()> change;
    bool moves;
  };
  const Case cases[] = {
      {"a frame", [&] { Step(); }, false},
      {"an object made", [] { GameObject::Create("made"); }, true},
      {"an object made under a hidden parent", [&] { GameObject::Create("unseen", hidden); }, false},
      {"a hidden parent shown", [&] { hidden->SetActive(true); }, true},
      {"an object hidden", [&] { hidden->SetActive(false); }, false},
      {"an object renamed", [&] { inside->SetName("renamed"); }, true},
  };
  // The cases share hidden and inside and depend on their order: one shows the parent and the next
  // hides it again. The rename therefore happens under a hidden parent and still moves the count,
  // so a change of the count does not promise that a find will succeed.
  for (const Case& c : cases) {
    const std::uint64_t before = engine::ShowCount();
    c.change();
    EXPECT_EQ(engine::ShowCount() != before, c.moves) << c.name;
  }
}

TEST_F(Lifecycle, AsynchronousLoadsCompleteOnALaterFrameThanTheAsk) {
  WriteAsset("scenes/Scene_Title.scene", "object \"T\"\n");
  struct Case {
    const char* where;
    std::function<void(AsyncHandle&)> ask;
  };
  const Case cases[] = {
      {"between frames", [](AsyncHandle& op) { op = Scenes::LoadSceneAsync("Scene_Title"); }},
      {"in a main-thread job",
       [](AsyncHandle& op) { MainThreadQueue::Post([&op] { op = Scenes::LoadSceneAsync("Scene_Title"); }); }},
      {"in an update",
       [](AsyncHandle& op) {
         // op is captured by reference and filled in during the next Step, while the loop's
         // variable is still alive.
         GameObject::Create("Asker")->AddComponent<RunOnce>()->fn = [&op] {
           op = Scenes::LoadSceneAsync("Scene_Title");
         };
       }},
      {"a missing scene, in a main-thread job",
       [](AsyncHandle& op) { MainThreadQueue::Post([&op] { op = Scenes::LoadSceneAsync("No_Such"); }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Runtime::Reset();
    AsyncHandle op;
    c.ask(op);
    // Between frames the handle is there at once. When asked from a job or an update it stays
    // empty until a frame has run, and that frame must not complete the load as well.
    if (!op) Step();  // asked during this frame
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone);
    Step();
    // One more frame completes the load. A scene that does not exist completes too, so code
    // waiting on the handle does not wait for ever.
    EXPECT_TRUE(op->isDone);
  }
}

TEST_F(Lifecycle, TheDriverSetsTheFrameRate) {
  std::string error;
  auto steps = Driver::Parse("frame-rate 30\nframes 3\n", "t.drv", error);
  ASSERT_TRUE(steps) << error;
  std::ostringstream out;
  Driver driver(out);
  EXPECT_EQ(driver.Run(*steps, "t.drv"), 0);
  // Three frames at 30 a second make 3 / 30 = 0.1 seconds.
  EXPECT_NEAR(Runtime::Get().realtime, 0.1, 1e-6);
  // Zero, a negative number, a word and a rate that is too high are refused while parsing, before
  // any step could run.
  for (const char* bad : {"frame-rate 0\n", "frame-rate -5\n", "frame-rate fast\n", "frame-rate 5000\n"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Driver::Parse(bad, "t.drv", error));
  }
}

TEST_F(Lifecycle, TheNameIndexKeepsCreationOrderThroughRemovalsAndRenames) {
  std::vector<GameObject*> rows;
  for (int i = 0; i < 8; ++i) rows.push_back(GameObject::Create("Row"));
  // Leaves rows 1, 4, 6 and 7, so the removals take the first entry, two neighbours and one
  // further on.
  for (int i : {0, 2, 3, 5}) DestroyImmediate(rows[static_cast<size_t>(i)]);
  EXPECT_EQ(GameObject::Find("Row"), rows[1]);
  rows[1]->SetName("Other");
  // With row 1 renamed, the next live one in creation order is row 4.
  EXPECT_EQ(GameObject::Find("Row"), rows[4]);
  rows[1]->SetName("Row");  // back in creation order, ahead of the rest
  EXPECT_EQ(GameObject::Find("Row"), rows[1]);
  EXPECT_EQ(Runtime::Get().ObjectsNamed("Row"),
            (std::vector<GameObject*>{rows[1], rows[4], rows[6], rows[7]}));
  GameObject* kid = GameObject::Create("Leaf", rows[6]);
  EXPECT_EQ(GameObject::Find("Row/Leaf"), kid);  // the first root "Row" without one is passed over
  // A leading slash and a doubled one make no difference to the path.
  EXPECT_EQ(GameObject::Find("/Row//Leaf"), kid);
}

TEST_F(Lifecycle, TheNameIndexFollowsNamesThatLeaveAndComeBackAndRootsThatMove) {
  // The last object of a name leaves, then the name comes back.
  GameObject* solo = GameObject::Create("Solo");
  DestroyImmediate(solo);
  EXPECT_EQ(GameObject::Find("Solo"), nullptr);
  EXPECT_TRUE(Runtime::Get().ObjectsNamed("Solo").empty());
  GameObject* again = GameObject::Create("Solo");
  EXPECT_EQ(GameObject::Find("/Solo"), again);

  // A root moved under another and back is found among the roots in creation order again.
  GameObject* first = GameObject::Create("Top");
  GameObject* second = GameObject::Create("Top");
  first->SetParent(second);
  // first is now a child, so second is the only root of that name, although first is older.
  EXPECT_EQ(GameObject::Find("/Top"), second);
  EXPECT_EQ(GameObject::Find("/Top/Top"), first);
  first->SetParent(nullptr);
  // Back among the roots, first is found ahead of second because it was made earlier, not because
  // of when it returned.
  EXPECT_EQ(GameObject::Find("/Top"), first);

  // Renamed away and destroyed before the frame ends: gone from both names.
  GameObject* kid = GameObject::Create("Kid", second);
  GameObject::Create("Kid", second);
  kid->SetName("Renamed");
  Destroy(kid);
  // The rename comes after the destroy but before the object is freed, so the index must drop it
  // under its latest name and not the one it had when it was destroyed.
  kid->SetName("Late");
  EXPECT_EQ(Runtime::Get().ObjectsNamed("Kid").size(), 1u);
  EXPECT_TRUE(Runtime::Get().ObjectsNamed("Renamed").empty());
  Step();
  EXPECT_TRUE(Runtime::Get().ObjectsNamed("Late").empty());
  // What is left is again, first, second and the other Kid.
  EXPECT_EQ(Runtime::Get().liveObjectCount(), 4u);
}

#ifndef NDEBUG
TEST(MainThreadOnly, ObjectsMadeOffTheMainThreadAbortInDebugBuilds) {
  // The threadsafe style runs the test program afresh for the death test instead of going on from
  // a bare fork, which suits a statement that starts a thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The statement runs in a child process that must die with a message matching the text below, so
  // the abort does not end the test run itself.
  EXPECT_DEATH(
      {
        std::thread t([] { GameObject::Create("Off"); });
        t.join();
      },
      "main thread only");
}
#endif

}  // namespace
