#include "platform/Runtime.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Threads.h"
#include "platform/Time.h"

namespace engine {

struct Runtime::NameIndex {
  std::unordered_map<std::string, std::vector<GameObject*>> byName;
  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned;

  void Add(GameObject* o) {
    auto& v = byName[o->name()];
    // Keep creation order even for renamed objects.
    auto pos = std::upper_bound(v.begin(), v.end(), o, [](GameObject* a, GameObject* b) {
      return a->creationIndex() < b->creationIndex();
    });
    v.insert(pos, o);
  }
  void Remove(GameObject* o, const std::string& name) {
    auto it = byName.find(name);
    if (it == byName.end()) return;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), o), v.end());
    if (v.empty()) byName.erase(it);
  }
};

namespace {
std::unique_ptr<Runtime>& Instance() {
  static std::unique_ptr<Runtime> rt;
  return rt;
}

// Component callbacks now running. An immediate destroy inside one frees its memory
// only at the end of the frame: the dispatching code up the stack may still hold it.
int gCallbackDepth = 0;

struct CallbackScope {
  CallbackScope() { ++gCallbackDepth; }
  ~CallbackScope() { --gCallbackDepth; }
};

template <class F>
void Guarded(const char* what, Component* c, F&& fn) {
  CallbackScope scope;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " failed on " + (c->gameObject() ? c->gameObject()->Path() : "?") + ": " +
               e.what());
  }
}
}  // namespace

Runtime& Runtime::Get() {
  auto& rt = Instance();
  if (!rt) rt.reset(new Runtime());
  return *rt;
}

void Runtime::Reset() {
  Instance().reset();
  Input::Reset();
  Get();
}

Runtime::Runtime() : names_(std::make_unique<NameIndex>()) {
  double fps = Settings::GetDouble("frame.rate", 60.0);
  if (fps > 0) defaultStep_ = static_cast<float>(1.0 / fps);
  fixedDeltaTime = static_cast<float>(Settings::GetDouble("frame.fixed_step", 0.02));
}

Runtime::~Runtime() {
  // Routine frames first: they may hold pointers into objects.
  for (auto& r : routines_) r->Finish();
  routines_.clear();
  for (auto& [ptr, obj] : names_->owned) {
    obj->destroyed_ = true;
    for (Component* c : obj->componentView_) c->destroyed_ = true;
  }
  names_->owned.clear();
}

size_t Runtime::liveObjectCount() const { return names_->owned.size(); }

void Runtime::SetFrameRate(float fps) {
  if (fps > 0) defaultStep_ = 1.0f / fps;
}

GameObject* Runtime::NewObject(std::string name, GameObject* parent, bool holdLifecycle) {
  auto obj = std::unique_ptr<GameObject>(new GameObject());
  GameObject* o = obj.get();
  o->name_ = std::move(name);
  o->creationIndex_ = nextCreation_++;
  o->inScene_ = holdLifecycle;
  names_->owned.emplace(o, std::move(obj));
  names_->Add(o);
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  } else {
    o->sceneId_ = currentSceneId_;
    roots_.push_back(o);
  }
  o->RecomputeActive(parent ? parent->activeInHierarchy_ : true);
  return o;
}

void Runtime::ReleaseLifecycle(GameObject* root) {
  root->VisitDepthFirst([](GameObject* o) { o->inScene_ = false; });
  // Each object and its components wake in file order, parents first.
  root->RecomputeActive(root->parent_ ? root->parent_->activeInHierarchy_ : true);
}

void Runtime::AddRoot(GameObject* o) {
  if (o->sceneId_ != 0) o->sceneId_ = currentSceneId_;
  roots_.push_back(o);
}

void Runtime::RemoveRoot(GameObject* o) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
}

const std::vector<GameObject*>* Runtime::ObjectsNamed(const std::string& name) const {
  auto it = names_->byName.find(name);
  return it == names_->byName.end() ? nullptr : &it->second;
}

void Runtime::Rename(GameObject* o, const std::string& oldName) {
  names_->Remove(o, oldName);
  names_->Add(o);
}

