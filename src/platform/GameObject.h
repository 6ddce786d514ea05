#pragma once
// Scene objects and their components.
//
// Lookup rules: GameObject::Find sees only shown objects (active in the
// hierarchy) in all loaded scenes, persistent ones included; a child lookup by
// relative path walks one level at a time and also finds hidden children. Names
// may hold spaces and parentheses; "/" only separates. The first match wins.
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/ComponentList.h"
#include "platform/LifeToken.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/SiblingList.h"
#include "platform/Tag.h"
#include "platform/Value.h"

namespace engine {

class GameObject;
class Component;
class Runtime;
struct SceneDesc;
struct NameEntry;

/// A handle that reads as null once its object or component is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* p);  // NOLINT: implicit, like assigning a reference in the editor
  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Weak& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  LifeRef token_;
  T* ptr_ = nullptr;
};

/// Local pose; world values are derived from the parent chain. Every write marks the object
/// and its subtree moved, so that what caches world boxes knows to look again.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Moved();
  }
  void SetLocalRotation(Quaternion r) {
    localRotation_ = r;
    Moved();
  }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Moved();
  }
  /// Takes the local pose of `like`.
  void SetLocalPose(const Transform& like) {
    localPosition_ = like.localPosition_;
    localRotation_ = like.localRotation_;
    localScale_ = like.localScale_;
    Moved();
  }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

 private:
  friend class ColliderRegistry;
  void Moved();

  GameObject* owner_;
  unsigned long long movedMark_ = 0;  // the collider registry's pass that last saw this subtree move
  bool hadCollider_ = false;          // a collider of this object has had a box: look at its components
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
};

class GameObject final {
  // What destroying an object reads comes first, in the first two cache lines (the pool starts
  // each object on one), and re-parenting reads the first and the third: a walk over many objects
  // in random order then fetches little more than those. Where it stands in its lists is kept
  // beside the objects (ObjectTable), so that keeping a list reads no other object. Flags are
  // single bits to keep them here.
  GameObject* parent_ = nullptr;
  SiblingList children_;            // keeps the children's name hashes: a path walk reads only those
  mutable LifeRef token_;           // made when first asked for: most objects are never held weakly
  NameEntry* nameEntry_ = nullptr;  // its entry in the name index: no look-up by text to leave it
  std::unique_ptr<std::vector<Component*>> pendingComponents_;  // destroyed, their calls still to run
  std::shared_ptr<const SceneDesc> sourceDesc_;
  int sceneId_ = 0;  // meaningful on roots only; a child belongs to its root's scene
  bool activeSelf_ : 1 = true;
  bool activeInHierarchy_ : 1 = false;
  bool destroyed_ : 1 = false;
  bool inScene_ : 1 = false;     // created by the loader: lifecycle held until the whole tree exists
  bool immediate_ : 1 = false;   // destroyed at once: its calls have run, only its memory is left
  ComponentList componentView_;  // live components, in add order; owned
  std::string name_;
  std::size_t nameHash_ = 0;  // lets a path walk skip siblings without comparing text
  long long creationIndex_ = 0;
  int sourceIndex_ = -1;

 public:
  int layer = 0;
  Tag tag;
  Transform transform{this};

