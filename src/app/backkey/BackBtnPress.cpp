/*
 * Decides what a press of the back key does and keeps the record of the current and previous level
 * that this depends on. A press must first pass the guards in SystemkeyProcess; then the current
 * scene's own rule may claim it, and otherwise the general rules run in order: tutorial, popup
 * stack, hide and show stacks, full-aquarium popup, and last the group of the current level.
 * OnLevelWasLoaded feeds all this, since it turns the level number into the scene name that the
 * rules compare.
 */
#include "app/backkey/BackBtnPress.h"

#include <array>
#include <string_view>

#include "app/backkey/BackBtn.h"
#include "app/platform/AndroidComBase.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneObjects.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"

using appscene::Shown;
using engine::GameObject;
using engine::Log;

namespace {

// Ties a level number to the scene name recorded for it and to the action left when no earlier
// rule has used the press.
struct LevelRow {
  int level;
  const char* name;
  BackBtnPress::Group group;
};

using G = BackBtnPress::Group;
// The friends list is recorded under the name it is loaded with, so that its arrival is seen.
constexpr std::array<LevelRow, 15> kLevels = {{
    {2, "Scene_Friends", G::ReturnToPrevious},
    {3, "Scene_Aquarium", G::ReturnToPrevious},
    {4, "otherScene", G::Nothing},
    {5, "Scene_Frdinfo", G::ReturnToPrevious},
    {6, "Scene_FriendAquarium", G::Nothing},
    {7, "Scene_indexbook", G::ReturnToPrevious},
    {8, "Scene_Ingame", G::PausePopup},
    {9, "Scene_luck", G::ReturnToPrevious},
    {10, "Scene_Mailbox", G::ReturnToPrevious},
    {11, "Scene_main", G::OfferToQuit},
    {12, "Scene_Myinfo_RE", G::ReturnToPrevious},
    {13, "Scene_Ranking", G::ReturnToPrevious},
    {14, "Scene_shop_RE", G::ReturnToPrevious},
    {15, "Scene_stage", G::ReturnToPrevious},
    {16, "Scene_Title", G::OfferToQuit},
}};

// Null for a level that is not in the table; the callers turn that into "otherScene" and
// Group::Nothing.
const LevelRow* RowOf(int level) {
  for (const LevelRow& r : kLevels) {
    if (r.level == level) return &r;
  }
  return nullptr;
}

/// The first shown of `paths`, or null.
template <size_t N>
GameObject* FirstShown(const std::array<std::string_view, N>& paths) {
  // The order of the paths is their priority: the first hit wins and the rest are not looked at.
  for (std::string_view p : paths) {
    if (GameObject* o = GameObject::Find(p)) return o;
  }
  return nullptr;
}

/// Runs the click handlers of the object at `path` when it is shown; true when it was.
bool ClickIfShown(std::string_view path) {
  GameObject* o = GameObject::Find(path);
  if (!o) return false;
  appscene::RunClickHandlers(*o);
  return true;
}

void MoveTo(const std::string& scene) {
  // The target must be set before the loading scene is started. Until it becomes the current
  // scene, SystemkeyProcess also ignores presses because the two names differ.
  SharedObject2::GetInstance()->NextScene = scene;
  SceneManager::GetInstance()->MoveLoadingScene(false);
}

void ShowExitPopup() { appscene::SetChildActive("Popup_Exit", "Camera", true); }

// In order of priority: when several are shown, one press runs the handlers of the first one only.
constexpr std::array<std::string_view, 3> kIndexBookExits = {
    "BackGround/Camera/IndexAnchor/PopupFishInfo/PanelExit/ButtonExit",
    "BackGround/Camera/IndexAnchor/PopupFishlist/Button_before",
    "BackGround/Camera/IndexAnchor/Panel_back/Panel_topright_btn/btn3",
};

// While one of these is shown, a press in Scene_Myinfo_RE is used up and closes nothing.
constexpr std::array<std::string_view, 20> kMyInfoBusy = {
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/Panel_nocoupon",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/Panel_popupBuy1",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/Panel_popupBuy2",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/Panel_popupFail",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/Panel_popupFail2",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/Panel_popupFail3",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/Panel_popupSell1",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/Panel_popupSell2",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/PanelAllRepair1",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/PanelAllrepaor2",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/PanelRepair1",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/Panelrepaor2",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/popup_Enchant_fail",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/popup_Enchant_fail2",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/popup_Enchant_Item",
    "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/popup_Enchant_success",
    "UI/Camera/PanelpopupSkill",
    "UI/Camera/Anchor/Panel_Stat_Ex(Clone)",
    "UI/Camera/Anchor/Panel_Synth",
    "UI/Camera/Anchor/Panel_Trans",
};

// These also use up the press without closing anything, and are tested before the package popups.
constexpr std::array<std::string_view, 6> kShopBusy = {
    "Popup_BuyAsk/Camera/Anchor/popup_BuyAsk",
    "Popup_Basic_TwoBtn/Camera/Anchor/Panel_popupBuy1",
    "Popup_BuyCash/Camera",
    "Popup_BuyGold/Camera",
    "UI/Panel_popup1",
    "UI/Panel_popup2",
};

// A press hides the first of these that is shown, so two open ones take two presses.
constexpr std::array<std::string_view, 3> kShopPackages = {
    "UI/PanelItemList/Panel_Package_popup",
    "UI/PanelItemList/Panel_Package_popup2",
    "UI/PanelItemList/Panel_Package_popup3",
};

}  // namespace

