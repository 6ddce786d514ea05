/*
 * Sends a nickname search in mode "S". The input's text arrives as a message, SetNickName writes
 * it into the label, and a later click reads it back from there, so the label is the only place
 * this class keeps the nickname. The mask is hidden at the start and again on cancel.
 */
#include "social/friends/scene/SearchFriend.h"

#include "core/ui/SceneLookup.h"
#include "platform/UIWidgets.h"
#include "platform/Value.h"
#include "social/friends/FriendListMode.h"
#include "social/friends/requests/FriendPackets.h"
#include "social/friends/scene/CreateScrool.h"

namespace {

engine::UILabel* LabelOf(const engine::Weak<engine::GameObject>& ref) {
  engine::GameObject* obj = scenelookup::Required(ref, "SearchFriend.m_NickLabel");
  return obj ? scenelookup::RequiredComponent<engine::UILabel>(*obj, "UILabel") : nullptr;
}

}  // namespace

SearchFriend::SearchFriend() {
  RegisterMessage("InputCancel", [this](const engine::Value&) { InputCancel(); });
  // A message whose value holds no string is taken as an empty nickname, which clears the label.
  RegisterMessage("SetNickName", [this](const engine::Value& v) {
    const auto* text = std::get_if<std::string>(&v.v);
    SetNickName(text ? *text : std::string());
  });
  RegisterMessage("on_InputClick", [this](const engine::Value&) { on_InputClick(nullptr); });
}

void SearchFriend::Start() {
  if (engine::UILabel* label = LabelOf(m_NickLabel)) label->text.clear();
  scenelookup::SetActive(m_Mask, "SearchFriend.m_Mask", false);
}

void SearchFriend::OnClick() {
  if (_check_delayTime()) return;
  if (CreateScrool* controller = CreateScrool::Find())
    scenelookup::SetActive(controller->m_FriendLoadingLeftObj, "CreateScrool.m_FriendLoadingLeftObj", true);
  // The mode changes before the request goes out, so it is already "S" when the answer arrives.
  friendmode::Set("S");
  const engine::UILabel* label = LabelOf(m_NickLabel);
  FriendPackets::SendFriendList(eScene::SCENE_FRIEND_INFO, "S", label ? label->text : std::string(), "1");
}

void SearchFriend::InputCancel() { scenelookup::SetActive(m_Mask, "SearchFriend.m_Mask", false); }

// The debounce result is dropped on purpose of the cast: text is stored even within the delay.
void SearchFriend::SetNickName(const std::string& text) {
  (void)_check_delayTime();
  engine::GameObject* obj = m_NickLabel.get();
  if (!obj || !obj->activeSelf()) return;
  if (engine::UILabel* label = LabelOf(m_NickLabel)) label->text = text;
}

void SearchFriend::on_InputClick(engine::GameObject* obj) {
  (void)obj;
  (void)_check_delayTime();
}
