#pragma once
// Base of a component that runs queued user commands one at a time on the fixed step,
// with an optional pause between them. `Id` is the subclass's command enumeration; an
// ADL function `std::string UCIdName(Id)` names its members in the log, else the
// number is shown.
//
// A command whose vir_Command returns false stays at the head and blocks the queue until
// the subclass calls uc_remove with its id (when its asynchronous part is done).
// Enqueuing is safe from any thread except through uc_add(command).
#include <any>
#include <deque>
#include <mutex>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Time.h"

template <class Id>
class UCBase : public engine::Component {
 public:
  /// One queued command; parts a form does not give are zero or none.
  struct UCObject {
    Id id{};
    int iv = 0;
    float fv = 0;
    engine::Vector2 v2;
    engine::Vector3 v3;
    std::any obj_s;                          ///< any object
    engine::Weak<engine::GameObject> obj_u;  ///< a scene object
  };

  void Awake() override { vir_Awake(); }
  void Start() override { vir_Start(); }
  void FixedUpdate() override { Step(engine::Time::fixedDeltaTime()); }

  virtual void vir_Awake() {}
  virtual void vir_Start() {}
  /// Runs the head command; true when it is done and may leave the queue.
  virtual bool vir_Command(Id id, const UCObject& command) {
    (void)id;
    (void)command;
    return false;
  }
  virtual void vir_Update() {}

  void uc_add(Id id) { Append(Make(id)); }
  void uc_add(Id id, std::any obj_s) {
    UCObject c = Make(id);
    c.obj_s = std::move(obj_s);
    Append(std::move(c));
  }
  void uc_add(Id id, engine::GameObject* obj_u) {
    UCObject c = Make(id);
    c.obj_u = obj_u;
    Append(std::move(c));
  }
  void uc_add(Id id, engine::GameObject* obj_u, std::any obj_s) {
    UCObject c = Make(id);
    c.obj_u = obj_u;
    c.obj_s = std::move(obj_s);
    Append(std::move(c));
  }
  void uc_add(Id id, engine::Vector2 v2) { Append(Make(id, 0, 0, v2)); }
  void uc_add(Id id, engine::Vector3 v3) { Append(Make(id, 0, 0, {}, v3)); }
  void uc_add(Id id, int iv) { Append(Make(id, iv)); }
  void uc_add(Id id, int iv, engine::Vector3 v3) { Append(Make(id, iv, 0, {}, v3)); }
  void uc_add(Id id, int iv, float fv) { Append(Make(id, iv, fv)); }
  void uc_add(Id id, int iv, float fv, engine::Vector2 v2) { Append(Make(id, iv, fv, v2)); }
  void uc_add(Id id, int iv, float fv, engine::Vector2 v2, engine::Vector3 v3) {
    Append(Make(id, iv, fv, v2, v3));
  }
  void uc_add(Id id, int iv, float fv, engine::Vector2 v2, engine::Vector3 v3, engine::GameObject* obj_u) {
    UCObject c = Make(id, iv, fv, v2, v3);
    c.obj_u = obj_u;
    Append(std::move(c));
  }
  void uc_add(Id id, int iv, float fv, engine::Vector2 v2, engine::Vector3 v3, engine::GameObject* obj_u,
              std::any obj_s) {
    UCObject c = Make(id, iv, fv, v2, v3);
    c.obj_u = obj_u;
    c.obj_s = std::move(obj_s);
    Append(std::move(c));
  }
  /// Appends a ready command without taking the lock (main thread only).
  void uc_add(UCObject command) { __uc_array.push_back(std::move(command)); }

  void uc_send_remove(Id id, int mapIdx, int type, int kind, int uid, engine::Vector3 pos) {
    uc_add(id, type, static_cast<float>(kind),
           engine::Vector2{static_cast<float>(uid), static_cast<float>(mapIdx)}, pos);
  }

  /// Completes the head command when it has this id; otherwise logs and changes nothing.
  void uc_remove(Id id) {
    std::lock_guard lock(mutex_);
    if (__uc_array.empty()) return;
    const Id head = __uc_array.front().id;
    if (head != id) {
      engine::Log::Warning("<Warning> UserComand::remove( id: " + IdText(id) + " ) => not matching id ( " +
                           IdText(head) + " )");
      return;
    }
    __uc_array.pop_front();
    // A head removed before it ran leaves nothing in flight.
    if (__uc_ref_count > 0) --__uc_ref_count;
  }

  /// Drops every queued command, the one in flight included.
  void uc_remove_all() {
    std::lock_guard lock(mutex_);
    if (__uc_array.empty()) return;
    __uc_ref_count = 0;
    __uc_array.clear();
  }

  /// Pauses `seconds` of fixed steps before the next command.
  void uc_set_wating(float seconds) {
    __wating = true;
    __wait_time = seconds;
  }

  bool __wating = false;
  float __wait_time = 0;
  float __wait_elapsed_time = 0;
  int __uc_ref_count = 0;  ///< 1 while the head command runs
  std::deque<UCObject> __uc_array;

 protected:
  /// One fixed step of `dt` seconds.
  void Step(float dt) {
    if (__wating) {
      __wait_elapsed_time += dt;
      if (__wait_elapsed_time <= __wait_time) {
        vir_Update();
        return;
      }
      __wating = false;
      __wait_elapsed_time = 0;
    }
    Dispatch();
    vir_Update();
  }

 private:
  void Dispatch() {
    bool done = false;
    Id id{};
    {
      std::lock_guard lock(mutex_);
      if (__uc_array.empty() || __uc_ref_count != 0) return;
      __uc_ref_count = 1;
      const UCObject head = __uc_array.front();
      id = head.id;
      done = vir_Command(id, head);
    }
    if (done) uc_remove(id);
  }

  static UCObject Make(Id id, int iv = 0, float fv = 0, engine::Vector2 v2 = {}, engine::Vector3 v3 = {}) {
    UCObject c;
    c.id = id;
    c.iv = iv;
    c.fv = fv;
    c.v2 = v2;
    c.v3 = v3;
    return c;
  }

  void Append(UCObject command) {
    std::lock_guard lock(mutex_);
    __uc_array.push_back(std::move(command));
  }

  static std::string IdText(Id id) {
    if constexpr (requires { UCIdName(id); }) {
      return std::string(UCIdName(id));
    } else {
      return std::to_string(static_cast<long long>(id));
    }
  }

  // Guards __uc_array and __uc_ref_count. Recursive: a command's handler runs under it and may
  // enqueue or remove.
  std::recursive_mutex mutex_;
};
