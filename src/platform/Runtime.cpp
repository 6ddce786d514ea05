#include "platform/Runtime.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <unordered_map>
#include <utility>

#include "platform/ComponentRegistry.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ObjectTable.h"
#include "platform/SceneFile.h"
#include "platform/Settings.h"
#include "platform/ShowCount.h"
#include "platform/TextHash.h"
#include "platform/Threads.h"
#include "platform/Time.h"

namespace engine {

namespace {
// A list in creation order whose members know their place: removal leaves a hole,
// and the holes are squeezed out once they are half the list.
struct SlotList {
  std::vector<GameObject*> items;
  std::size_t holes = 0;
  std::size_t live() const { return items.size() - holes; }
};
}  // namespace

struct NameEntry {
  SlotList all;    // every live object of the name
  SlotList roots;  // those among them that are roots
};

struct Runtime::NameIndex {
  using Entry = NameEntry;
  using Slot = int ObjectTable::Listed::*;
  std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> byName;
  std::vector<GameObject*> live;  // every object not yet freed; each knows its place

  void Own(GameObject* o) {
    ObjectTable::ListedOf(o).live = static_cast<int>(live.size());
    live.push_back(o);
  }
  void Free(GameObject* o) {
    const auto slot = static_cast<std::size_t>(ObjectTable::ListedOf(o).live);
    live[slot] = live.back();
    ObjectTable::ListedOf(live[slot]).live = static_cast<int>(slot);
    live.pop_back();
    delete o;
  }

  static void Squeeze(SlotList& l, Slot slot) {
    std::size_t w = 0;
    for (GameObject* o : l.items) {
      if (!o) continue;
      ObjectTable::ListedOf(o).*slot = static_cast<int>(w);
      l.items[w++] = o;
    }
    l.items.resize(w);
    l.holes = 0;
  }
  static void Insert(SlotList& l, GameObject* o, Slot slot) {
    auto& v = l.items;
    if (v.empty() || (v.back() && v.back()->creationIndex() < o->creationIndex())) {
      ObjectTable::ListedOf(o).*slot = static_cast<int>(v.size());
      v.push_back(o);
      return;
    }
    // A renamed or re-rooted older object: keep creation order.
    Squeeze(l, slot);
    auto pos = std::upper_bound(v.begin(), v.end(), o, [](GameObject* a, GameObject* b) {
      return a->creationIndex() < b->creationIndex();
    });
    pos = v.insert(pos, o);
    for (auto it = pos; it != v.end(); ++it)
      ObjectTable::ListedOf(*it).*slot = static_cast<int>(it - v.begin());
  }
  static void Erase(SlotList& l, GameObject* o, Slot slot) {
    int& i = ObjectTable::ListedOf(o).*slot;
    if (i < 0 || static_cast<std::size_t>(i) >= l.items.size() || l.items[static_cast<size_t>(i)] != o)
      return;
    l.items[static_cast<size_t>(i)] = nullptr;
    i = -1;
    ++l.holes;
    if (l.holes * 2 > l.items.size()) Squeeze(l, slot);
  }

  void Add(GameObject* o) {
    Entry& e = byName[o->name()];
    o->nameEntry_ = &e;  // entries stay put while the map grows
    Insert(e.all, o, &ObjectTable::Listed::name);
    if (!o->parent()) Insert(e.roots, o, &ObjectTable::Listed::rootName);
  }
  void Remove(GameObject* o, std::string_view name) {
    Entry* e = std::exchange(o->nameEntry_, nullptr);
    if (!e) return;
    Erase(e->all, o, &ObjectTable::Listed::name);
    Erase(e->roots, o, &ObjectTable::Listed::rootName);
    if (e->all.live() != 0) return;
    if (auto it = byName.find(name); it != byName.end() && &it->second == e) byName.erase(it);
  }
  void RootAdded(GameObject* o) {
    if (o->nameEntry_ && ObjectTable::ListedOf(o).rootName < 0)
      Insert(o->nameEntry_->roots, o, &ObjectTable::Listed::rootName);
  }
  void RootRemoved(GameObject* o) {
    if (o->nameEntry_) Erase(o->nameEntry_->roots, o, &ObjectTable::Listed::rootName);
  }
};

namespace {
std::unique_ptr<Runtime>& Instance() {
  static std::unique_ptr<Runtime> rt;
  return rt;
}

std::uint64_t gShowCount = 0;

// Component callbacks now running. An immediate destroy inside one frees its memory
// only at the end of the frame: the dispatching code up the stack may still hold it.
int gCallbackDepth = 0;

struct CallbackScope {
  CallbackScope() { ++gCallbackDepth; }
  ~CallbackScope() { --gCallbackDepth; }
};

// A callback whose failure is logged; the caller holds the callback scope.
template <class F>
void Caught(const char* what, Component* c, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " failed on " + (c->gameObject() ? c->gameObject()->Path() : "?") + ": " +
               e.what());
  }
}

