#pragma once
// The first scene's start-up: language, client certificate, server-status check, content
// (built-in folders or the archive update), localised texts, then the scene "SceneManager".
// Runs once per process as one routine across frames.
//
// Settings read here (engine::Settings):
//   content.default_folder   content folder used when the status answer gave none
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameSaver.h"
#include "app/launcher/ArchiveUpdate.h"
#include "app/loading/LuncherTip.h"
#include "core/language/LOCAL_LANGUAGE.h"
#include "core/resources/ResourceManagementScheme.h"
#include "core/state/GlobalEnums.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

class Launcher : public engine::Component {
 public:
  static constexpr int kStatusTries = 5;
  static constexpr int kStatusTimeoutMs = 5000;
  static constexpr int kLaterTimeoutMs = 30000;
  /// Download passes of the archive update before it gives up.
  static constexpr int kUpdatePasses = 3;
  static constexpr std::string_view kDefaultContentFolderSetting = "content.default_folder";
  static constexpr std::string_view kDefaultContentFolder = "https://localhost/cdn/android/";

  /// How the start-up ended.
  enum class Outcome {
    Running,
    SceneLoad,          ///< "SceneManager" is loading
    NoNetwork,          ///< the device reports no network
    StatusUnreachable,  ///< every status try failed
    ServerClosed,
    StoreUpdate,
    ManifestUnreachable,
    ArchivesMissing,  ///< archives still missing after the last pass
    NoExpansionFile,  ///< split data without its main expansion file: the screen stays
  };

  bool clean_cache = false;
  bool clean_playerprefs = false;
  eJOINSERVER _JoinServer = eJOINSERVER::RealServer;
  engine::Weak<engine::UISlider> progressBar;
  engine::Weak<engine::UILabel> updateNumber;
  engine::Weak<LuncherTip> luncherTip;
  ResourceManagementScheme resourceScheme = ResourceManagementScheme::RESOURCES;
  LanguageConfigurationScheme languageConfigBy = LanguageConfigurationScheme::MANUAL;
  LOCAL_LANGUAGE languageOnManual = LOCAL_LANGUAGE::KR;
  bool checkExtraConditionForSceneLoad = true;

  void Start() override;

  engine::Routine StartUp();
  /// The status check: up to kStatusTries tries at kStatusTimeoutMs, then kLaterTimeoutMs stays.
  engine::Routine InitNetService();
  /// Registers every built-in folder not yet registered.
  static void SetupResourcesScheme();
  /// The archive update; ends only after every archive opened.
  engine::Routine BeginUpdate();
  engine::Routine ProcessSplitData(float duration);

  /// Whether the last "_"-separated piece of the version is "split", in any case.
  static bool IsDataSplit(std::string_view appVersion);
  /// Activates the child "Camera" of the named popup (logged when missing).
  static void ShowPopup(std::string_view name, bool show = true);

  Outcome outcome() const { return outcome_; }
  int statusTries() const { return statusTries_; }
  /// Download passes the archive update ran.
  int updatePasses() const { return updatePasses_; }

 private:
  engine::Routine WaitForever();
  void SetBar(float value);
  void SetLabel(const std::string& text);
  float BarValue() const;
  /// Downloads `names` into the download folder, showing the progress; a body that does not
  /// match its manifest hash is never stored.
  engine::Routine DownloadPass(std::vector<std::string> names, const engine::ArchiveManifest& manifest,
                               std::string baseURL);
  static void StoreArchive(const std::filesystem::path& folder, const std::string& name,
                           const std::vector<std::uint8_t>& bytes, const engine::ArchiveManifest& manifest);
  /// Opens and registers every archive not yet registered; returns the file names that did not open.
  std::vector<std::string> OpenArchives(const HashMap& hashes);

  Outcome outcome_ = Outcome::Running;
  int statusTries_ = 0;
  int updatePasses_ = 0;
};
