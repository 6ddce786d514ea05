/*
 * Pages two numbered texts, toggles a check mark for each and holds the guest sign-in's confirm
 * button. The page numbers are themselves the text-table keys, so paging is a clamped step and one
 * lookup. The active flags of the two mark objects are the only record of the ticks: Toggle flips
 * one, then Title::UpdateAgreePrivacy reads both back through BothAgreed.
 */
#include "app/login/UITems.h"

#include <algorithm>
#include <string>

#include "app/GameSaver.h"
#include "app/login/LoginPackets.h"
#include "app/login/Title.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IGameData.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/UIControls.h"
#include "platform/UIEvents.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

// The key is looked up as decimal text, so 190 becomes "190".
void SetText(const engine::Weak<GameObject>& object, int key) {
  GameObject* o = object.get();
  if (auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr) {
    label->text = Subsystems::Get<IGameData>().NumberedText(std::to_string(key));
  }
}

}  // namespace

void UITems::Start() {
  // The panel's own buttons, by their names under it.
  const std::pair<const char*, void (UITems::*)()> buttons[] = {
      {"Button_LeftPrev", &UITems::OnLeftPrev},
      {"Button_LeftNext", &UITems::OnLeftNext},
      {"Button_RightPrev", &UITems::OnRightPrev},
      {"Button_RightNext", &UITems::OnRightNext},
      {"Button_LeftAgree", &UITems::OnLeftAgreePrivacyClick},
      {"Button_RightAgree", &UITems::OnRightAgreePrivacyClick},
  };
  for (const auto& [name, method] : buttons) {
    // The names must match the panel's children in the scene. A missing one is logged and the
    // remaining buttons are still wired.
    GameObject* child = gameObject()->Child(name);
    auto* button = child ? child->GetComponent<engine::UIButton>() : nullptr;
    if (!button) {
      engine::Log::Warning(std::string("UITems: no button ") + name);
      continue;
    }
    engine::EventDelegate::Add(button->onClick, engine::EventDelegate(this, name, method));
  }
  // Both marks start hidden whatever the scene holds, so BothAgreed is false until the player has
  // ticked both.
  for (const auto* mark : {&_leftCheckSprite, &_RidhtCheckSprite}) {
    if (GameObject* o = mark->get()) o->SetActive(false);
  }
  ShowPages();
}

void UITems::ShowPages() {
  SetText(_LText, LIndex);
  SetText(_RText, RIndex);
}

void UITems::Page(int& index, int step, int first, int last, const engine::Weak<GameObject>& label) {
  if (_check_delayTime()) return;
  // On the last left page 208 + 1 gives 209, which is clamped back to 208. Without the clamp the
  // left text would run into the right one, which starts at 209.
  index = std::clamp(index + step, first, last);
  SetText(label, index);
}

void UITems::OnLeftPrev() { Page(LIndex, -1, kLeftFirst, kLeftLast, _LText); }
void UITems::OnLeftNext() { Page(LIndex, 1, kLeftFirst, kLeftLast, _LText); }
void UITems::OnRightPrev() { Page(RIndex, -1, kRightFirst, kRightLast, _RText); }
void UITems::OnRightNext() { Page(RIndex, 1, kRightFirst, kRightLast, _RText); }

// The mark has to flip before the title is told, because UpdateAgreePrivacy reads the active
// flags. A second click takes the tick away.
void UITems::Toggle(const engine::Weak<GameObject>& mark) {
  if (_check_delayTime()) return;
  if (GameObject* o = mark.get()) o->SetActive(!o->activeSelf());
  GameObject* title = GameObject::Find("Title");
  if (Title* t = title ? title->GetComponent<Title>() : nullptr) t->UpdateAgreePrivacy();
}

void UITems::OnLeftAgreePrivacyClick() { Toggle(_leftCheckSprite); }
void UITems::OnRightAgreePrivacyClick() { Toggle(_RidhtCheckSprite); }

// A missing mark object counts as not agreed, which keeps the terms panel up.
bool UITems::BothAgreed() const {
  const GameObject* left = _leftCheckSprite.get();
  const GameObject* right = _RidhtCheckSprite.get();
  return left && right && left->activeSelf() && right->activeSelf();
}

void GuestLoginBtn::OnClick() {
  // Without a kept device id the server would make a new guest account at every start.
  if (GameSaver::deviceID().empty()) {
    engine::Log::Error("guest sign-in refused: no device id can be kept (the data folder cannot be written)");
    GlobalFunc::LocalLanguagePopup(kNoDeviceIdText);
    return;
  }
  // The guest flag and platform are set before the request goes out, so they are in place when its
  // answer is handled.
  SharedObject2::GetInstance()->g_GuestLogin = true;
  GameSaver::platform(PLATFORM::GUEST);
  LoginPackets::SendGuestLogin(GameSaver::deviceID());
}