template <class F>
void Guarded(const char* what, Component* c, F&& fn) {
  CallbackScope scope;
  Caught(what, c, std::forward<F>(fn));
}

constexpr int kPending = -2;  // pass slots at or below this are places in the list's adds
// Walks of each pass list now running: none may move the list's items.
int gWalks[kPassCount] = {};
int P(Pass p) { return static_cast<int>(p); }
}  // namespace

class Runtime::LentList {
 public:
  explicit LentList(Runtime& rt) : rt_(rt) {
    if (!rt.spareLists_.empty()) {
      items = std::move(rt.spareLists_.back());
      rt.spareLists_.pop_back();
    }
  }
  ~LentList() {
    items.clear();
    if (rt_.spareLists_.size() < kKept) rt_.spareLists_.push_back(std::move(items));
  }
  LentList(const LentList&) = delete;
  LentList& operator=(const LentList&) = delete;

  std::vector<GameObject*> items;

 private:
  static constexpr std::size_t kKept = 16;
  Runtime& rt_;
};

template <class F>
void Runtime::EachInTree(GameObject* top, F&& fn) {
  // Each object's children are taken after its own call, so a call may change them.
  LentList stack(*this);
  stack.items.push_back(top);
  while (!stack.items.empty()) {
    GameObject* o = stack.items.back();
    stack.items.pop_back();
    fn(o);
    const auto& kids = o->children_.items();
    stack.items.insert(stack.items.end(), kids.rbegin(), kids.rend());
  }
}

std::uint64_t ShowCount() { return gShowCount; }

Runtime& Runtime::Get() {
  auto& rt = Instance();
  if (!rt) rt.reset(new Runtime());
  return *rt;
}

void Runtime::Reset() {
  Instance().reset();
  Input::Reset();
  Log::ClearSecrets();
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
  componentDestroyQueue_.clear();
  for (GameObject* obj : names_->live) {
    obj->destroyed_ = true;
    for (Component* c : obj->componentView_) c->destroyed_ = true;
  }
  for (GameObject* obj : names_->live) delete obj;
  names_->live.clear();
}

size_t Runtime::liveObjectCount() const { return names_->live.size(); }

void Runtime::SetFrameRate(float fps) {
  if (fps > 0) defaultStep_ = 1.0f / fps;
}

GameObject* Runtime::NewObject(std::string name, GameObject* parent, bool holdLifecycle,
                               std::size_t children) {
  TW_MAIN_THREAD_ONLY("creating an object");
  auto obj = std::unique_ptr<GameObject>(new GameObject);  // every member has its own initialiser
  GameObject* o = obj.get();
  o->name_ = std::move(name);
  o->nameHash_ = TextHash{}(o->name_);
  o->creationIndex_ = nextCreation_++;
  o->inScene_ = holdLifecycle;
  if (children) o->children_.Reserve(children);
  names_->Own(obj.release());
  if (parent) {
    o->parent_ = parent;
    parent->children_.PushBack(o);
    Reparented(parent);
  } else {
    o->sceneId_ = currentSceneId_;
    roots_.PushBack(o);
  }
  names_->Add(o);
  o->RecomputeActive();
  return o;
}

void Runtime::ReleaseLifecycle(GameObject* root) { ReleaseTrees(&root, 1); }

void Runtime::ReleaseLifecycle(const std::vector<GameObject*>& roots) {
  ReleaseTrees(roots.data(), roots.size());
}

