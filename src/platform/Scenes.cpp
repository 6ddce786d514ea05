/*
 * Loads scenes and templates from asset files and turns them into live objects. A scene request is
 * read and parsed at once, but a frame-start job applies it: the new objects are built hidden, the
 * old ones destroyed, and only then are the new ones woken. Templates from resource paths are
 * parsed once and cached, and Instantiate builds objects from them. The active scene, build index,
 * listeners and template cache share one static state object.
 */
#include "platform/Scenes.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/AssetArchive.h"
#include "platform/Files.h"
#include "platform/HeapPages.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "platform/Threads.h"

#ifndef TW_DEFAULT_ASSETS_DIR
#define TW_DEFAULT_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

// activeIndex is -1 before the first load and also while the active scene has no line in the build
// index.
struct SceneState {
  std::string activeName;
  int activeIndex = -1;
  std::map<std::string, int> buildIndex;
  bool buildIndexRead = false;
  std::vector<std::function<void(const std::string&, int)>> listeners;
  std::map<std::string, Template> templates;
};

SceneState& S() {
  static SceneState s;
  return s;
}

void ReadBuildIndex() {
  SceneState& s = S();
  if (s.buildIndexRead) return;
  // Set before the file is opened, so a missing file is warned about once and not tried again on
  // each lookup.
  s.buildIndexRead = true;
  std::string path = Scenes::AssetsRoot() + "/scenes/build-index.txt";
  std::ifstream in(path);
  if (!in) {
    Log::Warning("no build index file at " + path);
    return;
  }
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    int idx;
    std::string name;
    // The name is the rest of the line, so it may hold spaces: "3 Main Menu" gives index 3 and
    // name "Main Menu". A bad line is logged and skipped; the others still count.
    if (!(ls >> idx) || !std::getline(ls >> std::ws, name) || name.empty()) {
      Log::Error(path + ":" + std::to_string(n) + ": expected \"<index> <scene name>\"");
      continue;
    }
    while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
    // When a name is listed twice, the later line wins.
    s.buildIndex[name] = idx;
  }
}

void ApplySceneLoad(const std::string& name, const std::shared_ptr<const SceneDesc>& desc,
                    const AsyncHandle& op) {
  Runtime& rt = Runtime::Get();
  const int oldScene = rt.currentSceneId();
  const int newScene = rt.NewSceneId();
  // The new id must be current before PrepareObjects makes the roots: the sweep below spares roots
  // that carry it. A failed build puts the old id back.
  rt.SetCurrentSceneId(newScene);
  auto made = PrepareObjects(desc, nullptr);
  if (!made) {
    rt.SetCurrentSceneId(oldScene);
    Log::Error("scene " + name + " could not be built; the current scene stays");
    op->isDone = true;
    return;
  }
  // Everything of the old scene goes, its calls before the new scene wakes; persistent roots stay.
  auto roots = rt.roots();
  for (GameObject* r : roots) {
    if (!r->persistent() && r->sceneId() != newScene) DestroyImmediate(r);
  }
  ReleaseObjects(*made);
  ReturnFreeHeapPages();  // the old scene's pages
  SceneState& s = S();
  // Set after ReleaseObjects, so awake and enable calls of the new objects still see the previous
  // name and index, while listeners see the new ones.
  s.activeName = name;
  s.activeIndex = Scenes::BuildIndexOf(name);
  for (auto& l : s.listeners) l(name, s.activeIndex);
  rt.QueueSceneLoaded(s.activeIndex);
  op->progress = 1;
  op->succeeded = true;
  // Set last, so code that finds the operation done also finds its result filled in.
  op->isDone = true;
}

// Counts objects without a parent path. An empty file has zero roots and is refused too, so a
// template that passes here has at least one object.
Template SingleRooted(SceneDesc desc) {
  size_t roots = 0;
  for (auto& o : desc.objects) roots += o.parentPath.empty() ? 1 : 0;
  if (roots != 1) {
    Log::Error(desc.file + ": a template has exactly one root object");
    return nullptr;
  }
  return std::make_shared<const SceneDesc>(std::move(desc));
}

}  // namespace

std::string Scenes::AssetsRoot() { return Settings::GetString("assets.dir", TW_DEFAULT_ASSETS_DIR); }

