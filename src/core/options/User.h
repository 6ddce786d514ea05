#pragma once
// The older social-login user, one per process. Its logout wipes the whole preferences store.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Resources.h"

// Records of the social login; nothing fills them.
struct FacebookFriendData {};
struct TwInviteRewardData {};

class User : public engine::Component {
 public:
  bool IsFBLogin = false;
  std::vector<FacebookFriendData> m_FriendList;
  static inline std::map<std::string, std::shared_ptr<engine::Texture>> friendImages;
  /// Forgets every friend image (tests).
  static void ResetForTests() { friendImages.clear(); }
  std::vector<TwInviteRewardData> m_InviteRewardList;
  engine::Weak<engine::GameObject> m_InviteRewardObjParent;
  engine::Weak<engine::GameObject> m_FriendLoadingLeftObj;
  engine::Weak<engine::GameObject> m_InviteRewardObj;

  /// The live instance; made on a new surviving object "User" when there is none.
  static User* Instance();

  void Awake() override;
  void Start() override { IsFBLogin = false; }
  /// Deletes every preference (settings record and option keys too) and forgets the friends.
  void FB_logout();
  void UnregistClean() { FB_logout(); }
  /// Always absent: friend lists keep their default picture.
  std::shared_ptr<engine::Texture> GetProfileImage(const std::string& id) const;
  void Recv_PushaseReady(const std::string& iap_id);

 private:
  static inline engine::Weak<User> s_instance;
};
