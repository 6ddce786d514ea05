#include "core/interfaces/AskingScreens.h"

#include <map>
#include <stdexcept>

#include "core/interfaces/Subsystems.h"
#include "platform/Threads.h"

namespace {

// The operations of IAskingScreen, as the route table names them.
enum Op : unsigned {
  kRedrawWornKit = 1u << 0,
  kShowSupplyDetail = 1u << 1,
  kRepeatAfterRoomFound = 1u << 2,
  kShowInventoryFull = 1u << 3,
  kEnteredStage = 1u << 4,
};

struct ScreenOwner {
  eScene scene;
  int subsystem;
  unsigned routes;  ///< the operations whose answers go back to this scene value's screen
};

// The route table: the scene values whose answers go back to a higher subsystem's screen, that
// subsystem, and which answers go back there.
constexpr ScreenOwner kOwners[] = {
    {eScene::SCENE_STAGE_INFO, 6, kEnteredStage},
    {eScene::SCENE_IN_GAME, 6, kRedrawWornKit | kRepeatAfterRoomFound | kEnteredStage},
    {eScene::SCENE_INGAME_REPAIR, 6, kRedrawWornKit},
    {eScene::SCENE_INGAME_DETAIL, 6, kShowSupplyDetail},
    {eScene::SCENE_MY_ROOM_INFO, 8, kRedrawWornKit},
    {eScene::SCENE_MYITEM_INFO, 8, kRedrawWornKit | kShowSupplyDetail},
    {eScene::SCENE_SHOP_INFO, 10, kRedrawWornKit | kShowSupplyDetail},
    {eScene::SCENE_MAIL_BOX, 12, kRepeatAfterRoomFound | kShowInventoryFull},
};

unsigned RoutesOf(eScene scene) {
  for (const ScreenOwner& o : kOwners) {
    if (o.scene == scene) return o.routes;
  }
  return 0;
}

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

 private:
  std::string name_;
};

IAskingScreen& StandInFor(eScene scene) {
  static std::map<eScene, StandInScreen> standIns;
  return standIns.try_emplace(scene, scene).first->second;
}

// Passes on to the scene value's screen the operations the route table sends there.
class RoutedScreen final : public IAskingScreen {
 public:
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

 private:
  eScene scene_;
  unsigned routes_;
};

}  // namespace

void AskingScreens::Register(std::initializer_list<eScene> scenes, std::shared_ptr<IAskingScreen> screen) {
  TW_MAIN_THREAD_ONLY("registering a screen");
  if (!screen) throw std::logic_error("AskingScreens: a screen registered as nothing");
  for (eScene scene : scenes) {
    if (Registered().contains(scene))
      throw std::logic_error("AskingScreens: " + eSceneName(scene) + " registered twice");
  }
  for (eScene scene : scenes) Registered().emplace(scene, screen);
}

IAskingScreen& AskingScreens::For(eScene scene) {
  auto it = Registered().find(scene);
  return it != Registered().end() ? *it->second : StandInFor(scene);
}

IAskingScreen& AskingScreens::Route(eScene scene) {
  static std::map<eScene, RoutedScreen> routed;
  return routed.try_emplace(scene, scene).first->second;
}

bool AskingScreens::IsRegistered(eScene scene) { return Registered().contains(scene); }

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
  return 0;
}

void AskingScreens::Reset() { Registered().clear(); }