  /// Creates an empty shown object at the root of the current scene, or under `parent`.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string name);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Shows or hides; cascades enable/disable calls and stops routines when hiding.
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }
  bool persistent() const;
  /// Scene a root belongs to (0: persistent).
  int sceneId() const { return sceneId_; }

  // Hierarchy
  GameObject* parent() const { return parent_; }
  GameObject* root();
  /// The live list: copy it before destroying or moving children while walking it.
  const std::vector<GameObject*>& children() const { return children_.items(); }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  /// Re-parents. With `worldPositionStays` the world pose is kept, else the local one.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  /// Child by relative path ("Camera/Anchor/X"); hidden children count. Null if absent.
  GameObject* Child(std::string_view relativePath) const;
  /// Direct child by exact name, first match.
  GameObject* FindChild(std::string_view name) const;
  /// Depth-first pre-order search of the subtree (self excluded) by exact name.
  GameObject* FindDeep(std::string_view name) const;
  /// "/Root/Child/Leaf".
  std::string Path() const;
  /// Visits this object and its subtree depth first, parent before children.
  void VisitDepthFirst(const std::function<void(GameObject*)>& fn);

  // World pose
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  /// Moves along the object's own axes, in world units.
  void Translate(Vector3 delta);

  // Components
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetOrAddComponent();
  template <class T>
  std::vector<T*> GetComponents() const;
  /// First T on this object or below it, depth first. Hidden objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  /// Component by its registered type name (scene-file name); null if absent.
  Component* GetComponentByName(std::string_view typeName) const;
  /// The live list: copy it before adding or destroying components while walking it.
  std::span<Component* const> components() const { return componentView_.view(); }
  /// Adds a component made elsewhere (scene loader, registry factories).
  Component* AddComponentInstance(std::unique_ptr<Component> c);

  /// Calls the named operation on every component of this object that has one.
  /// Returns whether any component took it.
  bool SendMessage(std::string_view name, const Value& arg = {});

  // Global lookup
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  const LifeRef& lifeToken() const {
    if (!token_) MakeToken();
    return token_;
  }
  long long creationIndex() const { return creationIndex_; }
  /// The file description this object was made from, if any.
  const std::shared_ptr<const SceneDesc>& sourceDesc() const { return sourceDesc_; }
  int sourceIndex() const { return sourceIndex_; }
  void SetSource(std::shared_ptr<const SceneDesc> desc, int index) {
    sourceDesc_ = std::move(desc);
    sourceIndex_ = index;
  }

  ~GameObject();
  /// Objects come and go by the thousand when a list is rebuilt: their memory is kept for the
  /// next ones (main thread only, as creating and destroying objects are).
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

 private:
  friend class Runtime;
  friend class Component;
  friend class SiblingList;
  friend void DontDestroyOnLoad(GameObject* obj);
  GameObject() = default;
  void RecomputeActive();
  void AttachComponent(Component* c);
  void MakeToken() const;
};

/// The frame passes and broadcasts a component may implement; each keeps its own list.
enum class Pass { FixedUpdate, Update, LateUpdate, OnGUI, LevelLoaded, Quit, Count };
inline constexpr int kPassCount = static_cast<int>(Pass::Count);
inline constexpr unsigned kPassBits = (1u << kPassCount) - 1;
/// The lifecycle calls a type may leave empty, after the passes in the same mask: showing, hiding
/// and destroying a rebuilt list's thousands of widgets skip the calls none of them makes.
enum class Hook { Awake = kPassCount, OnEnable, Start, OnDisable, OnDestroy, End };
/// Every pass and every call: what a component of an undescribed type takes part in.
inline constexpr unsigned kAllPasses = (1u << static_cast<int>(Hook::End)) - 1;

class Component {
 public:
  using CopyFn = std::unique_ptr<Component> (*)(const Component&);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const { return gameObject_->transform; }
  const std::string& name() const { return gameObject_->name(); }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }
  bool destroyed() const { return destroyed_; }
  /// Whether a frame's passes call it: enabled, not destroyed, its object shown.
  bool runsInFrame() const { return shown_ && enabled_ && !destroyed_; }
  /// Registered type name (scene-file name), or "" for unregistered types.
  std::string_view typeName() const;

  template <class T>
  T* GetComponent() const {
    return gameObject_->GetComponent<T>();
  }

  // Lifecycle, in the order the runtime calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnLevelWasLoaded(int buildIndex) { (void)buildIndex; }
  virtual void OnApplicationQuit() {}
  // Input delivered by the runtime.
  virtual void OnClick() {}
  virtual void OnPress(bool pressed) { (void)pressed; }
  virtual void OnDrag(Vector2 delta) { (void)delta; }

  // Routines
  /// Starts a routine owned by this component; its first step runs now.
  /// A hidden object cannot start routines: logs and returns an empty handle.
  Coroutine StartCoroutine(Routine routine, std::string name = {});
  /// Starts a routine registered under `name` (see RegisterRoutine).
  Coroutine StartCoroutine(std::string_view name);
  void StopCoroutine(std::string_view name);
  void StopCoroutine(const Coroutine& c);
  void StopAllCoroutines();
  /// Runs a named operation registered with RegisterMessage. False if unknown.
  bool InvokeMessage(std::string_view name, const Value& arg = {});

  /// Set by AddComponent and the registry for the concrete type: the passes and calls it
  /// implements and how to copy it. Components made elsewhere take part in every pass.
  void DescribeType(unsigned passMask, CopyFn copy) {
    passMask_ = passMask;
    copier_ = copy;
  }
  CopyFn copier() const { return copier_; }
  bool implements(Hook h) const { return (passMask_ >> static_cast<int>(h)) & 1u; }

 protected:
  Component() = default;
  void RegisterRoutine(std::string name, std::function<Routine()> make);
  void RegisterMessage(std::string name, std::function<void(const Value&)> fn);

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool destroyed_ = false;
  bool shown_ = false;  // its object's activeInHierarchy, kept here: a frame's passes read no object
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool retired_ = false;        // OnDisable/OnDestroy of its end have run
  long long creationIndex_ = 0;
  std::type_index type_ = typeid(void);
  unsigned passMask_ = kAllPasses;
  CopyFn copier_ = nullptr;
  int passSlot_[kPassCount] = {-1, -1, -1, -1, -1, -1};  // place in each pass list
  int startSlot_ = -1;                                   // place in the start queue
  // Routines and named operations: most components have none, and a walk over thousands of
  // components should not fetch three empty lists for each.
  struct Extras {
    std::vector<std::shared_ptr<RoutineState>> running;  // its routines (done ones pruned)
    std::vector<std::pair<std::string, std::function<Routine()>>> routines;
    std::vector<std::pair<std::string, std::function<void(const Value&)>>> messages;
  };
  Extras& extras();
  std::unique_ptr<Extras> extras_;
  LifeRef token_ = LifeRef::Make();

 public:
  const LifeRef& lifeToken() const { return token_; }
};

