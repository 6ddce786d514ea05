/*
 * Follows up a wear or take-off answer: plays the wear sound unless a supply was taken off, routes
 * to the screen that asked, and sends fresh requests for what the change touched. The wearsteps
 * functions are the per-screen halves; each bool tells the two Recv functions whether to go on to
 * the quest check and the stats. What was chosen comes from the session object (category, prefab,
 * icon), since the answer itself brings nothing, so the selection must still stand when the answer
 * arrives.
 */
#include "character/wearing/ItemEquipReplies.h"

#include <string>

#include "character/ingame/GroundBaitModel.h"
#include "character/ingame/IconChange.h"
#include "character/parts/CharacterParts.h"
#include "character/requests/CharacterPackets.h"
#include "character/ui/Widgets.h"
#include "character/wearing/EquipItemQuest.h"
#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/IIngameItemPopup.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/BodyPart.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "data/items/CTotalLoad.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using engine::GameObject;
using engine::Log;
using kitui::Part;
using kitui::Show;

namespace {

constexpr unsigned kWearSound = 44;

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

void PlayWearSound() {
  if (SoundScript* sound = SoundScript::Find()) {
    sound->ManagedPlaySound(kWearSound, false);
  } else {
    kitui::WarnOnce("no sound manager \"LoopSoundManager\"; the wear sound is not played");
  }
}

// The player's model in the fishing scene; none for a gender other than "M" and "F".
GameObject* CharacterModel() {
  const std::string& gender = Session().CharacterGender;
  // Null makes both fishing-scene steps answer false, which stops the follow-up.
  if (gender != "M" && gender != "F") return nullptr;
  return GameObject::Find(gender == "M" ? "base_m" : "base_w");
}

// The fishing scene's item popup, whose wear and take-off buttons swap.
void ShowTakeOffButton() {
  GameObject* ui = GameObject::Find("UI Root (2D)");
  GameObject* popup = ui ? Part(*ui, "Camera_ui/Anchor_Right/PanelpopupEq") : nullptr;
  if (!popup) return;
  Show(Part(*popup, "Button_wear"), false);
  Show(Part(*popup, "Button_wearoff"), true);
}

// The item popup's panel, when it is still there.
GameObject* ItemPanel() {
  GameObject* panel = Session().m_IngameInvenObj.get();
  if (!panel) kitui::WarnOnce("no fishing-scene item panel recorded; its popup is not redrawn");
  return panel;
}

// An empty file name ends here, before the loader is called; itemID serves only the log.
void LoadPart(GameObject& model, BodyPart part, const std::string& fileName, const std::string& itemID) {
  if (fileName.empty()) {
    Log::Warning("no model file for item \"" + itemID + "\"; the character keeps its part");
    return;
  }
  CharacterParts::LoadPart(model, part, fileName);
}

// The owned list the fishing scene shows for the category just worn.
void RequestIngameList(const std::string& ctg) {
  CharacterPackets::SendIngameItemList(ctg);
  if (ctg == "8") ShowTakeOffButton();
}

// Equipping refreshes only the three equipment tabs.
void RequestMyInfoTab() { CharacterPackets::SendMyInfoTabList(Session().m_MyRoomClickMenuIndex, 2); }

// The old models are hidden first on both paths, so a swap does not leave two on show.
void ShowGroundBait(bool unEquip) {
  SharedObject2& so = Session();
  GameObject* model = kitgbait::HideModels();
  ShowTakeOffButton();
  if (unEquip) {
    if (GameObject* panel = ItemPanel()) Subsystems::Get<IIngameItemPopup>().IngameUnWearGbait(*panel);
    return;
  }
  if (model) kitgbait::ShowModel(*model, so.SelectItemIcon);
}

void DressFishingCharacter(GameObject& model, bool unEquip) {
  const SharedObject2& so = Session();
  const std::string& ctg = so.SelectItemCtg;
  const std::string& prefab = so.selectItem3DPrefab;
  // Rods come from the equipment table, and hair, upper and pants from the costume table; for
  // example, "6" loads the upper part. A category not named here leaves the model as it is.
  if (ctg == "0") {
    LoadPart(model, BodyPart::Rod, CTotalLoad::Get3DEquip(prefab), prefab);
  } else if (ctg == "3") {
    ShowGroundBait(unEquip);
  } else if (ctg == "5" || ctg == "6" || ctg == "7") {
    const BodyPart part = ctg == "5" ? BodyPart::Hair : ctg == "6" ? BodyPart::Upper : BodyPart::Pants;
    LoadPart(model, part, CTotalLoad::Get3DCostume(prefab), prefab);
  }
}

void ClearGroundBaitPanel() {
  SharedObject2& so = Session();
  if (!so.m_GBaitUnWear) return;
  GameObject* ui = GameObject::Find("UI Root (2D)");
  if (GameObject* panel = ui ? Part(*ui, "Camera_ui/Anchor/PanelItem/PanelGbait") : nullptr)
    Subsystems::Get<IIngameItemPopup>().GBaitUnWear(*panel);
  // Lowered even when the panel is missing, so one take-off is used up by one answer.
  so.m_GBaitUnWear = false;
}

void AutoBaitShopWorn() {
  SharedObject2& so = Session();
  if (!so.g_AutoBaitShop) return;
  if (GameObject* shop = GameObject::Find("Item_AutoBite_Shop")) {
    Show(Part(*shop, "Panel_popup2"), true);
  } else {
    kitui::WarnOnce("no scene object \"Item_AutoBite_Shop\"; its done popup is not shown");
  }
  // Makes SnapshotBait save the new bait's id and quantity with the next supply report.
  so.IngameBaitChange = true;
  so.g_AutoBaitShop = false;
}

}  // namespace