std::string BackBtnPress::transNumberToSceneName(int level) {
  const LevelRow* row = RowOf(level);
  return row ? row->name : "otherScene";
}

// Nothing also stands for scenes such as Scene_FriendAquarium, where SceneRule claims the press
// before the group is asked.
BackBtnPress::Group BackBtnPress::GroupOf(int level) {
  const LevelRow* row = RowOf(level);
  return row ? row->group : Group::Nothing;
}

// Starts the guard interval, so presses within kPressGuard of the start are ignored.
void BackBtnPress::Start() { ClickTime = engine::Time::time(); }

void BackBtnPress::OnLevelWasLoaded(int level) {
  SharedObject2* so = SharedObject2::GetInstance();
  // Cleared before the early return below, so that reloading the same level also lets the key work
  // again.
  so->IsSceneMove = false;
  // A reload must not shift the pair, or the previous level would become the current one and going
  // back would lead nowhere. Going from 11 to 14 gives prelevel 11 and curlevel 14, and loading 14
  // again keeps both.
  if (level == curlevel) {
    Log::Debug("curlevel == level");
    return;
  }
  prelevel = curlevel;
  Log::Debug("prelevel : " + transNumberToSceneName(prelevel));
  curlevel = level;
  Log::Debug("curlevel : " + transNumberToSceneName(curlevel));
  if (AndroidComBase* host = AndroidComBase::Find()) host->centerandroidHideSpinner();
  // This table name is what NextScene is compared with on a press, so the names in kLevels must
  // match the ones that scene moves use.
  so->currentScene = transNumberToSceneName(level);
  so->MissionAquaGoalFish = false;
}

void BackBtnPress::SystemkeyProcess() {
  SharedObject2* so = SharedObject2::GetInstance();
  // These checks come before ClickTime is touched, so a press they stop does not start the guard
  // interval.
  if (so->IsSceneMove || so->showwaitloadingback || !engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
      so->AquaFishLoading)
    return;
  const double now = engine::Time::time();
  // A press that comes too soon is dropped without extending the wait, because ClickTime is set
  // only after this test. One stopped by the checks further down has already restarted it.
  if (ClickTime + kPressGuard > now) return;
  ClickTime = now;
  // A target that is not yet the current scene means a move is still under way; an empty one means
  // none was asked for.
  if (!so->NextScene.empty() && so->NextScene != so->currentScene) return;
  if (!so->m_SendPacketList.empty() || Shown("Popup_Basic/Camera/Anchor/popup_a-1")) return;
  if (SceneRule(so->currentScene)) return;
  GeneralRules();
}

// Returns true when the press is used up, even if nothing visible happened, and false to let
// GeneralRules handle it.
bool BackBtnPress::SceneRule(const std::string& scene) {
  SharedObject2* so = SharedObject2::GetInstance();
  if (scene == "Scene_luck") return so->m_LuckPlayFlage;
  if (scene == "Scene_Mailbox")
    return ClickIfShown("UI Root (2D)/Camera/Anchor/Panel_popup/Panel_FriendsList/Button_exit");
  if (scene == "Scene_Ingame")
    return ClickIfShown("UI Root (2D)/Camera_ui/Anchor_Right/Myinfo_UpgradeDetail/Button_exit");
  if (scene == "Scene_indexbook") {
    GameObject* exit = FirstShown(kIndexBookExits);
    if (exit) appscene::RunClickHandlers(*exit);
    return exit != nullptr;
  }
  if (scene == "Scene_Myinfo_RE") return FirstShown(kMyInfoBusy) != nullptr;
  if (scene == "Scene_shop_RE") {
    if (FirstShown(kShopBusy)) return true;
    GameObject* package = FirstShown(kShopPackages);
    if (package) package->SetActive(false);
    return package != nullptr;
  }
  if (scene == "Scene_FriendAquarium") {
    MoveTo("Scene_Frdinfo");
    return true;
  }
  if (scene == "Scene_Frdinfo") {
    // Works in two stages: the first press removes the open stats panel, and the next one leaves
    // for the friends list.
    if (GameObject* stats = GameObject::Find("UI/Camera/Anchor/Panel_Stat_Ex(Clone)")) {
      engine::Destroy(stats);
    } else {
      // After this move prelevel is 5, this very scene, so a press in the friends list would come
      // straight back. With "Scene_main" stored here, the return rule goes to the main scene
      // instead.
      so->m_BeforScene = "Scene_main";
      MoveTo("Scene_Friends");
    }
    return true;
  }
  return false;
}

