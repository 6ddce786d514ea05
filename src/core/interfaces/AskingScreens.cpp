#include "core/interfaces/AskingScreens.h"

#include <map>
#include <stdexcept>

#include "core/interfaces/Subsystems.h"
#include "platform/Threads.h"

namespace {

// The operations of IAskingScreen, as the route table names them.
enum Op : unsigned {
  // Each operation has its own bit, so a table row can combine several with | and RoutedScreen can
  // test one with &.
  kRedrawWornKit = 1u << 0,
  kShowSupplyDetail = 1u << 1,
  kRepeatAfterRoomFound = 1u << 2,
  kShowInventoryFull = 1u << 3,
  kEnteredStage = 1u << 4,
  kAsksAgainAfterWear = 1u << 5,
  kItemWorn = 1u << 6,
  kSupplyWorn = 1u << 7,
  kItemWornStatsAsked = 1u << 8,
};

// Ties a scene value to one subsystem. Lookups stop at the first row that matches, so each scene
// value should have a single row.
struct ScreenOwner {
  eScene scene;
  int subsystem;
  unsigned routes;  ///< the operations whose answers go back to this scene value's screen
};

// The route table: the scene values whose answers go back to a subsystem's screen, that
// subsystem, and which answers go back there. The two values of subsystem 5 are no screen's: a
// request that named none, and the tutorial's own supply swap.
constexpr ScreenOwner kOwners[] = {
    {eScene::SCENE_DEFAULT, 5, kItemWorn},
    {eScene::SCENE_TUTORIAL, 5, kAsksAgainAfterWear},
    {eScene::SCENE_STAGE_INFO, 6, kEnteredStage},
    {eScene::SCENE_IN_GAME, 6,
     kRedrawWornKit | kRepeatAfterRoomFound | kEnteredStage | kItemWorn | kSupplyWorn},
    {eScene::SCENE_INGAME_REPAIR, 6, kRedrawWornKit},
    {eScene::SCENE_INGAME_DETAIL, 6, kShowSupplyDetail},
    {eScene::SCENE_MY_ROOM_INFO, 8, kRedrawWornKit | kItemWorn | kSupplyWorn},
    {eScene::SCENE_MYITEM_INFO, 8, kRedrawWornKit | kShowSupplyDetail},
    {eScene::SCENE_SHOP_INFO, 10, kRedrawWornKit | kShowSupplyDetail | kItemWornStatsAsked},
    {eScene::SCENE_MAIL_BOX, 12, kRepeatAfterRoomFound | kShowInventoryFull},
};

// A scene value without a row gets 0, so its RoutedScreen passes nothing on.
unsigned RoutesOf(eScene scene) {
  for (const ScreenOwner& o : kOwners) {
    if (o.scene == scene) return o.routes;
  }
  return 0;
}

// Created on first use, so it is ready whenever the first registration comes.
std::map<eScene, std::shared_ptr<IAskingScreen>>& Registered() {
  static std::map<eScene, std::shared_ptr<IAskingScreen>> screens;
  return screens;
}

// What a scene value with no screen answers: each operation logged once, with the value.
class StandInScreen final : public IAskingScreen {
 public:
  explicit StandInScreen(eScene scene) : name_(eSceneName(scene) + " screen.") {}
  void RedrawWornKit() override { Subsystems::LogUnboundCall(name_ + "RedrawWornKit"); }
  void ShowSupplyDetail() override { Subsystems::LogUnboundCall(name_ + "ShowSupplyDetail"); }
  void RepeatAfterRoomFound() override { Subsystems::LogUnboundCall(name_ + "RepeatAfterRoomFound"); }
  void ShowInventoryFull(const std::string&, const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall(name_ + "ShowInventoryFull");
  }
  void EnteredStage() override { Subsystems::LogUnboundCall(name_ + "EnteredStage"); }
  bool AsksAgainAfterWear() override { return Unbound("AsksAgainAfterWear"); }
  bool ItemWorn() override { return Unbound("ItemWorn"); }
  bool SupplyWorn(bool) override { return Unbound("SupplyWorn"); }
  void ItemWornStatsAsked() override { Subsystems::LogUnboundCall(name_ + "ItemWornStatsAsked"); }

