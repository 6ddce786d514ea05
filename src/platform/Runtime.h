#pragma once
// The per-frame loop. One frame, in order:
//   main-thread jobs and input events -> fixed steps -> scene-loaded callbacks ->
//   pending starts -> updates (creation order) -> routines waiting for the next
//   frame, seconds, a predicate, another routine or an operation -> late updates ->
//   GUI pass -> routines waiting for the end of the frame -> destruction.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace engine {

struct InputEvent;

class Runtime {
 public:
  static Runtime& Get();
  /// Destroys every object and routine and resets the clocks (tests).
  static void Reset();

  /// Runs one frame of `dt` seconds (unscaled). 0 or less uses the default step.
  void Step(float dt = 0);
  void StepFrames(int frames, float dt = 0);
  /// Steps whole frames until at least `seconds` of unscaled time have passed.
  void StepSeconds(double seconds, float dt = 0);
  /// Default frame step: 1/60 s, or the setting "frame.rate" frames per second.
  float defaultStep() const { return defaultStep_; }
  void SetFrameRate(float fps);

  /// Calls OnApplicationQuit on every live component and raises the quit flag.
  void Quit();
  bool quitRequested() const { return quitRequested_; }

  /// Hook run once per fixed step after the components' FixedUpdate.
  void AddFixedStepHook(std::function<void(float)> fn) { fixedHooks_.push_back(std::move(fn)); }

  // Used by GameObject, Component and the scene loader.
  /// `children`: how many it will have, when known (a file's objects).
  GameObject* NewObject(std::string name, GameObject* parent, bool holdLifecycle = false,
                        std::size_t children = 0);
  void ReleaseLifecycle(GameObject* root);  ///< Runs awake/enable for a finished tree.
  /// The same for several trees made together (a scene's roots): all are shown before any call.
  void ReleaseLifecycle(const std::vector<GameObject*>& roots);
  /// Re-reads whether each object is shown after its flag or parent changed: first every
  /// object below is marked, then the enable/disable calls run depth first.
  void UpdateShown(GameObject* const* tops, std::size_t count);
  /// A copy of `original` as it is now, under `parent`, its lifecycle held (see ReleaseLifecycle).
  GameObject* CopyTree(const GameObject* original, GameObject* parent);
  void RegisterComponent(GameObject* obj, Component* c);
  /// An object moved under `parent`: under a destroyed one, it goes with that tree.
  void Reparented(const GameObject* parent) {
    if (parent && parent->destroyed()) doomedTreesChanged_ = true;
  }
  void OnActivated(GameObject* obj);
  void OnDeactivated(GameObject* obj);
  void OnComponentEnabled(Component* c, bool on);
  void DestroyDeferred(GameObject* obj);
  /// Deferred destroy of every child of `holder`, detaching them in one step.
  void DestroyChildrenOf(GameObject* holder);
  void DestroyNow(GameObject* obj);
  void DestroyComponent(Component* c);
  Coroutine Start(Component* owner, Routine r, std::string name);
  void StopRoutines(Component* owner, const std::string* name);
  void QueueSceneLoaded(int buildIndex) { sceneLoadedQueue_.push_back(buildIndex); }
  void QueueInput(std::shared_ptr<InputEvent> e) { inputQueue_.push_back(std::move(e)); }
  /// Runs `fn` at the start of the next frame (never in the frame that asks).
  void AddFrameStartJob(std::function<void()> fn) { frameStartJobs_.push_back({frameCount, std::move(fn)}); }

  // Scenes: 0 is the persistent scene; loaded scenes get new ids.
  int currentSceneId() const { return currentSceneId_; }
  void SetCurrentSceneId(int id) { currentSceneId_ = id; }
  int NewSceneId() { return ++lastSceneId_; }
  const std::vector<GameObject*>& roots() const { return roots_.items(); }
  const SiblingList& rootList() const { return roots_; }
  void AddRoot(GameObject* o);
  void RemoveRoot(GameObject* o);
  /// Live objects of that name, in creation order.
  std::vector<GameObject*> ObjectsNamed(std::string_view name) const;
  /// Global find (see GameObject::Find).
  GameObject* FindShown(std::string_view nameOrPath) const;
  void Rename(GameObject* o, const std::string& oldName);
  size_t liveObjectCount() const;

  // Clock state, read through engine::Time.
  double time = 0, realtime = 0;
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
  long long frameCount = 0;
  double fixedAccumulator = 0;
  bool inFrame = false;

 private:
  Runtime();
  void Wake(Component* c);
  void QueueStart(Component* c);
  void Unqueue(Component* c);
  void Retire(Component* c);
  void ReleaseTrees(GameObject* const* roots, std::size_t count);
  void MarkShown(GameObject* o, bool parentShown, std::vector<GameObject*>& shown,
                 std::vector<GameObject*>& hidden);
  /// Each returns whether a component of the tree has an OnDisable or OnDestroy call due.
  bool MarkDestroyed(GameObject* top);
  bool MarkTreeDestroyed(GameObject* top);
  static bool CallsDue(const Component* c);
  void RunFixedSteps();
  void RunStarts();
  void ResumeRoutines(bool endOfFrame);
  void FreeDestroyed();
  void Free(GameObject* o);
  // Lists lent to tree walks and taken back: a rebuilt list walks thousands of small trees, and
  // walks nest (a call may show, hide or destroy objects), so each walk takes its own.
  class LentList;
  std::vector<std::vector<GameObject*>> spareLists_;
  /// `top` and its subtree depth first, parent before children, as GameObject::VisitDepthFirst.
  template <class F>
  void EachInTree(GameObject* top, F&& fn);
  void RunDestroyCallbacks(GameObject* o);
  void Release(GameObject* o);

  // Pass lists: the components that implement a pass and may run it now, in creation order.
  struct PassList {
    std::vector<Component*> items;  // null where one left
    std::vector<Component*> adds;   // joined before the next walk
    std::size_t holes = 0;
  };
  bool Wants(const Component* c, int pass) const;
  void Relist(Component* c);
  void Enlist(int pass, Component* c);
  void Delist(int pass, Component* c);
  void Prepare(int pass);
  template <class F>
  void Walk(Pass pass, F&& fn);

  float defaultStep_ = 1.0f / 60.0f;
  bool quitRequested_ = false;
  long long nextCreation_ = 0;
  int currentSceneId_ = 1, lastSceneId_ = 1;
  SiblingList roots_;
  PassList passes_[kPassCount];
  std::vector<Component*> startQueue_;  // null where one left
  std::vector<std::shared_ptr<RoutineState>> routines_;
  // A tree whose components have no calls due skips the walk that would make them, unless a
  // component joined a doomed tree after it was marked.
  struct Doomed {
    GameObject* top;
    bool calls;
  };
  std::vector<Doomed> destroyQueue_;
  bool doomedTreesChanged_ = false;
  std::vector<GameObject*> releaseQueue_;  // destroyed at once inside a callback; freed at frame end
  std::vector<std::unique_ptr<Component>> componentDestroyQueue_;
  std::vector<int> sceneLoadedQueue_;
  std::vector<std::shared_ptr<InputEvent>> inputQueue_;
  struct FrameJob {
    long long askedInFrame;
    std::function<void()> fn;
  };
  std::vector<FrameJob> frameStartJobs_;
  std::vector<std::function<void(float)>> fixedHooks_;
  struct NameIndex;
  std::unique_ptr<NameIndex> names_;

 public:
  ~Runtime();
  // Input delivery needs the private queue.
  friend void DeliverInput(Runtime&, InputEvent&);
};

}  // namespace engine
