#pragma once
// The one place where the current implementation of each platform service is kept. Game
// code reads them here; tests install fakes with the setters. A slot left empty (or reset
// with nullptr) gets the desktop implementation on its next read.
#include <memory>

#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/InAppStore.h"
#include "platform/Messenger.h"
#include "platform/PictureFetch.h"
#include "platform/Prefs.h"
#include "platform/Push.h"
#include "platform/SignIn.h"
#include "platform/Vibrator.h"

namespace engine {

class Services {
 public:
  /// Desktop: the store in Prefs::DefaultFolder().
  static std::shared_ptr<Prefs> Preferences();
  /// Desktop: DesktopDevice in the persistent-data folder.
  static std::shared_ptr<IDevice> Device();
  /// Desktop: unavailable (every sign-in fails).
  static std::shared_ptr<ISignIn> PlayGames();
  static std::shared_ptr<ISignIn> GameCenter();
  /// Desktop: unavailable (the dependency check reports UnavailableOther).
  static std::shared_ptr<IFirebaseAuth> Auth();
  /// Desktop: LoggingAnalytics.
  static std::shared_ptr<IAnalytics> Analytics();
  /// Desktop: FakePush without a token.
  static std::shared_ptr<IPushMessaging> Push();
  /// Desktop: FakeStore, every purchase succeeding with a fake receipt.
  static std::shared_ptr<IInAppStore> Store();
  /// Desktop: LoggingVibrator.
  static std::shared_ptr<IVibrator> Vibrator();
  /// Desktop: LoggingNotifications.
  static std::shared_ptr<ILocalNotifications> Notifications();
  /// Desktop: FixedExpansionFiles from the settings (default: none).
  static std::shared_ptr<IExpansionFiles> ExpansionFiles();
  /// Desktop: DesktopMessenger (unavailable).
  static std::shared_ptr<IMessenger> Messenger();
  /// Desktop: the one the web path installs; NoPictureFetcher until then.
  static std::shared_ptr<IPictureFetcher> Pictures();

  static void SetPreferences(std::shared_ptr<Prefs> prefs);
  static void SetDevice(std::shared_ptr<IDevice> device);
  static void SetPlayGames(std::shared_ptr<ISignIn> signIn);
  static void SetGameCenter(std::shared_ptr<ISignIn> signIn);
  static void SetAuth(std::shared_ptr<IFirebaseAuth> auth);
  static void SetAnalytics(std::shared_ptr<IAnalytics> analytics);
  static void SetPush(std::shared_ptr<IPushMessaging> push);
  static void SetStore(std::shared_ptr<IInAppStore> store);
  static void SetVibrator(std::shared_ptr<IVibrator> vibrator);
  static void SetNotifications(std::shared_ptr<ILocalNotifications> notifications);
  static void SetExpansionFiles(std::shared_ptr<IExpansionFiles> files);
  static void SetMessenger(std::shared_ptr<IMessenger> messenger);
  static void SetPictures(std::shared_ptr<IPictureFetcher> pictures);

  /// Empties every slot (tests, between cases).
  static void Reset();
};

}  // namespace engine