void Runtime::ReleaseTrees(GameObject* const* roots, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) EachInTree(roots[i], [](GameObject* o) { o->inScene_ = false; });
  UpdateShown(roots, count);
}

void Runtime::MarkShown(GameObject* o, bool parentShown, std::vector<GameObject*>& shown,
                        std::vector<GameObject*>& hidden) {
  bool now = parentShown && o->activeSelf_ && !o->inScene_ && !o->destroyed_;
  if (now == o->activeInHierarchy_) return;
  o->activeInHierarchy_ = now;
  if (now) ++gShowCount;
  for (Component* c : o->componentView_) c->shown_ = now;
  (now ? shown : hidden).push_back(o);
  for (GameObject* c : o->children_.items()) MarkShown(c, now, shown, hidden);
}

void Runtime::UpdateShown(GameObject* const* tops, std::size_t count) {
  LentList shown(*this), hidden(*this);
  for (std::size_t i = 0; i < count; ++i) {
    GameObject* t = tops[i];
    MarkShown(t, t->parent_ ? t->parent_->activeInHierarchy_ : true, shown.items, hidden.items);
  }
  // Each call only while its object still reads so: an earlier call may have changed it.
  for (GameObject* o : hidden.items) {
    if (!o->activeInHierarchy_) OnDeactivated(o);
  }
  for (GameObject* o : shown.items) {
    if (o->activeInHierarchy_ && !o->destroyed_) OnActivated(o);
  }
}

void Runtime::AddRoot(GameObject* o) {
  roots_.PushBack(o);
  names_->RootAdded(o);
}

void Runtime::RemoveRoot(GameObject* o) {
  roots_.Remove(o);
  names_->RootRemoved(o);
}

std::vector<GameObject*> Runtime::ObjectsNamed(std::string_view name) const {
  std::vector<GameObject*> out;
  auto it = names_->byName.find(name);
  if (it == names_->byName.end()) return out;
  for (GameObject* o : it->second.all.items) {
    if (o) out.push_back(o);
  }
  return out;
}

GameObject* Runtime::FindShown(std::string_view path) const {
  bool rooted = !path.empty() && path.front() == '/';
  // Segments one at a time: nothing is allocated.
  std::size_t pos = 0;
  auto next = [&]() -> std::string_view {
    while (pos < path.size() && path[pos] == '/') ++pos;
    std::size_t b = pos;
    while (pos < path.size() && path[pos] != '/') ++pos;
    return path.substr(b, pos - b);
  };
  std::string_view first = next();
  if (first.empty()) return nullptr;
  auto it = names_->byName.find(first);
  if (it == names_->byName.end()) return nullptr;
  const std::size_t rest = pos;
  bool isPath = rooted;
  for (std::size_t i = rest; i < path.size() && !isPath; ++i) isPath = path[i] != '/';
  if (!isPath) {
    // A shown root of the name goes first: a screen's nested copy of a root's name (a
    // "UI Root (2D)" inside a shown popup) must not hide the scene's own root.
    for (GameObject* r : it->second.roots.items) {
      if (r && r->activeInHierarchy_) return r;
    }
    for (GameObject* o : it->second.all.items) {
      if (o && o->activeInHierarchy_) return o;
    }
    return nullptr;
  }
  for (GameObject* r : it->second.roots.items) {
    if (!r || !r->activeInHierarchy_) continue;
    GameObject* cur = r;
    pos = rest;
    for (std::string_view seg = next(); cur && !seg.empty(); seg = next()) {
      const std::size_t h = TextHash{}(seg);
      const auto& hashes = cur->children_.hashes();
      const auto& kids = cur->children_.items();
      GameObject* found = nullptr;
      for (size_t i = 0; i < hashes.size() && !found; ++i) {
        GameObject* ch = kids[i];
        if (hashes[i] == h && ch->activeInHierarchy_ && ch->name_ == seg) found = ch;
      }
      cur = found;
    }
    if (cur) return cur;
  }
  return nullptr;
}

void Runtime::Rename(GameObject* o, const std::string& oldName) {
  ++gShowCount;
  o->nameHash_ = TextHash{}(o->name_);
  if (GameObject* p = o->parent_) p->children_.SetHash(o, o->nameHash_);
  names_->Remove(o, oldName);
  names_->Add(o);
}