 private:
  // A step no screen takes lets the answer go on.
  bool Unbound(const char* op) {
    Subsystems::LogUnboundCall(name_ + op);
    return true;
  }
  std::string name_;
};

IAskingScreen& StandInFor(eScene scene) {
  static std::map<eScene, StandInScreen> standIns;
  return standIns.try_emplace(scene, scene).first->second;
}

// Passes on to the scene value's screen the operations the route table sends there.
class RoutedScreen final : public IAskingScreen {
 public:
  // The routes are fixed here, but the screen is looked up on every call, so a screen registered
  // after this object was made is still reached.
  explicit RoutedScreen(eScene scene) : scene_(scene), routes_(RoutesOf(scene)) {}
  void RedrawWornKit() override {
    if (routes_ & kRedrawWornKit) AskingScreens::For(scene_).RedrawWornKit();
  }
  void ShowSupplyDetail() override {
    if (routes_ & kShowSupplyDetail) AskingScreens::For(scene_).ShowSupplyDetail();
  }
  void RepeatAfterRoomFound() override {
    if (routes_ & kRepeatAfterRoomFound) AskingScreens::For(scene_).RepeatAfterRoomFound();
  }
  void ShowInventoryFull(const std::string& ctg, const std::string& nextPrice,
                         const std::string& nextCurrency) override {
    if (routes_ & kShowInventoryFull)
      AskingScreens::For(scene_).ShowInventoryFull(ctg, nextPrice, nextCurrency);
  }
  void EnteredStage() override {
    if (routes_ & kEnteredStage) AskingScreens::For(scene_).EnteredStage();
  }
  bool AsksAgainAfterWear() override {
    // An operation not routed gives true without asking a screen: SCENE_SHOP_INFO lacks this bit,
    // so its answer simply goes on.
    return !(routes_ & kAsksAgainAfterWear) || AskingScreens::For(scene_).AsksAgainAfterWear();
  }
  bool ItemWorn() override { return !(routes_ & kItemWorn) || AskingScreens::For(scene_).ItemWorn(); }
  bool SupplyWorn(bool unEquip) override {
    return !(routes_ & kSupplyWorn) || AskingScreens::For(scene_).SupplyWorn(unEquip);
  }
  void ItemWornStatsAsked() override {
    if (routes_ & kItemWornStatsAsked) AskingScreens::For(scene_).ItemWornStatsAsked();
  }

 private:
  eScene scene_;
  unsigned routes_;
};

}  // namespace

void AskingScreens::Register(std::initializer_list<eScene> scenes, std::shared_ptr<IAskingScreen> screen) {
  TW_MAIN_THREAD_ONLY("registering a screen");
  if (!screen) throw std::logic_error("AskingScreens: a screen registered as nothing");
  // All values are checked before any is added, so a clash throws with the registry unchanged.
  for (eScene scene : scenes) {
    if (Registered().contains(scene))
      throw std::logic_error("AskingScreens: " + eSceneName(scene) + " registered twice");
  }
  // Every listed value shares ownership of the same screen object.
  for (eScene scene : scenes) Registered().emplace(scene, screen);
}

// A registered screen's reference holds only while the registry or another owner keeps the screen,
// so fetch it anew rather than storing it across Reset().
IAskingScreen& AskingScreens::For(eScene scene) {
  auto it = Registered().find(scene);
  return it != Registered().end() ? *it->second : StandInFor(scene);
}

IAskingScreen& AskingScreens::Route(eScene scene) {
  static std::map<eScene, RoutedScreen> routed;
  return routed.try_emplace(scene, scene).first->second;
}

bool AskingScreens::IsRegistered(eScene scene) { return Registered().contains(scene); }

// Lists values in table order: for subsystem 8 with nothing registered, SCENE_MY_ROOM_INFO and
// then SCENE_MYITEM_INFO.
std::vector<eScene> AskingScreens::UnregisteredOf(int subsystem) {
  std::vector<eScene> scenes;
  for (const ScreenOwner& o : kOwners) {
    if (o.subsystem == subsystem && !IsRegistered(o.scene)) scenes.push_back(o.scene);
  }
  return scenes;
}

int AskingScreens::OwnerOf(eScene scene) {
  for (const ScreenOwner& o : kOwners) {
    if (o.scene == scene) return o.subsystem;
  }
  // 0 means the table has no row for the scene value.
  return 0;
}

void AskingScreens::Reset() { Registered().clear(); }
