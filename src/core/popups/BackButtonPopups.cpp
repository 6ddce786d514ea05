// The back-button stack components, the popup queue button and the generic popup's confirm
// button.
#include <algorithm>
#include <string>

#include "core/interfaces/IApp.h"
#include "core/interfaces/ICharacter.h"
#include "core/interfaces/IProgress.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/popups/PopupAfter.h"
#include "core/popups/PopupAfterBtn.h"
#include "core/popups/PopupListControl.h"
#include "core/popups/SetBackBtnPopup.h"
#include "core/popups/ShowBackBtnObj.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Services.h"

using engine::GameObject;
using engine::Log;

namespace {

/// Shows the object at `path` below the object found by `name`; a missing one is logged.
void ShowChildOf(const char* name, const char* path) {
  // The path is resolved from the found root, so a missing root and a missing child end in the
  // same logged error and nothing is shown.
  GameObject* root = GameObject::Find(name);
  GameObject* child = root ? root->Child(path) : nullptr;
  if (!child) {
    Log::Error(std::string("missing scene object: ") + name + "/" + path);
    return;
  }
  child->SetActive(true);
}

}  // namespace

// Puts this popup on top of the back-button stack each time it is enabled, so reopening it adds a
// fresh entry.
void SetBackBtnPopup::OnEnable() {
  SharedObject2::GetInstance()->BackBtnUsePopupStack.emplace_back(gameObject());
}

// Removes the top entry without comparing it to this object, so popups must close in the reverse
// order of opening: A then B gives [A, B], and closing B leaves [A].
void SetBackBtnPopup::OnDisable() {
  auto& stack = SharedObject2::GetInstance()->BackBtnUsePopupStack;
  // The stack may already be empty here, and pop_back on an empty container is undefined
  // behaviour.
  if (!stack.empty()) stack.pop_back();
}

void ShowBackBtnObj::OnEnable() {
  Log::Debug("============> ShowBackBtnObj true");
  SharedObject2* so = SharedObject2::GetInstance();
  // Each enable adds one entry to both stacks: what to show, and this object as what to hide.
  so->BackBtnShowObjStack.push_back(ShowObj);
  so->BackBtnHideObjStack.emplace_back(gameObject());
}

// Handles the queued entry at the current index, then removes it from the queue. One accepted
// click deals with at most one entry.
void PopupListControl::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2* so = SharedObject2::GetInstance();
  auto& list = so->m_PopupList;
  const int index = so->m_PopupListIndex;
  // An index outside the list makes the whole queue unusable, so it is emptied and the index goes
  // back to 0. With two entries, an index of 2 already ends here.
  if (list.empty() || index < 0 || index >= static_cast<int>(list.size())) {
    list.clear();
    so->m_PopupListIndex = 0;
    return;
  }
  // A copy, so the text stays valid whatever the calls below do to the list.
  const std::string type = list[static_cast<size_t>(index)];
  Log::Debug("pupUpType = " + type);
  if (type == "Quest") {
    // The quest popup is already on screen.
  } else if (type == "LevUpPopUp") {
    Log::Debug("Show LevUpPopUp");
    Subsystems::Get<IProgress>().ShowLevelPopUp(true);
  } else if (type == "LevShop") {
    Log::Debug("Show LevShop");
    Subsystems::Get<IShop>().SendLevShop();
  } else if (type == "StageOpen") {
    ShowChildOf("Popup_NewStage", "Camera");
  } else if (type == "Tutorial5") {
    ShowChildOf("UI", "Camera/Anchor/Panel_TutorialYN");
  } else {
    return;  // an unknown entry stays queued
  }
  // Looks the entry up by text instead of reusing the index, which may no longer fit after the
  // calls above. The index itself stays unchanged.
  if (auto it = std::find(list.begin(), list.end(), type); it != list.end()) list.erase(it);
}

void PopupAfter::Start() {
  auto prefs = engine::Services::Preferences();
  prefs->SetString("vemra_agree", "Y");
  prefs->Save();
}

void PopupAfterBtn::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2* so = SharedObject2::GetInstance();
  // A reference to the shared step, compared as text.
  const std::string& step = so->g_CurTutorialIndex;
  // In these tutorial steps, with "Ingame" present, the click just brings up the casting guide.
  // Returning here leaves res_id and g_MailAllGet untouched for a later click.
  if ((step == "5" || step == "7" || step == "8") && GameObject::Find("Ingame")) {
    ShowChildOf("Tutorial", "Camera/Anchor/guide_casting1");
    return;
  }
  std::string resId;
  if (GameObject* parent = gameObject()->parent()) {
    if (auto* after = parent->GetComponent<PopupAfter>()) {
      // Taken and cleared together, so a second click does not repeat the action for the same
      // answer.
      resId = after->res_id;
      after->res_id.clear();
    }
  }
  if (resId == "event_aqua_info_fail") {
    so->NextScene = "Scene_main";
    Subsystems::Get<IApp>().MoveLoadingScene(true);
  }
  // Independent of the branch above: one click can do both. Clearing the flag afterwards limits
  // the refresh to one click.
  if (so->g_MailAllGet) {
    Subsystems::Get<ICharacter>().SendMainInfo(eScene::SCENE_MAIL_BOX);
    Subsystems::Get<IApp>().SendMainSceneInfo(eScene::SCENE_MAIL_BOX);
    so->g_MailAllGet = false;
  }
}