void Runtime::RegisterComponent(GameObject* obj, Component* c) {
  c->creationIndex_ = nextCreation_++;
  if (obj->destroyed_) doomedTreesChanged_ = true;
  if (obj->activeInHierarchy_) Wake(c);
}

namespace {

// A copy of an object's component list for a walk whose calls may add or remove components: on
// the stack for the few an object has, so showing and hiding a tree allocates nothing per object.
class ComponentSnapshot {
 public:
  explicit ComponentSnapshot(const ComponentList& list) : size_(list.size()) {
    if (size_ <= kInline) {
      std::copy(list.begin(), list.end(), inline_);
    } else {
      heap_.assign(list.begin(), list.end());
    }
  }
  Component* const* begin() const { return size_ <= kInline ? inline_ : heap_.data(); }
  Component* const* end() const { return begin() + size_; }

 private:
  static constexpr std::size_t kInline = 8;
  std::size_t size_;
  Component* inline_[kInline];
  std::vector<Component*> heap_;
};

}  // namespace

void Runtime::OnActivated(GameObject* obj) {
  if (obj->componentView_.empty()) return;
  const ComponentSnapshot comps(obj->componentView_);  // a call may add or remove components
  for (Component* c : comps) {
    if (!c->destroyed_ && obj->activeInHierarchy_) Wake(c);
  }
}

// A component on a shown object: awake once, enable if enabled, start before its first update.
void Runtime::Wake(Component* c) {
  if (!c->awoken_) {
    c->awoken_ = true;
    if (c->implements(Hook::Awake)) Guarded("Awake", c, [&] { c->Awake(); });
  }
  if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy_) {
    c->enabledCalled_ = true;
    if (c->implements(Hook::OnEnable)) Guarded("OnEnable", c, [&] { c->OnEnable(); });
  }
  if (c->destroyed_) return;
  QueueStart(c);
  Relist(c);
}

void Runtime::QueueStart(Component* c) {
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    c->startSlot_ = static_cast<int>(startQueue_.size());
    startQueue_.push_back(c);
  }
}

void Runtime::Unqueue(Component* c) {
  if (c->startSlot_ >= 0 && static_cast<size_t>(c->startSlot_) < startQueue_.size() &&
      startQueue_[static_cast<size_t>(c->startSlot_)] == c)
    startQueue_[static_cast<size_t>(c->startSlot_)] = nullptr;
  c->startSlot_ = -1;
  c->startQueued_ = false;
  if (!(c->passMask_ & kPassBits)) return;
  for (int p = 0; p < kPassCount; ++p) {
    if (c->passSlot_[p] != -1) Delist(p, c);
  }
}

// The end of a component's life, once: disable if it was enabled, then destroy if it woke.
void Runtime::Retire(Component* c) {
  if (c->retired_) return;
  c->retired_ = true;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    if (c->implements(Hook::OnDisable)) Guarded("OnDisable", c, [&] { c->OnDisable(); });
  }
  if (c->awoken_ && c->implements(Hook::OnDestroy)) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
}

void Runtime::OnDeactivated(GameObject* obj) {
  if (obj->componentView_.empty()) return;
  const ComponentSnapshot comps(obj->componentView_);
  for (Component* c : comps) {
    StopRoutines(c, nullptr);
    if (c->enabledCalled_ && !c->destroyed_) {
      c->enabledCalled_ = false;
      if (c->implements(Hook::OnDisable)) Guarded("OnDisable", c, [&] { c->OnDisable(); });
    }
    if (!c->destroyed_) Relist(c);
  }
}

void Runtime::OnComponentEnabled(Component* c, bool on) {
  GameObject* obj = c->gameObject_;
  if (!obj || !obj->activeInHierarchy_ || !c->awoken_) {
    Relist(c);
    return;
  }
  if (on && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    if (c->implements(Hook::OnEnable)) Guarded("OnEnable", c, [&] { c->OnEnable(); });
    if (!c->destroyed_) QueueStart(c);
  } else if (!on && c->enabledCalled_) {
    c->enabledCalled_ = false;
    if (c->implements(Hook::OnDisable)) Guarded("OnDisable", c, [&] { c->OnDisable(); });
  }
  if (!c->destroyed_) Relist(c);
}

