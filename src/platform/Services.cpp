/*
 * Holds one shared pointer per platform service in a process-wide registry and hands out copies of
 * it. A read goes through Get, which fills an empty slot with the desktop implementation under the
 * registry's mutex; a setter goes through Put, which swaps the slot's content. Reset empties the
 * slots together, so the next read of each builds its desktop form anew. Callers own what they
 * were given: replacing a service does not take the old one away from code that still holds it.
 */
#include "platform/Services.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

// Members are destroyed in reverse order of declaration, so prefs is the last pointer let go, both
// at process exit and when Reset drops its local copy.
struct Registry {
  std::mutex mutex;  // guards every service slot below
  std::shared_ptr<Prefs> prefs;
  std::shared_ptr<IDevice> device;
  std::shared_ptr<ISignIn> playGames;
  std::shared_ptr<ISignIn> gameCenter;
  std::shared_ptr<IFirebaseAuth> auth;
  std::shared_ptr<IAnalytics> analytics;
  std::shared_ptr<IPushMessaging> push;
  std::shared_ptr<IInAppStore> store;
  std::shared_ptr<IVibrator> vibrator;
  std::shared_ptr<ILocalNotifications> notifications;
  std::shared_ptr<IExpansionFiles> expansionFiles;
  std::shared_ptr<IMessenger> messenger;
  std::shared_ptr<IPictureFetcher> pictures;
};

// A function-local static is built on first use, and only once even with several threads, so a
// service may be read during another file's static initialisation.
Registry& Reg() {
  static Registry r;
  return r;
}

// Finds or makes the service of one slot. `make` runs with the mutex held, so two threads reading
// an empty slot get the same object; for the same reason it must not read or set a service itself,
// since std::mutex cannot be locked twice by one thread. If `make` throws, the slot stays empty
// and the next read tries again.
template <class T, class Make>
std::shared_ptr<T> Get(std::shared_ptr<T> Registry::*slot, Make make) {
  Registry& r = Reg();
  std::lock_guard lock(r.mutex);
  auto& value = r.*slot;
  if (!value) value = make();
  return value;
}

// The replaced service is released outside the lock: its destructor may wait for a worker.
template <class T>
void Put(std::shared_ptr<T> Registry::*slot, std::shared_ptr<T> value) {
  Registry& r = Reg();
  std::unique_lock lock(r.mutex);
  std::shared_ptr<T> old = std::exchange(r.*slot, std::move(value));
  // The explicit unlock matters: locals die in reverse order, so without it `old` would be
  // released before `lock`, with the mutex still held.
  lock.unlock();
}

}  // namespace

std::shared_ptr<Prefs> Services::Preferences() {
  // The folder is asked for when the slot is filled, not on each read.
  return Get(&Registry::prefs, [] { return std::make_shared<Prefs>(Prefs::DefaultFolder()); });
}
std::shared_ptr<IDevice> Services::Device() {
  return Get<IDevice>(&Registry::device, [] { return std::make_shared<DesktopDevice>(); });
}
std::shared_ptr<ISignIn> Services::PlayGames() {
  // The text is the service's name in the message logged for each refused sign-in.
  return Get<ISignIn>(&Registry::playGames, [] { return FakeSignIn::Unavailable("Play Games sign-in"); });
}
std::shared_ptr<ISignIn> Services::GameCenter() {
  return Get<ISignIn>(&Registry::gameCenter, [] { return FakeSignIn::Unavailable("Game Center sign-in"); });
}
std::shared_ptr<IFirebaseAuth> Services::Auth() {
  return Get<IFirebaseAuth>(&Registry::auth, [] { return FakeFirebaseAuth::Unavailable(); });
}
std::shared_ptr<IAnalytics> Services::Analytics() {
  return Get<IAnalytics>(&Registry::analytics, [] { return std::make_shared<LoggingAnalytics>(); });
}
std::shared_ptr<IPushMessaging> Services::Push() {
  return Get<IPushMessaging>(&Registry::push, [] { return std::make_shared<FakePush>(); });
}
std::shared_ptr<IInAppStore> Services::Store() {
  return Get<IInAppStore>(&Registry::store, [] { return std::make_shared<FakeStore>(); });
}
std::shared_ptr<IVibrator> Services::Vibrator() {
  return Get<IVibrator>(&Registry::vibrator, [] { return std::make_shared<LoggingVibrator>(); });
}
std::shared_ptr<ILocalNotifications> Services::Notifications() {
  return Get<ILocalNotifications>(&Registry::notifications,
                                  [] { return std::make_shared<LoggingNotifications>(); });
}
std::shared_ptr<IExpansionFiles> Services::ExpansionFiles() {
  return Get<IExpansionFiles>(&Registry::expansionFiles, [] {
    // The settings are consulted when the slot is filled; to have them consulted again, the slot
    // must first be emptied with SetExpansionFiles(nullptr) or Reset.
    return std::make_shared<FixedExpansionFiles>(FixedExpansionFiles::FromSettings());
  });
}