/// Destroys at the end of the frame; lookups stop seeing it at once.
void Destroy(GameObject* obj);
void Destroy(Component* c);
/// Destroys at once.
void DestroyImmediate(GameObject* obj);
/// Destroys every child of `holder` (deferred).
void DestroyChildren(GameObject* holder);
/// Marks a root object to survive scene loads. A child cannot be marked alone.
void DontDestroyOnLoad(GameObject* obj);
/// First component of a type in the loaded scenes (shown objects only).
template <class T>
T* FindObjectOfType();

// ---- template definitions ----

template <class T>
Weak<T>::Weak(T* p) : ptr_(p) {
  if (p) token_ = p->lifeToken();
}

namespace detail {
std::vector<GameObject*> AllShownRoots();

// Whether T overrides a pass or call. An override T keeps private cannot be named here: it counts.
#define TW_PASS_BIT(fn, sig, pass)                                                 \
  if constexpr (requires { &T::fn; }) {                                            \
    if (!std::is_same_v<decltype(&T::fn), sig>) m |= 1u << static_cast<int>(pass); \
  } else {                                                                         \
    m |= 1u << static_cast<int>(pass);                                             \
  }
template <class T>
constexpr unsigned PassMaskOf() {
  unsigned m = 0;
  TW_PASS_BIT(FixedUpdate, void(Component::*)(), Pass::FixedUpdate)
  TW_PASS_BIT(Update, void(Component::*)(), Pass::Update)
  TW_PASS_BIT(LateUpdate, void(Component::*)(), Pass::LateUpdate)
  TW_PASS_BIT(OnGUI, void(Component::*)(), Pass::OnGUI)
  TW_PASS_BIT(OnLevelWasLoaded, void(Component::*)(int), Pass::LevelLoaded)
  TW_PASS_BIT(OnApplicationQuit, void(Component::*)(), Pass::Quit)
  TW_PASS_BIT(Awake, void(Component::*)(), Hook::Awake)
  TW_PASS_BIT(OnEnable, void(Component::*)(), Hook::OnEnable)
  TW_PASS_BIT(Start, void(Component::*)(), Hook::Start)
  TW_PASS_BIT(OnDisable, void(Component::*)(), Hook::OnDisable)
  TW_PASS_BIT(OnDestroy, void(Component::*)(), Hook::OnDestroy)
  return m;
}
#undef TW_PASS_BIT

/// A fresh T for a copy; the registry copies its fields' current values.
template <class T>
std::unique_ptr<Component> CopyComponent(const Component&) {
  if constexpr (std::is_default_constructible_v<T>) {
    return std::make_unique<T>();
  } else {
    return nullptr;
  }
}

template <class T>
void DescribeType(Component* c) {
  c->DescribeType(PassMaskOf<T>(), &CopyComponent<T>);
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  static_cast<Component*>(raw)->type_ = typeid(T);
  detail::DescribeType<T>(raw);
  AddComponentInstance(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (Component* c : componentView_) {
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
  if (T* t = GetComponent<T>()) return t;
  return AddComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (Component* c : componentView_) {
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (GameObject* ch : children_.items()) {
    if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const GameObject*)> walk = [&](const GameObject* o) {
    if (!includeInactive && !o->activeInHierarchy_) return;
    for (T* t : o->GetComponents<T>()) out.push_back(t);
    for (GameObject* ch : o->children_.items()) walk(ch);
  };
  walk(this);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* FindObjectOfType() {
  for (GameObject* r : detail::AllShownRoots()) {
    if (T* t = r->GetComponentInChildren<T>()) return t;
  }
  return nullptr;
}

}  // namespace engine