void Runtime::RegisterComponent(GameObject* obj, Component* c) {
  c->creationIndex_ = nextCreation_++;
  components_.push_back(c);
  if (obj->activeInHierarchy_) Wake(c);
}

void Runtime::OnActivated(GameObject* obj) {
  auto comps = obj->componentView_;
  for (Component* c : comps) {
    if (!c->destroyed_ && obj->activeInHierarchy_) Wake(c);
  }
}

// A component on a shown object: awake once, enable if enabled, start before its first update.
void Runtime::Wake(Component* c) {
  if (!c->awoken_) {
    c->awoken_ = true;
    Guarded("Awake", c, [&] { c->Awake(); });
  }
  if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy_) {
    c->enabledCalled_ = true;
    Guarded("OnEnable", c, [&] { c->OnEnable(); });
  }
  QueueStart(c);
}

void Runtime::QueueStart(Component* c) {
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    startQueue_.push_back(c);
  }
}

// The end of a component's life: disable if it was enabled, then destroy if it woke.
void Runtime::Retire(Component* c) {
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    Guarded("OnDisable", c, [&] { c->OnDisable(); });
  }
  if (c->awoken_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
}

void Runtime::OnDeactivated(GameObject* obj) {
  auto comps = obj->componentView_;
  for (Component* c : comps) {
    StopRoutines(c, nullptr);
    if (c->enabledCalled_ && !c->destroyed_) {
      c->enabledCalled_ = false;
      Guarded("OnDisable", c, [&] { c->OnDisable(); });
    }
  }
}

void Runtime::OnComponentEnabled(Component* c, bool on) {
  GameObject* obj = c->gameObject_;
  if (!obj || !obj->activeInHierarchy_ || !c->awoken_) return;
  if (on && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    Guarded("OnEnable", c, [&] { c->OnEnable(); });
    QueueStart(c);
  } else if (!on && c->enabledCalled_) {
    c->enabledCalled_ = false;
    Guarded("OnDisable", c, [&] { c->OnDisable(); });
  }
}

void Runtime::DestroyDeferred(GameObject* obj) {
  if (obj->destroyed_) return;
  // Detach now so lookups, child lists and layout stop seeing it.
  if (obj->parent_) {
    auto& sibs = obj->parent_->children_;
    sibs.erase(std::remove(sibs.begin(), sibs.end(), obj), sibs.end());
    obj->parent_ = nullptr;
  } else {
    RemoveRoot(obj);
  }
  obj->VisitDepthFirst([this](GameObject* o) {
    o->destroyed_ = true;
    o->token_->alive = false;
    names_->Remove(o, o->name_);
    for (Component* c : o->componentView_) {
      StopRoutines(c, nullptr);
      c->destroyed_ = true;
      c->token_->alive = false;
    }
  });
  componentsDirty_ = true;
  destroyQueue_.push_back(obj);
}

void Runtime::DestroyNow(GameObject* obj) {
  if (!obj->destroyed_) DestroyDeferred(obj);
  auto it = std::find(destroyQueue_.begin(), destroyQueue_.end(), obj);
  if (it != destroyQueue_.end()) destroyQueue_.erase(it);
  // Its components may sit in the update list this very frame.
  obj->VisitDepthFirst([this](GameObject* o) {
    for (Component* c : o->componentView_) {
      std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
      std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
    }
  });
  // Inside a frame, code up the stack (a callback, a click delivery, a message, a
  // routine) may still hold the object: only its memory waits for the frame's end.
  if (gCallbackDepth > 0 || inFrame) {
    RunDestroyCallbacks(obj);
    releaseQueue_.push_back(obj);
    return;
  }
  Free(obj);
}

void Runtime::DestroyComponent(Component* c) {
  if (c->destroyed_) return;
  StopRoutines(c, nullptr);
  c->destroyed_ = true;
  c->token_->alive = false;
  if (GameObject* o = c->gameObject_) {
    auto& v = o->componentView_;
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
  }
  componentsDirty_ = true;
  componentDestroyQueue_.push_back(c);
}