// ---- pass lists ----

bool Runtime::Wants(const Component* c, int pass) const {
  if (!(c->passMask_ & (1u << pass)) || c->destroyed_ || !c->gameObject_) return false;
  switch (static_cast<Pass>(pass)) {
    case Pass::Quit:
      return c->awoken_;
    case Pass::LevelLoaded:
      return c->awoken_ && c->gameObject_->activeInHierarchy_;
    default:
      return c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_;
  }
}

void Runtime::Relist(Component* c) {
  if (!(c->passMask_ & kPassBits)) return;  // in no pass list, ever
  for (int p = 0; p < kPassCount; ++p) {
    bool want = Wants(c, p);
    if (want && c->passSlot_[p] == -1)
      Enlist(p, c);
    else if (!want && c->passSlot_[p] != -1)
      Delist(p, c);
  }
}

void Runtime::Enlist(int pass, Component* c) {
  PassList& l = passes_[pass];
  c->passSlot_[pass] = kPending - static_cast<int>(l.adds.size());
  l.adds.push_back(c);
}

void Runtime::Delist(int pass, Component* c) {
  PassList& l = passes_[pass];
  int s = c->passSlot_[pass];
  if (s >= 0) {
    l.items[static_cast<size_t>(s)] = nullptr;
    ++l.holes;
  } else if (s <= kPending) {
    l.adds[static_cast<size_t>(kPending - s)] = nullptr;
  }
  c->passSlot_[pass] = -1;
}

// Joins the components listed since the last walk, keeping creation order. A walk nested in a
// walk of the same list leaves the joins for the next one.
void Runtime::Prepare(int pass) {
  if (gWalks[pass] > 0) return;
  PassList& l = passes_[pass];
  auto byCreation = [](const Component* a, const Component* b) {
    return a->creationIndex_ < b->creationIndex_;
  };
  if (!l.adds.empty()) {
    std::erase(l.adds, nullptr);
    std::sort(l.adds.begin(), l.adds.end(), byCreation);
  }
  const bool inOrder = l.holes == 0 && (l.items.empty() || l.adds.empty() ||
                                        l.items.back()->creationIndex_ < l.adds.front()->creationIndex_);
  if (inOrder) {
    for (Component* c : l.adds) {
      c->passSlot_[pass] = static_cast<int>(l.items.size());
      l.items.push_back(c);
    }
    l.adds.clear();
    return;
  }
  if (l.adds.empty() && l.holes * 2 <= l.items.size()) return;  // few holes: walk past them
  std::erase(l.items, nullptr);
  const auto mid = static_cast<std::ptrdiff_t>(l.items.size());
  l.items.insert(l.items.end(), l.adds.begin(), l.adds.end());
  std::inplace_merge(l.items.begin(), l.items.begin() + mid, l.items.end(), byCreation);
  for (size_t i = 0; i < l.items.size(); ++i) l.items[i]->passSlot_[pass] = static_cast<int>(i);
  l.adds.clear();
  l.holes = 0;
}

template <class F>
void Runtime::Walk(Pass pass, F&& fn) {
  const int p = P(pass);
  Prepare(p);
  // The list does not move during its walk: joins wait in `adds`, leavers leave a hole.
  const PassList& l = passes_[p];
  Component* const* const items = l.items.data();
  const size_t n = l.items.size();  // joined later: next walk
  struct Walking {
    int& count;
    explicit Walking(int& c) : count(++c) {}
    ~Walking() { --count; }
  } walking(gWalks[p]);
  for (size_t i = 0; i < n; ++i) {
    if (Component* c = items[i]) fn(c);
  }
}

// ---- destruction ----

// Detaches `top` and marks its tree destroyed: lookups, lists and passes stop seeing it.
bool Runtime::MarkDestroyed(GameObject* top) {
  if (top->parent_) {
    top->parent_->children_.Remove(top);
    top->parent_ = nullptr;
  } else {
    RemoveRoot(top);
  }
  return MarkTreeDestroyed(top);
}

bool Runtime::CallsDue(const Component* c) {
  return !c->retired_ && ((c->enabledCalled_ && c->implements(Hook::OnDisable)) ||
                          (c->awoken_ && c->implements(Hook::OnDestroy)));
}

