#pragma once
// Scenes and templates loaded from files under the assets folder.
//
// Scenes live in "scenes/<name>.scene"; their build indices in "scenes/build-index.txt".
// Templates live at "<resource path>.prefab" (for example "2D/Prefebs/Panel_Stat_Ex").
// Loading a scene replaces the current one (persistent roots stay) at the start of
// the next frame; scene-loaded calls reach every live component before the new
// scene's starts run.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/SceneFile.h"

namespace engine {

class AssetArchive;

class Scenes {
 public:
  /// The assets folder: the setting "assets.dir", else the source tree's assets/.
  static std::string AssetsRoot();
  /// Starts loading; the operation completes on a later frame. A scene that does not
  /// exist (or does not parse) logs an error, leaves the current scene in place and
  /// completes with succeeded = false.
  static AsyncHandle LoadSceneAsync(const std::string& name);
  static const std::string& activeSceneName();
  static int activeBuildIndex();
  /// Build index of a scene name, or -1 when it has none.
  static int BuildIndexOf(const std::string& name);
  /// Called after a scene has been built (name, build index), before scene-loaded calls.
  static void AddLoadedListener(std::function<void(const std::string&, int)> fn);
  static void ResetForTests();
};

using Template = std::shared_ptr<const SceneDesc>;

/// A template by resource path (cached). Null, with one error line, when missing.
Template LoadTemplate(const std::string& resourcePath);
/// A template from file text (an archive entry); `label` names it in log lines. Null, with
/// one error line, when the text does not parse or does not have exactly one root.
Template TemplateFromText(const std::string& text, const std::string& label);
/// Loads every entry of `archive` and reads its main asset as a template. Null when the main
/// asset is missing, is not a template, or does not parse (the last with an error line).
Template MainTemplateOf(const AssetArchive& archive);
/// Makes a copy of a template under `parent`, named "<root name>(Clone)" unless a name is given.
/// Null when the template is null or does not bind.
GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr,
                        const std::optional<std::string>& name = std::nullopt);
/// Copies an object made from a file (its editor-set state), named "<name>(Clone)".
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);

}  // namespace engine