bool wearsteps::MyInfoItemWorn() {
  CharacterPackets::SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
  RequestMyInfoTab();
  return true;
}

// The requests go out before the model is looked for, so a scene without it still gets its lists;
// only the quest check and the stats are skipped.
bool wearsteps::FishingItemWorn() {
  CharacterPackets::SendMyEquipInfo(eScene::SCENE_IN_GAME);
  IconChange();
  RequestIngameList(Session().SelectItemCtg);
  return CharacterModel() != nullptr;
}

bool wearsteps::NoScreenItemWorn() {
  CharacterPackets::SendMyEquipInfo(eScene::SCENE_IN_GAME);
  CharacterPackets::SendMyItemInfo("0", "Y", "");
  return true;
}

void wearsteps::ShopItemWornStatsAsked() { CharacterPackets::SendMyEquipInfo(eScene::SCENE_SHOP_INFO); }

bool wearsteps::MyInfoSupplyWorn() {
  CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_MY_ROOM_INFO);
  CharacterPackets::SendMyItemSupplyInfo("Y");
  return true;
}

bool wearsteps::FishingSupplyWorn(bool unEquip) {
  SharedObject2& so = Session();
  so.g_GBaitEffectID = so.SelectItemIcon;
  if (so.SelectItemCtg == "8") {
    // An accessory taken off: only its panel and the lists change.
    if (GameObject* panel = ItemPanel()) Subsystems::Get<IIngameItemPopup>().IngameUnWearAcc(*panel);
    CharacterPackets::SendMyEquipInfo(eScene::SCENE_IN_GAME);
    CharacterPackets::SendMyItemInfo("3", "Y", "");
    // False ends the answer here, so neither the quest check nor the stats request follows.
    return false;
  }
  CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_DEFAULT);
  CharacterPackets::SendMyItemSupplyInfo("Y");
  GameObject* model = CharacterModel();
  if (!model) return false;
  DressFishingCharacter(*model, unEquip);
  ClearGroundBaitPanel();
  return true;
}

void RecvItemEquipOK(eScene asked) {
  SharedObject2& so = Session();
  PlayWearSound();
  // The answer goes on for the screen of the request last sent here, as each leaves its own.
  eScene scene = asked;
  // Asks with the request's own screen; the sound has played either way.
  if (!AskingScreens::Route(scene).AsksAgainAfterWear()) return;
  if (GameObject::Find("MyInfoManager")) {
    CharacterPackets::SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
    scene = so.SendScene;
    if (so.g_MyRoomTutorial) {
      Subsystems::Get<ITutorial>().OpenTutorial("56");
      so.g_MyRoomTutorial = false;
    }
  }
  if (!AskingScreens::Route(scene).ItemWorn()) return;
  // Without a reported quest the scene chosen above stays.
  if (equipquest::CheckEquipItemQuest()) scene = so.SendScene;
  CharacterPackets::SendStatInfo();
  AskingScreens::Route(scene).ItemWornStatsAsked();
}

// The shop step does not depend on the screen: it runs even when the route below stops the answer.
// Taking a supply off is silent.
void RecvItemSupplyEquipOK(bool unEquip, eScene asked) {
  AutoBaitShopWorn();
  if (!unEquip) PlayWearSound();
  IAskingScreen& screen = AskingScreens::Route(asked);
  // The order of the tests matters: SupplyWorn sends requests, so it must not run for a screen
  // that does not ask again.
  if (!screen.AsksAgainAfterWear() || !screen.SupplyWorn(unEquip)) return;
  // The result is dropped, as no later step here is routed by screen.
  equipquest::CheckEquipItemQuest();
  CharacterPackets::SendStatInfo();
  CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_DEFAULT);
}