bool Runtime::MarkTreeDestroyed(GameObject* o) {
  o->destroyed_ = true;
  if (o->token_) o->token_->alive = false;
  names_->Remove(o, o->name_);
  bool calls = false;
  for (Component* c : o->componentView_) {
    StopRoutines(c, nullptr);
    c->destroyed_ = true;
    c->token_->alive = false;
    Unqueue(c);
    calls = calls || CallsDue(c);
  }
  for (GameObject* c : o->children_.items()) calls = MarkTreeDestroyed(c) || calls;
  return calls;
}

void Runtime::DestroyDeferred(GameObject* obj) {
  TW_MAIN_THREAD_ONLY("destroying an object");
  if (obj->destroyed_) return;
  const bool calls = MarkDestroyed(obj);
  destroyQueue_.push_back({obj, calls});
}

void Runtime::DestroyChildrenOf(GameObject* holder) {
  TW_MAIN_THREAD_ONLY("destroying an object");
  if (holder->destroyed_ || holder->children_.empty()) return;  // a destroyed holder takes them along
  auto kids = holder->children_.TakeAll();
  for (GameObject* c : kids) {
    c->parent_ = nullptr;
    if (c->destroyed_) continue;
    const bool calls = MarkTreeDestroyed(c);
    destroyQueue_.push_back({c, calls});
  }
}

void Runtime::DestroyNow(GameObject* obj) {
  TW_MAIN_THREAD_ONLY("destroying an object");
  if (obj->immediate_) return;  // already gone at once, or going with a tree that is
  if (!obj->destroyed_) {
    MarkDestroyed(obj);
  } else if (obj->parent_) {
    // Inside a tree destroyed earlier this frame: cut it out so it is freed once, now.
    obj->parent_->children_.Remove(obj);
    obj->parent_ = nullptr;
  } else if (auto it = std::find_if(destroyQueue_.begin(), destroyQueue_.end(),
                                    [obj](const Doomed& d) { return d.top == obj; });
             it != destroyQueue_.end()) {
    destroyQueue_.erase(it);
  }
  EachInTree(obj, [](GameObject* o) { o->immediate_ = true; });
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
  TW_MAIN_THREAD_ONLY("destroying a component");
  if (c->destroyed_) return;
  StopRoutines(c, nullptr);
  c->destroyed_ = true;
  c->token_->alive = false;
  Unqueue(c);
  GameObject* o = c->gameObject_;
  if (!o) return;
  // The queue owns it now; its object keeps a note so that freeing the object first
  // still runs its calls while the object exists.
  if (!o->componentView_.Remove(c)) return;
  componentDestroyQueue_.push_back(std::unique_ptr<Component>(c));
  if (!o->pendingComponents_) o->pendingComponents_ = std::make_unique<std::vector<Component*>>();
  o->pendingComponents_->push_back(c);
}

void Runtime::RunDestroyCallbacks(GameObject* obj) {
  EachInTree(obj, [this](GameObject* o) {
    for (size_t i = 0; i < o->componentView_.size(); ++i) Retire(o->componentView_[i]);
  });
}

void Runtime::Release(GameObject* obj) {
  // Free children before parents; collect first since the tree goes away.
  LentList lent(*this);
  std::vector<GameObject*>& all = lent.items;
  EachInTree(obj, [&](GameObject* o) { all.push_back(o); });
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    GameObject* o = *it;
    if (o->pendingComponents_) {
      for (Component* c : *o->pendingComponents_) {
        Retire(c);
        c->gameObject_ = nullptr;
        c->shown_ = false;
      }
      o->pendingComponents_.reset();
    }
    if (!o->destroyed_) {
      // Made or moved under the tree after it was destroyed: out of the lookups before it goes.
      o->destroyed_ = true;
      names_->Remove(o, o->name_);
    }
    for (Component* c : o->componentView_) {
      if (!c->destroyed_) Unqueue(c);  // joined after its object was marked; the rest left the queues then
    }
    names_->Free(o);
  }
}

void Runtime::Free(GameObject* obj) {
  RunDestroyCallbacks(obj);
  Release(obj);
}

