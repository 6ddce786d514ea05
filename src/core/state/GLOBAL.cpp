/*
 * Loads text documents and models for the rest of the program, builds the server-status address
 * and keeps process-wide settings in static fields. Both model loaders end in InstantiateModel,
 * which reports every failure by exception; the public functions catch it, log it and return null.
 * Documents take a separate path that tests for presence and falls back to an empty asset.
 * Archives and built-in folders must be registered with their managers before a load can find
 * them.
 */
#include "core/state/GLOBAL.h"

#include <memory>
#include <stdexcept>

#include "core/language/LocalHelper.h"
#include "core/resources/AssetBundleManager.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/state/ClientVersion.h"
#include "platform/Animation.h"
#include "platform/AssetArchive.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Services.h"
#include "platform/Settings.h"

using engine::Log;

namespace {

// The registered archive of `idx`, or null when none is registered.
engine::ResourceLoader* ArchiveOrNull(RESOURCE_IDX idx) {
  // Membership is tested first, so getAssetBundle is asked only about a registered index.
  if (!AssetBundleManager::assetBundles.contains(idx)) return nullptr;
  return AssetBundleManager::getAssetBundle(idx);
}

// A new instance of `name` from the folder or archive of `idx`. Throws on every failure.
engine::GameObject* InstantiateModel(RESOURCE_IDX idx, const std::string& name,
                                     ResourceManagementScheme scheme) {
  engine::Template tmpl;
  switch (scheme) {
    case ResourceManagementScheme::RESOURCES:
      // GetResourceBundle throws for an unregistered folder, so this branch needs no test of its
      // own.
      tmpl = ResourceMgrEx::Instance().GetResourceBundle(idx).LoadTemplate(name);
      break;
    case ResourceManagementScheme::ASSETBUNDLE: {
      engine::ResourceLoader* archive = AssetBundleManager::getAssetBundle(idx);
      if (!archive) throw std::runtime_error("no archive for " + EnumName(idx));
      // Asked before loading so that the error can name both the archive and the model, rather
      // than ending in the general message below.
      if (!archive->Contains(name, engine::ResourceType::Template)) {
        throw std::runtime_error("the archive " + archive->source().label() + " has no model named " + name);
      }
      tmpl = archive->LoadTemplate(name);
      break;
    }
    default:
      // The scheme is an int-based enum, so a cast number such as 2 can arrive here without
      // matching an enumerator.
      throw std::runtime_error("unknown resource scheme " + EnumName(scheme));
  }
  if (!tmpl) throw std::runtime_error("no model named " + name);
  engine::GameObject* made = engine::Instantiate(tmpl, nullptr, name);
  if (!made) throw std::runtime_error("the model " + name + " cannot be made");
  return made;
}

// Maps a model kind to its resource folder. Fish have no entry because GetFishPrefabData names
// their folder itself; a kind without an entry gives nullopt, which GetBundlePrefabData turns into
// a logged failure.
std::optional<RESOURCE_IDX> ModelFolder(eABRES id) {
  switch (id) {
    case eABRES::Float:
      return RESOURCE_IDX::FLOAT;
    case eABRES::Rod:
      return RESOURCE_IDX::ROD;
    case eABRES::Stage:
      return RESOURCE_IDX::STAGE;
    case eABRES::Items:
      return RESOURCE_IDX::ITEM;
    default:
      return std::nullopt;
  }
}

// Starts the swim clip. Throws when the model cannot play it.
void PlaySwimClip(engine::GameObject& fish, const std::string& clip) {
  auto* animation = fish.GetComponent<engine::Animation>();
  if (!animation) throw std::runtime_error("the model has no animation");
  // The state is looked up before playing so that a missing clip becomes an error carrying its
  // name.
  if (!animation->GetState(clip)) throw std::runtime_error("the model has no clip " + clip);
  animation->Play(clip);
}

// The folder part of `path`: everything before its last "/" ("" without one).
std::string CutAtLastSlash(const std::string& path) {
  // "/data/app/files" gives "/data/app", while "/files" gives "" because its only slash is at
  // position 0.
  const size_t at = path.rfind('/');
  return at == std::string::npos ? std::string() : path.substr(0, at);
}

void SetIndicator(bool on) {
  engine::GameObject* circle = engine::GameObject::Find("LoadingCircle");
  engine::GameObject* camera = circle ? circle->Child("Camera") : nullptr;
  // Only the child is switched; the "LoadingCircle" object keeps its own state. When either object
  // is absent the call does nothing.
  if (camera) camera->SetActive(on);
}

}  // namespace