void BackBtnPress::GeneralRules() {
  SharedObject2* so = SharedObject2::GetInstance();
  // "0" is what a tutorial's end leaves: no tutorial runs then.
  if (!so->g_CurTutorialIndex.empty() && so->g_CurTutorialIndex != "0") {
    Log::Debug("current tutorial excute : " + so->g_CurTutorialIndex);
    // During a tutorial the press does nothing else, and even the exit popup is offered only where
    // "MainScene" is found.
    if (GameObject::Find("MainScene")) ShowExitPopup();
    return;
  }
  Log::Debug("current tutorial not excute : ");

  if (!so->BackBtnUsePopupStack.empty()) {
    // Hiding a popup that registered itself already takes it off the stack.
    engine::Weak<GameObject> top = so->BackBtnUsePopupStack.back();
    if (top) top->SetActive(false);
    // Popped only if the same entry is still on top. If hiding it already removed it, a second pop
    // would take the popup underneath off the stack while it is still showing.
    if (!so->BackBtnUsePopupStack.empty() && so->BackBtnUsePopupStack.back() == top)
      so->BackBtnUsePopupStack.pop_back();
    Log::Debug("BackBtn Object ItemCount : " + std::to_string(so->BackBtnUsePopupStack.size()));
    return;
  }
  if (!so->BackBtnHideObjStack.empty()) {
    // One press undoes one step: the top object is hidden and its partner, if there is one, is
    // shown. An entry whose object is gone is still popped and uses up the press.
    engine::Weak<GameObject> hide = so->BackBtnHideObjStack.back();
    so->BackBtnHideObjStack.pop_back();
    if (hide) hide->SetActive(false);
    if (!so->BackBtnShowObjStack.empty()) {
      engine::Weak<GameObject> show = so->BackBtnShowObjStack.back();
      so->BackBtnShowObjStack.pop_back();
      if (show) show->SetActive(true);
    }
    Log::Debug("BackBtn Object ItemCount : " + std::to_string(so->BackBtnHideObjStack.size()));
    return;
  }

  if (GameObject::Find("AquaManager")) {
    Log::Debug("==================> AddToAquaFail : " + std::string(so->AddToAquaFail ? "True" : "False"));
    Log::Debug("==================> AddToAquaFailFish : " + so->AddToAquaFailFish);
    // With the flag set, the press ends here, and without a recorded fish it ends with no popup.
    // With the flag clear, it goes on to the level's group.
    if (so->AddToAquaFail) {
      if (so->AddToAquaFailFish.empty()) return;
      appscene::SetChildActive("Aquarium_Popup", "Camera/Anchor/Panel/Panel_aquafull_exit", true);
      auto setLabel = [](std::string_view path, const std::string& text) {
        GameObject* o = appscene::ChildOf("Aquarium_Popup", path);
        auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
        if (label) label->text = text;
      };
      setLabel("Camera/Anchor/Panel/Panel_aquafull_exit/Label_name", so->AddToAquaFailFishName);
      setLabel("Camera/Anchor/Panel/Panel_aquafull_exit/Label_price", so->AddToAquaFailFishCost);
      return;
    }
  }

  switch (GroupOf(curlevel)) {
    case Group::ReturnToPrevious:
      Log::Debug("===================> prev Scene : " + transNumberToSceneName(prelevel));
      // A stored "Scene_main" wins over the previous level: from level 14 with prelevel 15 it
      // leads to the main scene, and with another value stored, to Scene_stage.
      MoveTo(so->m_BeforScene == "Scene_main" ? std::string("Scene_main") : transNumberToSceneName(prelevel));
      break;
    case Group::OfferToQuit:
      ShowExitPopup();
      break;
    case Group::PausePopup:
      // The pause popup is offered only in the ready state and while PanelItem is shown; otherwise
      // the press has no effect.
      if (Subsystems::Get<IFishingState>().GameState() == eIngameState::eIngameState_Ready) {
        // Every pause at the ready passes here: a trace, not a fault.
        Log::Debug("!!!!! Find Pause Menu Bug !!!!!!");
        if (Shown("UI Root (2D)/Camera_ui/Anchor/PanelItem")) {
          GameObject* holder = GameObject::Find("BackBtn");
          BackBtn* pause = holder ? holder->GetComponent<BackBtn>() : nullptr;
          if (pause)
            pause->ShowBackBtnPopup();
          else
            Log::Error("missing scene object: BackBtn with its pause popup");
        }
      }
      break;
    case Group::Nothing:
      break;
  }
}