std::shared_ptr<IMessenger> Services::Messenger() {
  return Get<IMessenger>(&Registry::messenger, [] { return std::make_shared<DesktopMessenger>(); });
}
std::shared_ptr<IPictureFetcher> Services::Pictures() {
  return Get<IPictureFetcher>(&Registry::pictures, [] { return std::make_shared<NoPictureFetcher>(); });
}

// As in the other setters, null is allowed and brings the desktop form back on the next read.
void Services::SetPreferences(std::shared_ptr<Prefs> prefs) { Put(&Registry::prefs, std::move(prefs)); }
void Services::SetDevice(std::shared_ptr<IDevice> device) { Put(&Registry::device, std::move(device)); }
void Services::SetPlayGames(std::shared_ptr<ISignIn> signIn) { Put(&Registry::playGames, std::move(signIn)); }
void Services::SetGameCenter(std::shared_ptr<ISignIn> signIn) {
  Put(&Registry::gameCenter, std::move(signIn));
}
void Services::SetAuth(std::shared_ptr<IFirebaseAuth> auth) { Put(&Registry::auth, std::move(auth)); }
void Services::SetAnalytics(std::shared_ptr<IAnalytics> analytics) {
  Put(&Registry::analytics, std::move(analytics));
}
void Services::SetPush(std::shared_ptr<IPushMessaging> push) { Put(&Registry::push, std::move(push)); }
void Services::SetStore(std::shared_ptr<IInAppStore> store) { Put(&Registry::store, std::move(store)); }
void Services::SetVibrator(std::shared_ptr<IVibrator> vibrator) {
  Put(&Registry::vibrator, std::move(vibrator));
}
void Services::SetNotifications(std::shared_ptr<ILocalNotifications> notifications) {
  Put(&Registry::notifications, std::move(notifications));
}
void Services::SetExpansionFiles(std::shared_ptr<IExpansionFiles> files) {
  Put(&Registry::expansionFiles, std::move(files));
}

void Services::SetMessenger(std::shared_ptr<IMessenger> messenger) {
  Put(&Registry::messenger, std::move(messenger));
}
void Services::SetPictures(std::shared_ptr<IPictureFetcher> pictures) {
  Put(&Registry::pictures, std::move(pictures));
}

void Services::Reset() {
  // Declared outside the locked block so that the old services are released after the mutex is, as
  // in Put.
  Registry held;
  {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    // Swapped slot by slot because the mutex makes Registry itself unswappable; a new slot needs
    // its own line here or it survives a Reset.
    std::swap(held.prefs, r.prefs);
    std::swap(held.device, r.device);
    std::swap(held.playGames, r.playGames);
    std::swap(held.gameCenter, r.gameCenter);
    std::swap(held.auth, r.auth);
    std::swap(held.analytics, r.analytics);
    std::swap(held.push, r.push);
    std::swap(held.store, r.store);
    std::swap(held.vibrator, r.vibrator);
    std::swap(held.notifications, r.notifications);
    std::swap(held.expansionFiles, r.expansionFiles);
    std::swap(held.messenger, r.messenger);
    std::swap(held.pictures, r.pictures);
  }
}

}  // namespace engine