void Runtime::RunDestroyCallbacks(GameObject* obj) {
  obj->VisitDepthFirst([this](GameObject* o) {
    for (Component* c : o->componentView_) Retire(c);
  });
}

void Runtime::Release(GameObject* obj) {
  // Free children before parents; collect first since the tree goes away.
  std::vector<GameObject*> all;
  obj->VisitDepthFirst([&](GameObject* o) { all.push_back(o); });
  for (auto it = all.rbegin(); it != all.rend(); ++it) names_->owned.erase(*it);
}

void Runtime::Free(GameObject* obj) {
  RunDestroyCallbacks(obj);
  Release(obj);
}

void Runtime::FreeDestroyed() {
  for (int guard = 0; guard < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) Retire(c);
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (GameObject* o : objs) RunDestroyCallbacks(o);
    CompactComponents();
    for (Component* c : comps) {
      GameObject* o = c->gameObject_;
      if (!o) continue;
      auto& own = o->owned_;
      own.erase(std::remove_if(own.begin(), own.end(), [c](auto& p) { return p.get() == c; }), own.end());
    }
    for (GameObject* o : objs) Release(o);
  }
  // Destroyed at once inside a callback: their calls have run, only the memory is left.
  if (releaseQueue_.empty()) return;
  auto released = std::move(releaseQueue_);
  releaseQueue_.clear();
  componentsDirty_ = true;  // their components may have been queued after they died
  CompactComponents();
  for (GameObject* o : released) Release(o);
}

void Runtime::CompactComponents() {
  if (!componentsDirty_) return;
  componentsDirty_ = false;
  auto dead = [](Component* c) { return c == nullptr || c->destroyed_; };
  components_.erase(std::remove_if(components_.begin(), components_.end(), dead), components_.end());
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), dead), startQueue_.end());
}

Coroutine Runtime::Start(Component* owner, Routine r, std::string name) {
  auto s = r.Release();
  if (!s) return {};
  if (!owner || owner->destroyed_ || !owner->gameObject_ || !owner->gameObject_->activeInHierarchy_) {
    Log::Error("routine " + name + " cannot start: its object " +
               (owner && owner->gameObject_ ? owner->gameObject_->Path() : std::string("?")) +
               " is not shown");
    s->Finish();
    return {};
  }
  s->owner = owner;
  s->name = std::move(name);
  routines_.push_back(s);
  Resume(s);
  return Coroutine(s);
}

void Runtime::Resume(const std::shared_ptr<RoutineState>& s) {
  if (s->done || !s->handle) return;
  s->wait = WaitKind::None;
  s->running = true;
  s->handle.resume();
  s->running = false;
  if (s->done || s->handle.done()) {
    s->Finish();
    ResumeWaitersOf(s.get());
  }
}

void Runtime::ResumeWaitersOf(RoutineState* finished) {
  auto snapshot = routines_;
  for (auto& w : snapshot) {
    if (!w->done && w->wait == WaitKind::Routine && w->other.get() == finished) {
      w->other.reset();
      Resume(w);
    }
  }
}

void Runtime::StopRoutine(const std::shared_ptr<RoutineState>& s) {
  if (!s || s->done) return;
  s->Finish();
}

void Runtime::StopRoutines(Component* owner, const std::string* name) {
  for (auto& s : routines_) {
    if (s->owner == owner && !s->done && (!name || s->name == *name)) s->Finish();
  }
}

bool Runtime::Ready(const RoutineState& s, bool endOfFrame) const {
  if (endOfFrame) return s.wait == WaitKind::EndOfFrame;
  if (s.wait == WaitKind::EndOfFrame || frameCount <= s.suspendFrame) return false;
  switch (s.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Seconds:
      return time >= s.until;
    case WaitKind::RealSeconds:
      return realtime >= s.until;
    case WaitKind::Until:
      return !s.predicate || s.predicate();
    case WaitKind::Routine:
      return !s.other || s.other->done;
    case WaitKind::Async:
      return !s.async || s.async->isDone;
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

void Runtime::ResumeRoutines(bool endOfFrame) {
  auto snapshot = routines_;
  for (auto& s : snapshot) {
    if (s->done) continue;
    bool ready = false;
    try {
      ready = Ready(*s, endOfFrame);
    } catch (const std::exception& e) {
      Log::Error("routine " + s->name + " wait condition failed: " + e.what());
      s->Finish();
      continue;
    }
    if (ready) Resume(s);
  }
}

template <class F>
void Runtime::ForEachLive(F&& fn) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && !c->destroyed_ && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_) fn(c);
  }
}

