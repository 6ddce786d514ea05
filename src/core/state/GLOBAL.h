#pragma once
// Process-wide static configuration, and the loaders every table and model reader goes
// through: a text document of the current language, or a model from the built-in resources
// or the downloaded archives. Main thread only.
//
// Settings read here (engine::Settings):
//   server.status_url   base address of the server-status endpoint, ending in "/"
//   support.mail        support mail address opened by OpenCustomer
#include <optional>
#include <string>
#include <string_view>

#include "core/records/Server.h"
#include "core/resources/ABVersion.h"
#include "core/state/GlobalEnums.h"
#include "platform/OptString.h"
#include "platform/Resources.h"

namespace engine {
class GameObject;
}

class GLOBAL {
 public:
  static inline ABVersion m_WSAClientVersion{1, 0, 0};  ///< client version of the Windows-store build
  static inline int iLevelUpValue = 0;                  ///< level shown by the level-up popup
  static inline bool isCloseServer = false;             ///< the status check found the server closed
  static inline bool isGotoStoreUpdate = false;         ///< the status check asks for a store update
  static inline eJOINSERVER enum_JoinServer = eJOINSERVER::RealServer;
  static inline eABPATH enum_ABPath = eABPATH::CDNServer;
  static inline engine::OptString CDNUrl;          ///< content-server folder from the status answer
  static inline std::optional<Server> ServerInfo;  ///< game-server addresses from the status answer
  static inline bool isWifiPopup = false;          ///< not read
  static inline eRUNPLATFORM enum_Platform = eRUNPLATFORM::None;  ///< never changed
  static inline std::string strMarketType = "G";                  ///< market code of store and price requests
  static inline std::string strIdentificationNumber = "uuid=null";
  static inline std::string storeURL;  ///< store page of the app, from the status answer

  /// Setting names and their defaults.
  static constexpr std::string_view kStatusUrlSetting = "server.status_url";
  static constexpr std::string_view kStatusUrlDefault = "https://localhost/";
  static constexpr std::string_view kSupportMailSetting = "support.mail";

  /// A new copy of the named document of the current language (LocalHelper::langIDX). Never throws:
  /// a missing document logs "Error : Not Found Bundle : " + name and gives an empty text asset.
  static engine::TextAsset GetBundleDocumentsData(const std::string& fileName,
                                                  ResourceManagementScheme resourceScheme);
  /// A new instance of a float, rod, stage or item model, named exactly `fileName`. Never throws:
  /// any failure logs "eABRES id: <kind> filename: <name> catch Error: <why>" and gives null.
  static engine::GameObject* GetBundlePrefabData(eABRES id, const std::string& fileName,
                                                 ResourceManagementScheme resourceScheme);
  /// A new instance of a fish model named exactly `fishName`, playing "<fishName>_fishswim".
  /// Never throws: a missing model logs "GetFishPrefabData filename: ..." and gives null.
  static engine::GameObject* GetFishPrefabData(const std::string& fishName, ResourceManagementScheme source);

  /// The address of the server-status check, for this client's version.
  static std::string GetCheckServerStatusURL();
  /// The status address from its parts: "{0}tidewake2.php?client_ver={1}&os={2}&type={3}".
  static std::string FormatCheckServerStatusURL(std::string_view baseAddress, int clientVersion, bool iPhone,
                                                eJOINSERVER joinServer);

  /// A path beside the app's data: the parent of the persistent folder on Android, its sibling
  /// "Documents" on iOS, elsewhere the parent of the application-data folder.
  static std::string GetPathForDocumentsFile(const std::string& filename);
  /// Logs "Open URL " + storeURL and opens it when set (the platform opens http, https and mailto only).
  static void MovePlayStore();
  /// Opens a "mailto:" link to the support address (setting support.mail); unset, it only logs.
  static void OpenCustomer();

  /// Switches the waiting indicator ("LoadingCircle"'s child "Camera") on or off.
  static void ShowAndroidIndicator();
  static void HideAndroidIndicator();

  static bool IsRunningWindow() { return enum_Platform == eRUNPLATFORM::WindowEditor; }
  static bool IsRunningAndroid() { return enum_Platform == eRUNPLATFORM::Android; }
  static bool IsRunningiOS() { return enum_Platform == eRUNPLATFORM::iOS; }
  static bool IsRunningWSAStore() { return enum_Platform == eRUNPLATFORM::WSAStore; }
  static bool IsRunningWSAPhone() { return enum_Platform == eRUNPLATFORM::WSAPhone; }
  static bool IsRunningWSA() { return IsRunningWSAStore() || IsRunningWSAPhone(); }

  static void Initialize() {}
  static void OpenNotice() {}
  /// Only logs.
  static void ReStart();

  /// Every field back to its start value.
  static void ResetForTests();
};