engine::TextAsset GLOBAL::GetBundleDocumentsData(const std::string& fileName,
                                                 ResourceManagementScheme resourceScheme) {
  // Read on every call, so a language change takes effect with the next document.
  const RESOURCE_IDX idx = LocalHelper::langIDX;
  std::shared_ptr<engine::TextAsset> found;
  if (resourceScheme == ResourceManagementScheme::RESOURCES) {
    ResourceMgrEx& registry = ResourceMgrEx::Instance();
    if (registry.ContainsKey(idx)) found = registry.GetResourceBundle(idx).Load<engine::TextAsset>(fileName);
  } else if (resourceScheme == ResourceManagementScheme::ASSETBUNDLE) {
    if (engine::ResourceLoader* archive = ArchiveOrNull(idx)) {
      if (archive->Contains(fileName, engine::ResourceType::Text))
        found = archive->Load<engine::TextAsset>(fileName);
    } else {
      // An unregistered archive logs this line and then the not-found line below, whereas an
      // archive that merely lacks the document logs only the second.
      Log::Error("Error : GetBundleDocumentsData Handle null : " + fileName);
    }
  }
  if (!found) {
    Log::Error("Error : Not Found Bundle : " + fileName);
    return {};
  }
  return *found;
}

engine::GameObject* GLOBAL::GetBundlePrefabData(eABRES id, const std::string& fileName,
                                                ResourceManagementScheme resourceScheme) {
  try {
    // Kept inside the try block so that an unsupported kind is logged and answered with null like
    // any other failure.
    const std::optional<RESOURCE_IDX> folder = ModelFolder(id);
    if (!folder) throw std::runtime_error("kind " + EnumName(id) + " is not a model kind");
    return InstantiateModel(*folder, fileName, resourceScheme);
  } catch (const std::exception& e) {
    Log::Error("eABRES id: " + EnumName(id) + " filename: " + fileName + " catch Error: " + e.what());
    return nullptr;
  }
}

engine::GameObject* GLOBAL::GetFishPrefabData(const std::string& fishName, ResourceManagementScheme source) {
  const auto fail = [&](const std::string& why) {
    Log::Error("GetFishPrefabData filename: " + fishName + " catch Error: " + why);
  };
  engine::GameObject* fish = nullptr;
  try {
    const RESOURCE_IDX idx = RESOURCE_IDX::FISH_MODEL;
    // Registration is tested apart from the load so that a missing folder gets its own log line.
    // The throw that follows adds the usual failure line, so that case logs twice.
    bool registered = false;
    switch (source) {
      case ResourceManagementScheme::RESOURCES:
        registered = ResourceMgrEx::Instance().ContainsKey(idx);
        break;
      case ResourceManagementScheme::ASSETBUNDLE:
        registered = ArchiveOrNull(idx) != nullptr;
        break;
      default:
        throw std::runtime_error("unknown resource scheme " + EnumName(source));
    }
    if (!registered) {
      Log::Error("Error : GetFishPrefabData Handle null : " + fishName);
      throw std::runtime_error("no folder for " + EnumName(idx));
    }
    fish = InstantiateModel(idx, fishName, source);
  } catch (const std::exception& e) {
    fail(e.what());
    return nullptr;
  }
  // A model that cannot swim is still handed out.
  try {
    // The dereference holds because InstantiateModel either returns an object or throws, and a
    // throw has already returned null above. For "Carp" the clip is "Carp_fishswim". This second
    // try block is separate so that an animation failure is logged without losing the model.
    PlaySwimClip(*fish, fishName + "_fishswim");
  } catch (const std::exception& e) {
    fail(e.what());
  }
  return fish;
}

