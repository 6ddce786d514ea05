/*
 * Holds the user through a weak reference, so a destroyed instance reads as null and the next
 * Instance call makes a new one.
 */
#include "core/options/User.h"

#include "platform/Log.h"
#include "platform/Services.h"

User* User::Instance() {
  if (User* user = s_instance.get()) return user;
  engine::GameObject* obj = engine::GameObject::Create("User");
  User* user = obj->AddComponent<User>();
  s_instance = user;
  engine::DontDestroyOnLoad(obj);
  return user;
}

void User::Awake() {
  // The first live instance keeps the place; a later one does not replace it.
  if (!s_instance) s_instance = this;
}

void User::FB_logout() {
  // The option keys go too, so ReadSetting would next read 0 for each: sounds unmuted, vibration
  // off.
  engine::Services::Preferences()->DeleteAll();
  IsFBLogin = false;
  m_FriendList.clear();
  friendImages.clear();
  m_InviteRewardList.clear();
}

std::shared_ptr<engine::Texture> User::GetProfileImage(const std::string&) const { return nullptr; }

void User::Recv_PushaseReady(const std::string& iap_id) {
  engine::Log::Debug("begin ### User::Recv_PushaseReady iap_id: " + iap_id);
}