void Runtime::FreeDestroyed() {
  for (int guard = 0; guard < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& c : comps) {
      if (GameObject* o = c->gameObject_; o && o->pendingComponents_)
        std::erase(*o->pendingComponents_, c.get());
      Retire(c.get());
    }
    comps.clear();
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const Doomed& d : objs) {
      if (d.calls || doomedTreesChanged_) RunDestroyCallbacks(d.top);
    }
    // A destroy call may have destroyed part of this batch at once: that part left the tree.
    for (const Doomed& d : objs) {
      if (!d.top->immediate_) Release(d.top);
    }
  }
  doomedTreesChanged_ = false;
  // Destroyed at once inside a callback: their calls have run, only the memory is left.
  if (releaseQueue_.empty()) return;
  auto released = std::move(releaseQueue_);
  releaseQueue_.clear();
  for (GameObject* o : released) Release(o);
}

// ---- routines ----

Coroutine Runtime::Start(Component* owner, Routine r, std::string name) {
  TW_MAIN_THREAD_ONLY("starting a routine");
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
  auto& mine = owner->extras().running;
  if (mine.size() == mine.capacity()) std::erase_if(mine, [](auto& x) { return x->done; });
  mine.push_back(s);
  s->Resume();
  return Coroutine(s);
}

void Runtime::StopRoutines(Component* owner, const std::string* name) {
  if (!owner->extras_) return;
  auto& mine = owner->extras_->running;
  for (auto& s : mine) {
    if (!s->done && (!name || s->name == *name)) s->Finish();
  }
  std::erase_if(mine, [](auto& s) { return s->done; });
}

void Runtime::ResumeRoutines(bool endOfFrame) {
  // By index: routines started now are appended and wait for a later pass.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->done) continue;
    bool ready = false;
    try {
      ready = s->Ready(*this, endOfFrame);
    } catch (const std::exception& e) {
      Log::Error("routine " + s->name + " wait condition failed: " + e.what());
      s->Finish();
      continue;
    }
    // Held here: the step may start routines and grow the list.
    if (ready) std::shared_ptr<RoutineState>(routines_[i])->Resume();
  }
}

void Runtime::RunStarts() {
  // By index: starts queued by a start run in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    startQueue_[i] = nullptr;
    c->startSlot_ = -1;
    c->startQueued_ = false;
    if (c->destroyed_ || c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again when it next shows
    c->started_ = true;
    if (c->implements(Hook::Start)) Guarded("Start", c, [&] { c->Start(); });
    if (!c->destroyed_) Relist(c);
  }
  startQueue_.clear();
}

namespace {
bool Live(const Component* c) { return c->runsInFrame(); }
}  // namespace

void Runtime::RunFixedSteps() {
  fixedAccumulator += deltaTime;
  int steps = 0;
  while (fixedDeltaTime > 0 && fixedAccumulator + 1e-9 >= fixedDeltaTime && steps < 1000) {
    fixedAccumulator -= fixedDeltaTime;
    ++steps;
    {
      CallbackScope scope;  // one for the whole pass: between its calls nothing else runs
      Walk(Pass::FixedUpdate, [](Component* c) {
        if (Live(c)) Caught("FixedUpdate", c, [&] { c->FixedUpdate(); });
      });
    }
    for (auto& h : fixedHooks_) h(fixedDeltaTime);
  }
}