std::string GLOBAL::FormatCheckServerStatusURL(std::string_view baseAddress, int clientVersion, bool iPhone,
                                               eJOINSERVER joinServer) {
  std::string url(baseAddress);
  // Adds the slash only when it is missing, so a base with or without it gives the same address.
  // Version 1018 on iPhone with the real server then yields the query
  // "client_ver=1018&os=ios&type=real".
  if (url.empty() || url.back() != '/') url += '/';
  url += "tidewake2.php?client_ver=" + std::to_string(clientVersion);
  url += iPhone ? "&os=ios" : "&os=android";
  url += joinServer == eJOINSERVER::TestServer ? "&type=test" : "&type=real";
  return url;
}

std::string GLOBAL::GetCheckServerStatusURL() {
  const int clientVersion = ClientVersion::Current().ToInt();
  const std::string base = engine::Settings::GetString(kStatusUrlSetting, kStatusUrlDefault);
  // The platform comes from the device service; enum_Platform plays no part here. Everything other
  // than iPhone is reported as android.
  const bool iPhone = engine::Services::Device()->Platform() == engine::RuntimePlatform::IPhonePlayer;
  return FormatCheckServerStatusURL(base, clientVersion, iPhone, enum_JoinServer);
}

std::string GLOBAL::GetPathForDocumentsFile(const std::string& filename) {
  const engine::RuntimePlatform platform = engine::Services::Device()->Platform();
  std::filesystem::path folder;
  if (platform == engine::RuntimePlatform::IPhonePlayer) {
    // The persistent folder ends in "/Documents"; its parent holds the app's documents folder.
    const std::string persistent = engine::Files::PersistentDataPath().string();
    const std::string trimmed =
        persistent.size() > 5 ? persistent.substr(0, persistent.size() - 5) : std::string();
    folder = std::filesystem::path(CutAtLastSlash(trimmed)) / "Documents";
  } else if (platform == engine::RuntimePlatform::Android) {
    folder = CutAtLastSlash(engine::Files::PersistentDataPath().string());
  } else {
    folder = CutAtLastSlash(engine::Files::ApplicationDataPath().string());
  }
  // The path is only composed; no folder is created and no file is checked. If filename is
  // absolute, the path operator drops the folder and keeps filename alone.
  return (folder / filename).string();
}

void GLOBAL::MovePlayStore() {
  Log::Debug("Open URL " + engine::PrintableForLog(storeURL));
  if (!storeURL.empty()) engine::Services::Device()->OpenUrl(storeURL);
}

void GLOBAL::OpenCustomer() {
  const std::string address = engine::Settings::GetString(kSupportMailSetting, "");
  // Stops before the link is built, since an empty setting would open a "mailto:" without a
  // recipient.
  if (address.empty()) {
    Log::Warning("OpenCustomer: no support mail address is set (" + std::string(kSupportMailSetting) + ")");
    return;
  }
  engine::Services::Device()->OpenUrl("mailto:" + address);
}

void GLOBAL::ShowAndroidIndicator() { SetIndicator(true); }
void GLOBAL::HideAndroidIndicator() { SetIndicator(false); }

void GLOBAL::ReStart() { Log::Debug("============= GLOBAL.Restart() ============="); }

void GLOBAL::ResetForTests() {
  // These values repeat the initializers in the class, so a changed default or a new static field
  // has to be entered in both places, or state carries over between tests.
  m_WSAClientVersion = ABVersion{1, 0, 0};
  iLevelUpValue = 0;
  isCloseServer = false;
  isGotoStoreUpdate = false;
  enum_JoinServer = eJOINSERVER::RealServer;
  enum_ABPath = eABPATH::CDNServer;
  CDNUrl.reset();
  ServerInfo.reset();
  isWifiPopup = false;
  enum_Platform = eRUNPLATFORM::None;
  strMarketType = "G";
  strIdentificationNumber = "uuid=null";
  storeURL.clear();
}