AsyncHandle Scenes::LoadSceneAsync(const std::string& name) {
  TW_MAIN_THREAD_ONLY("loading a scene");
  auto op = std::make_shared<AsyncOperation>();
  std::string path = AssetsRoot() + "/scenes/" + name + ".scene";
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
    Log::Error("scene name is not a plain name: " + BoundedForLog(name));
    // Even a refused request completes in a frame-start job, so the caller holds the handle before
    // it is done.
    Runtime::Get().AddFrameStartJob([op] { op->isDone = true; });
    return op;
  }
  auto desc = LoadSceneFile(path);
  if (!desc) {
    Log::Error("scene " + BoundedForLog(name) + " cannot be loaded; the current scene stays");
    Runtime::Get().AddFrameStartJob([op] { op->isDone = true; });
    return op;
  }
  auto shared = std::make_shared<const SceneDesc>(std::move(*desc));
  // The captured pointers keep the description and the operation alive until the job runs, even if
  // the caller drops the handle.
  Runtime::Get().AddFrameStartJob([name, shared, op] { ApplySceneLoad(name, shared, op); });
  return op;
}

const std::string& Scenes::activeSceneName() { return S().activeName; }
int Scenes::activeBuildIndex() { return S().activeIndex; }

int Scenes::BuildIndexOf(const std::string& name) {
  ReadBuildIndex();
  auto it = S().buildIndex.find(name);
  return it == S().buildIndex.end() ? -1 : it->second;
}

void Scenes::AddLoadedListener(std::function<void(const std::string&, int)> fn) {
  S().listeners.push_back(std::move(fn));
}

// Also clears buildIndexRead, so the next lookup reads the index file again. Templates still held
// by callers outlive the cache.
void Scenes::ResetForTests() { S() = SceneState{}; }

Template LoadTemplate(const std::string& resourcePath) {
  SceneState& s = S();
  auto it = s.templates.find(resourcePath);
  // A hit skips the path check because only paths that passed it are stored. Failures are not
  // stored, so a later call tries the file again.
  if (it != s.templates.end()) return it->second;
  if (resourcePath.empty() || resourcePath.find("..") != std::string::npos || resourcePath.front() == '/') {
    Log::Error("template path is not a resource path: " + resourcePath);
    return nullptr;
  }
  std::string file = Scenes::AssetsRoot() + "/" + resourcePath + ".prefab";
  if (!std::filesystem::exists(file)) {
    Log::Error("template not found: " + resourcePath);
    return nullptr;
  }
  auto desc = LoadSceneFile(file);
  if (!desc) return nullptr;
  auto t = SingleRooted(std::move(*desc));
  if (t) s.templates[resourcePath] = t;
  return t;
}

Template TemplateFromText(const std::string& text, const std::string& label) {
  try {
    SceneDesc d = ParseSceneText(text, label);
    // Unknown component types and field names throw here, so they end in the same log line and
    // null as a syntax error.
    ValidateSceneDesc(d);
    return SingleRooted(std::move(d));
  } catch (const SceneFileError& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

Template MainTemplateOf(const AssetArchive& archive) {
  archive.LoadAll();
  const AssetRef main = archive.MainAsset();
  if (!main || main->kind() != AssetKind::Template) return nullptr;
  return TemplateFromText(main->text(), archive.label());
}

GameObject* Instantiate(const Template& tmpl, GameObject* parent, const std::optional<std::string>& name) {
  if (!tmpl || tmpl->objects.empty()) return nullptr;
  // Objects are listed parents first and a template has one root, so the front object is that
  // root: "Panel" becomes "Panel(Clone)".
  std::string rootName = name ? *name : tmpl->objects.front().name + "(Clone)";
  auto made = BuildObjects(tmpl, parent, &rootName);
  if (!made || made->empty()) return nullptr;
  return made->front();
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
  if (!original || original->destroyed()) {
    Log::Error("Instantiate: nothing to copy");
    return nullptr;
  }
  Runtime& rt = Runtime::Get();
  GameObject* copy = rt.CopyTree(original, parent);
  // Renamed before ReleaseLifecycle, so the copy has its final name when its lifecycle calls run.
  copy->SetName(original->name() + "(Clone)");
  rt.ReleaseLifecycle(copy);
  return copy;
}

}  // namespace engine
