#pragma once
// The text format of scene and template files under assets/.
//
//   # comment
//   object "UI Root (2D)" persistent layer=5
//   object "UI Root (2D)/Camera" active=false tag="UI"
//     position (0, 10, 0)
//     rotation (0, 90, 0)        # Euler degrees
//     scale (1, 1, 1)
//     component UILabel
//       text = "Hello\nworld"
//       color = #FFA500
//       target = @"UI Root (2D)/Camera"   # reference by path in this file
//       items = [1, 2.5, "x", none]
//
// Objects are listed parents first, by their path from a root of the file.
// A template file has exactly one root. Indentation is for people only.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Value.h"

namespace engine {

struct FieldDesc {
  std::string name;
  Value value;
  int line = 0;
};

struct ComponentDesc {
  std::string type;
  int line = 0;
  std::vector<FieldDesc> fields;
};

struct ObjectDesc {
  std::string path;  // from a root of the file
  std::string name;  // last path segment
  std::string parentPath;
  int line = 0;
  bool active = true;
  bool persistent = false;
  std::string tag = "Untagged";
  int layer = 0;
  Vector3 position;
  Vector3 rotation;  // Euler degrees
  Vector3 scale = Vector3::One();
  std::vector<ComponentDesc> components;
};

struct SceneLayout;

/// What every build of a description needs of its objects (their creation order, parents and
/// paths), worked out on the first build. A copy starts without it: it may be changed.
class SceneLayoutCache {
 public:
  SceneLayoutCache() = default;
  SceneLayoutCache(const SceneLayoutCache&) {}
  SceneLayoutCache& operator=(const SceneLayoutCache&) {
    layout_.reset();
    return *this;
  }
  const std::shared_ptr<const SceneLayout>& get() const { return layout_; }
  void set(std::shared_ptr<const SceneLayout> layout) const { layout_ = std::move(layout); }

 private:
  mutable std::shared_ptr<const SceneLayout> layout_;
};

struct SceneDesc {
  std::string file;  // for error lines
  std::vector<ObjectDesc> objects;
  SceneLayoutCache layout;
};

/// A syntax or binding error; what() is "file:line: message".
class SceneFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Parses a file's text; throws SceneFileError naming the file and line.
SceneDesc ParseSceneText(const std::string& text, const std::string& fileName);
/// Reads and parses a file; nullopt (with one error line in the log) when unreadable or malformed.
std::optional<SceneDesc> LoadSceneFile(const std::string& path);
/// Checks every component type and field name against the registry; throws SceneFileError.
void ValidateSceneDesc(const SceneDesc& desc);

class GameObject;

/// Makes the objects of `desc` under `parent` (or as roots), sets their fields, then
/// runs their awake/enable calls in file order. Returns the roots made, or nothing
/// (with an error line, and no objects left behind) when a field does not bind.
/// `outside` resolves references marked as pointing outside the file (copies of objects).
std::optional<std::vector<GameObject*>> BuildObjects(
    const std::shared_ptr<const SceneDesc>& desc, GameObject* parent, const std::string* rootName = nullptr,
    const std::function<GameObject*(const ObjectPath&)>& outside = {});
/// BuildObjects in two halves: make and bind (objects stay hidden, no calls yet) ...
std::optional<std::vector<GameObject*>> PrepareObjects(
    const std::shared_ptr<const SceneDesc>& desc, GameObject* parent, const std::string* rootName = nullptr,
    const std::function<GameObject*(const ObjectPath&)>& outside = {});
/// ... then wake them in file order.
void ReleaseObjects(const std::vector<GameObject*>& roots);
/// The part of `desc` at and below `path`, re-rooted so `path`'s object is the root.
/// References to objects outside that part are marked `outside`.
SceneDesc SubtreeDesc(const SceneDesc& desc, const std::string& path);

/// Text of an object tree in the file format (fields omitted): for dumps and diffs.
std::string DescribeTree(const GameObject* root, bool shownOnly);

}  // namespace engine