void Runtime::RunStarts() {
  for (int guard = 0; guard < 64 && !startQueue_.empty(); ++guard) {
    auto batch = std::move(startQueue_);
    startQueue_.clear();
    for (Component* c : batch) {
      if (!c || c->destroyed_) continue;
      c->startQueued_ = false;
      if (c->started_) continue;
      if (!c->isActiveAndEnabled()) continue;  // queued again when it next shows
      c->started_ = true;
      Guarded("Start", c, [&] { c->Start(); });
    }
  }
}

void Runtime::RunFixedSteps() {
  fixedAccumulator += deltaTime;
  int steps = 0;
  while (fixedDeltaTime > 0 && fixedAccumulator + 1e-9 >= fixedDeltaTime && steps < 1000) {
    fixedAccumulator -= fixedDeltaTime;
    ++steps;
    ForEachLive([](Component* c) { Guarded("FixedUpdate", c, [&] { c->FixedUpdate(); }); });
    for (auto& h : fixedHooks_) h(fixedDeltaTime);
  }
}

void Runtime::Step(float dt) {
  if (dt <= 0) dt = defaultStep_;
  inFrame = true;
  ++frameCount;
  unscaledDeltaTime = dt;
  deltaTime = dt * timeScale;
  time += deltaTime;
  realtime += dt;

  MainThreadQueue::Drain();
  auto jobs = std::move(frameStartJobs_);
  frameStartJobs_.clear();
  for (auto& j : jobs) j();
  Input::BeginFrame(inputQueue_);

  RunFixedSteps();

  auto loaded = std::move(sceneLoadedQueue_);
  sceneLoadedQueue_.clear();
  for (int idx : loaded) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c && !c->destroyed_ && c->awoken_ && c->gameObject_->activeInHierarchy_) {
        Guarded("OnLevelWasLoaded", c, [&] { c->OnLevelWasLoaded(idx); });
      }
    }
  }

  RunStarts();
  ForEachLive([](Component* c) { Guarded("Update", c, [&] { c->Update(); }); });
  ResumeRoutines(false);
  ForEachLive([](Component* c) { Guarded("LateUpdate", c, [&] { c->LateUpdate(); }); });
  ForEachLive([](Component* c) { Guarded("OnGUI", c, [&] { c->OnGUI(); }); });
  ResumeRoutines(true);
  FreeDestroyed();
  CompactComponents();
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return s->done; }),
                  routines_.end());
  inFrame = false;
}

void Runtime::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void Runtime::StepSeconds(double seconds, float dt) {
  if (dt <= 0) dt = defaultStep_;
  double target = realtime + seconds - 1e-9;
  while (realtime < target && !quitRequested_) Step(dt);
}

void Runtime::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && !c->destroyed_ && c->awoken_) Guarded("OnApplicationQuit", c, [&] { c->OnApplicationQuit(); });
  }
}

// ---- Time ----
double Time::time() { return Runtime::Get().time; }
float Time::deltaTime() { return Runtime::Get().deltaTime; }
float Time::unscaledDeltaTime() { return Runtime::Get().unscaledDeltaTime; }
double Time::realtimeSinceStartup() { return Runtime::Get().realtime; }
float Time::timeScale() { return Runtime::Get().timeScale; }
void Time::SetTimeScale(float s) { Runtime::Get().timeScale = s < 0 ? 0 : s; }
float Time::fixedDeltaTime() { return Runtime::Get().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) {
  if (s > 0) Runtime::Get().fixedDeltaTime = s;
}
long long Time::frameCount() { return Runtime::Get().frameCount; }
void Time::AdvanceRealtime(double s) { Runtime::Get().realtime += s; }

}  // namespace engine
