/*
 * Implements scene objects: the parent and child tree, poses, lookups, and the components an
 * object owns. World poses are not stored but computed up the parent chain, and pose changes are
 * reported to ColliderRegistry. Tree and flag changes are made here first, then handed to Runtime,
 * which is also asked to create, destroy and register things and to start routines. Weak handles
 * follow an object through its life token.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <utility>

#include "platform/ColliderRegistry.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/ObjectTable.h"
#include "platform/Runtime.h"
#include "platform/Threads.h"

namespace engine {

void Transform::Moved() { ColliderRegistry::Get().MarkMoved(owner_); }

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Runtime::Get().NewObject(std::move(name), parent);
}

GameObject::~GameObject() {
  // Weak handles share this token and read null from here on. Without a token, no handle was ever
  // made.
  if (token_) token_->alive = false;
  // Out of the list first: a component's destructor must not find its neighbours half gone.
  const ComponentList owned(std::move(componentView_));
  for (Component* c : owned) delete c;
}

void* GameObject::operator new(std::size_t) { return ObjectTable::Take(); }

void GameObject::operator delete(void* p, std::size_t) noexcept { ObjectTable::Give(p); }

void GameObject::MakeToken() const {
  token_ = LifeRef::Make();
  token_->alive = !destroyed_;  // asked for after a deferred destroy: already gone
}

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  // Runs once name_ holds the new text, with the old name passed along. A destroyed object only
  // changes its text.
  if (!destroyed_) Runtime::Get().Rename(this, old);
}

// Asks the root, because a child's own sceneId_ may be out of date: SetParent leaves it alone when
// moving an object under a parent.
bool GameObject::persistent() const {
  const GameObject* r = this;
  while (r->parent_) r = r->parent_;
  return r->sceneId_ == 0;
}

GameObject* GameObject::root() {
  GameObject* r = this;
  while (r->parent_) r = r->parent_;
  return r;
}

void GameObject::SetActive(bool active) {
  TW_MAIN_THREAD_ONLY("showing or hiding an object");
  // With no change, or on a destroyed object, only the flag is stored and no shown state is worked
  // out again.
  if (destroyed_ || activeSelf_ == active) {
    activeSelf_ = active;
    return;
  }
  activeSelf_ = active;
  RecomputeActive();
}

void GameObject::RecomputeActive() {
  if (inScene_ && !activeInHierarchy_) return;  // held by the loader: nothing can show yet
  GameObject* self = this;
  Runtime::Get().UpdateShown(&self, 1);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("GetChild: index " + std::to_string(index) + " out of range under " + Path());
    return nullptr;
  }
  return children_.at(static_cast<size_t>(index));
}

int GameObject::GetSiblingIndex() const { return SiblingList::PlaceOf(this); }

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  SiblingList& sibs = parent_->children_;
  // Removed before the index is clamped, so the range is that of the shortened list. Moving B to 9
  // in A B C D clamps to 3 and gives A C D B; a negative index puts it first.
  if (!sibs.Remove(this)) return;
  sibs.Insert(this, static_cast<size_t>(std::clamp(index, 0, static_cast<int>(sibs.size()))));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || destroyed_) return;
  // Walks up from the new parent. Meeting this object there, or at the very start, would close a
  // loop, and every walk to the root would then never end.
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent: " + Path() + " cannot become a child of its own descendant");
      return;
    }
  }
  Vector3 wp, ws;
  Quaternion wr;
  if (worldPositionStays) {  // else its pose is not read: a move reads fewer of its cache lines
    // Read while the old parent is still linked, as these values come from the parent chain.
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  Runtime& rt = Runtime::Get();
  // Moved to the root, it stays in the scene of the root it leaves.
  const int scene = root()->sceneId_;
  if (parent_) {
    parent_->children_.Remove(this);
  } else {
    rt.RemoveRoot(this);
  }
  parent_ = parent;
  if (parent) {
    parent->children_.PushBack(this);
    rt.Reparented(parent);
  } else {
    sceneId_ = scene;
    rt.AddRoot(this);
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
    // Local scale is world scale over parent scale, axis by axis: 6 under a parent of 2 gives 3. A
    // parent axis of 0 cannot be divided by, so the world value is kept.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform.SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  ColliderRegistry::Get().MarkMoved(this);  // under a new parent, even an unchanged local pose moves
  // Comes last, since whether the object shows depends on its new parent.
  RecomputeActive();
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (GameObject* c : children_.items()) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

// Empty pieces are skipped, so "A//B" equals "A/B" and an empty path gives this object. Each step
// follows only the first child of that name: if two are called "A" and only the second holds "B",
// "A/B" finds nothing.
GameObject* GameObject::Child(std::string_view relativePath) const {
  const GameObject* cur = this;
  size_t start = 0;
  while (start <= relativePath.size()) {
    size_t slash = relativePath.find('/', start);
    if (slash == std::string_view::npos) slash = relativePath.size();
    if (slash > start) {
      cur = cur->FindChild(relativePath.substr(start, slash - start));
      if (!cur) return nullptr;
    }
    start = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
  for (GameObject* c : children_.items()) {
    if (c->name_ == name) return c;
    if (GameObject* d = c->FindDeep(name)) return d;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string p = "/" + name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = "/" + o->name_ + p;
  return p;
}

void GameObject::VisitDepthFirst(const std::function<void(GameObject*)>& fn) {
  // One stack for the whole walk; each object's children are taken after its own call, as a
  // recursive walk takes them, so a call may add or remove children of the object it is given.
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    fn(o);
    // Read after the call, so `fn` must not free the object it is given, nor any still waiting on
    // the stack. Children go in reversed so that the first is popped first.
    const auto& kids = o->children_.items();
    stack.insert(stack.end(), kids.rbegin(), kids.rend());
  }
}

Quaternion GameObject::rotation() const {
  return parent_ ? parent_->rotation() * transform.localRotation() : transform.localRotation();
}

// Multiplies scales axis by axis up the chain and leaves rotations out, so under a rotated and
// unevenly scaled parent it is only an approximation.
Vector3 GameObject::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), transform.localScale()) : transform.localScale();
}

// Scale, then rotate, then move: with scale 2, no rotation and position (10,0,0), local (1,0,0)
// becomes (12,0,0).
Vector3 GameObject::TransformPoint(Vector3 local) const {
  return rotation() * Vector3::Scale(lossyScale(), local) + position();
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
  Vector3 s = lossyScale();
  Vector3 v = rotation().Inverse() * (world - position());
  // Undoes TransformPoint in reverse order: (12,0,0) less (10,0,0), over 2, gives (1,0,0). An axis
  // scaled to 0 has lost its value, so it gives 0.
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

// Recurses through the parent's TransformPoint, which itself walks the chain for rotation and
// scale, so the cost grows with the square of the depth.
Vector3 GameObject::position() const {
  return parent_ ? parent_->TransformPoint(transform.localPosition()) : transform.localPosition();
}

void GameObject::SetPosition(Vector3 world) {
  transform.SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void GameObject::SetRotation(Quaternion world) {
  transform.SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

void GameObject::Translate(Vector3 delta) { SetPosition(position() + rotation() * delta); }

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> c) {
  TW_MAIN_THREAD_ONLY("adding a component");
  // AddComponent has already set the type. A component made elsewhere still says void and takes
  // its dynamic type here, which typeName() later looks up.
  if (c->type_ == typeid(void)) {
    const Component& made = *c;  // the dynamic type, read through a plain reference
    c->type_ = typeid(made);
  }
  componentView_.PushBack(c.get());  // may throw while `c` still owns it
  Component* raw = c.release();
  AttachComponent(raw);
  return raw;
}

void GameObject::AttachComponent(Component* c) {
  c->gameObject_ = this;
  // Starts the component's copy of the shown state, which runsInFrame() reads instead of the
  // object.
  c->shown_ = activeInHierarchy_;
  Runtime::Get().RegisterComponent(this, c);
}

Component* GameObject::GetComponentByName(std::string_view typeName) const {
  for (Component* c : componentView_) {
    if (c->typeName() == typeName) return c;
  }
  return nullptr;
}

bool GameObject::SendMessage(std::string_view name, const Value& arg) {
  bool taken = false;
  // Walks a copy, because a handler may add or destroy components. Ones destroyed on the way are
  // skipped, and the rest are still asked after one has taken the message.
  const std::vector<Component*> comps(componentView_.begin(), componentView_.end());
  for (Component* c : comps) {
    if (!c->destroyed() && c->InvokeMessage(name, arg)) taken = true;
  }
  return taken;
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return Runtime::Get().FindShown(nameOrPath); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* r : detail::AllShownRoots()) {
    GameObject* found = nullptr;
    r->VisitDepthFirst([&](GameObject* o) {
      // The walk cannot stop early, so the test on `found` keeps the first match from being
      // replaced by later ones.
      if (!found && o->activeInHierarchy_ && o->tag == tag) found = o;
    });
    if (found) return found;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* r : detail::AllShownRoots()) {
    r->VisitDepthFirst([&](GameObject* o) {
      if (o->activeInHierarchy_ && o->tag == tag) out.push_back(o);
    });
  }
  return out;
}

// ---- Component ----

Component::~Component() { token_->alive = false; }

Component::Extras& Component::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

std::string_view Component::typeName() const { return ComponentRegistry::NameOf(type_); }

void Component::SetEnabled(bool on) {
  // A destroyed component keeps the new flag, but the runtime is not told.
  if (enabled_ == on || destroyed_) {
    enabled_ = on;
    return;
  }
  enabled_ = on;
  Runtime::Get().OnComponentEnabled(this, on);
}

Coroutine Component::StartCoroutine(Routine routine, std::string name) {
  return Runtime::Get().Start(this, std::move(routine), std::move(name));
}

Coroutine Component::StartCoroutine(std::string_view name) {
  for (auto& [n, make] : extras().routines) {
    // Each start calls the factory for a fresh Routine, so one name can be started many times.
    if (n == name) return StartCoroutine(make(), n);
  }
  Log::Error("StartCoroutine: no routine named " + std::string(name) + " on " +
             (gameObject_ ? gameObject_->Path() : std::string("?")));
  return {};
}

void Component::StopCoroutine(std::string_view name) {
  std::string n(name);
  Runtime::Get().StopRoutines(this, &n);
}

void Component::StopCoroutine(const Coroutine& c) {
  // An empty handle, or one whose routine belongs to another component, is ignored.
  if (c.state() && c.state()->owner == this) c.state()->Stop();
}

void Component::StopAllCoroutines() { Runtime::Get().StopRoutines(this, nullptr); }

// Messages are tried before routines, so a message hides a routine of the same name. `arg` reaches
// messages only, and a routine counts as taken even if StartCoroutine hands back an empty handle.
bool Component::InvokeMessage(std::string_view name, const Value& arg) {
  if (!extras_) return false;
  for (auto& [n, fn] : extras_->messages) {
    if (n == name) {
      fn(arg);
      return true;
    }
  }
  for (auto& [n, make] : extras_->routines) {
    if (n == name) {
      StartCoroutine(make(), n);
      return true;
    }
  }
  return false;
}

void Component::RegisterRoutine(std::string name, std::function<Routine()> make) {
  // Names are not checked for duplicates. Lookups stop at the first match, so the earliest
  // registration wins.
  extras().routines.emplace_back(std::move(name), std::move(make));
}

void Component::RegisterMessage(std::string name, std::function<void(const Value&)> fn) {
  extras().messages.emplace_back(std::move(name), std::move(fn));
}

// ---- free functions ----

void Destroy(GameObject* obj) {
  if (obj) Runtime::Get().DestroyDeferred(obj);
}

void Destroy(Component* c) {
  if (c) Runtime::Get().DestroyComponent(c);
}

void DestroyImmediate(GameObject* obj) {
  if (obj) Runtime::Get().DestroyNow(obj);
}

void DestroyChildren(GameObject* holder) {
  if (holder) Runtime::Get().DestroyChildrenOf(holder);
}

void DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  if (obj->parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + obj->Path());
    return;
  }
  // Scene 0 means persistent. Only the root is marked, since persistent() reads the flag there for
  // the whole tree.
  obj->root()->sceneId_ = 0;
}

namespace detail {
// Returns a fresh list, so a caller's loop is not upset when roots are added or removed during it.
std::vector<GameObject*> AllShownRoots() {
  std::vector<GameObject*> out;
  for (GameObject* r : Runtime::Get().roots()) {
    if (r->activeInHierarchy()) out.push_back(r);
  }
  return out;
}
}  // namespace detail

}  // namespace engine