void Runtime::Step(float dt) {
  TW_MAIN_THREAD_ONLY("stepping a frame");
  if (dt <= 0) dt = defaultStep_;
  inFrame = true;
  ++frameCount;
  unscaledDeltaTime = dt;
  deltaTime = dt * timeScale;
  time += deltaTime;
  realtime += dt;

  MainThreadQueue::Drain();
  if (!frameStartJobs_.empty()) {
    // Only what was asked before this frame: a load asked now completes next frame.
    std::vector<FrameJob> due, later;
    for (auto& j : frameStartJobs_) (j.askedInFrame < frameCount ? due : later).push_back(std::move(j));
    frameStartJobs_ = std::move(later);
    for (auto& j : due) j.fn();
  }
  Input::BeginFrame(inputQueue_);

  RunFixedSteps();

  if (!sceneLoadedQueue_.empty()) {
    auto loaded = std::move(sceneLoadedQueue_);
    sceneLoadedQueue_.clear();
    for (int idx : loaded) {
      Walk(Pass::LevelLoaded, [idx](Component* c) {
        if (!c->destroyed() && c->gameObject()->activeInHierarchy())
          Guarded("OnLevelWasLoaded", c, [&] { c->OnLevelWasLoaded(idx); });
      });
    }
  }

  RunStarts();
  // One callback scope for each whole pass: between its calls nothing else runs.
  {
    CallbackScope scope;
    Walk(Pass::Update, [](Component* c) {
      if (Live(c)) Caught("Update", c, [&] { c->Update(); });
    });
  }
  ResumeRoutines(false);
  {
    CallbackScope scope;
    Walk(Pass::LateUpdate, [](Component* c) {
      if (Live(c)) Caught("LateUpdate", c, [&] { c->LateUpdate(); });
    });
    Walk(Pass::OnGUI, [](Component* c) {
      if (Live(c)) Caught("OnGUI", c, [&] { c->OnGUI(); });
    });
  }
  ResumeRoutines(true);
  FreeDestroyed();
  std::erase_if(routines_, [](auto& s) { return s->done; });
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
  Walk(Pass::Quit, [](Component* c) {
    if (!c->destroyed()) Guarded("OnApplicationQuit", c, [&] { c->OnApplicationQuit(); });
  });
}

// ---- copies ----

namespace {
// The file entry a component was made from: the n-th of its type on its object's entry.
const ComponentDesc* SourceOf(const Component* c) {
  const GameObject* o = c->gameObject();
  const auto& desc = o->sourceDesc();
  if (!desc || o->sourceIndex() < 0 || static_cast<size_t>(o->sourceIndex()) >= desc->objects.size())
    return nullptr;
  std::string_view type = c->typeName();
  int nth = 0;
  for (const Component* other : o->components()) {
    if (other == c) break;
    if (other->typeName() == type) ++nth;
  }
  for (const auto& cd : desc->objects[static_cast<size_t>(o->sourceIndex())].components) {
    if (cd.type == type && nth-- == 0) return &cd;
  }
  return nullptr;
}
}  // namespace

GameObject* Runtime::CopyTree(const GameObject* original, GameObject* parent) {
  CopyMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  auto copy = [&](auto& self, const GameObject* from, GameObject* under) -> GameObject* {
    GameObject* o = NewObject(from->name_, under, /*holdLifecycle=*/true);
    map.objects[from] = o;
    o->activeSelf_ = from->activeSelf_;
    o->tag = from->tag;
    o->layer = from->layer;
    o->transform.SetLocalPose(from->transform);
    o->SetSource(from->sourceDesc_, from->sourceIndex_);
    for (Component* c : from->componentView_) {
      std::unique_ptr<Component> made = c->copier_ ? c->copier_(*c) : nullptr;
      if (!made) {
        Log::Warning("Instantiate: the component " +
                     std::string(c->typeName().empty() ? "(unregistered)" : c->typeName()) + " of " +
                     from->Path() + " cannot be copied and is left out");
        continue;
      }
      made->type_ = c->type_;
      made->DescribeType(c->passMask_, c->copier_);
      Component* raw = o->AddComponentInstance(std::move(made));
      map.components[c] = raw;
      pairs.emplace_back(c, raw);
    }
    for (const GameObject* ch : from->children_.items()) self(self, ch, o);
    return o;
  };
  GameObject* root = copy(copy, original, parent);
  for (auto& [from, to] : pairs) {
    to->enabled_ = from->enabled_;
    const ComponentType* t = ComponentRegistry::Find(from->typeName());
    if (!t) {
      Log::Debug("Instantiate: " + from->gameObject()->Path() +
                 " has a component of an unregistered type; the copy starts fresh");
      continue;
    }
    // Setter fields keep no value to read back: they take the file's value again.
    if (const ComponentDesc* d = SourceOf(from)) {
      for (const auto& fd : d->fields) {
        const auto* f = t->FindField(fd.name);
        if (f && !f->copy) f->set(to, fd.value, nullptr);
      }
    }
    // Member fields take their current value; references into the copied tree follow it.
    for (const auto& f : t->fields) {
      if (f.copy) f.copy(to, from, map);
    }
  }
  return root;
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
