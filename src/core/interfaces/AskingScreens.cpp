#include "core/interfaces/AskingScreens.h"

#include <map>
#include <stdexcept>

#include "core/interfaces/Subsystems.h"
#include "platform/Threads.h"

namespace {

struct ScreenOwner {
  eScene scene;
  int subsystem;
};

// The scene values whose answers go back to a higher subsystem's screen, and that subsystem.
constexpr ScreenOwner kOwners[] = {
    {eScene::SCENE_IN_GAME, 6},     {eScene::SCENE_INGAME_REPAIR, 6}, {eScene::SCENE_MY_ROOM_INFO, 8},
    {eScene::SCENE_MYITEM_INFO, 8}, {eScene::SCENE_SHOP_INFO, 10},    {eScene::SCENE_MAIL_BOX, 12},
};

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

 private:
  std::string name_;
};

IAskingScreen& StandInFor(eScene scene) {
  static std::map<eScene, StandInScreen> standIns;
  return standIns.try_emplace(scene, scene).first->second;
}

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
