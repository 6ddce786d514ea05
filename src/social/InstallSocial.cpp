#include "social/InstallSocial.h"

#include <memory>

#include "core/interfaces/AskingScreens.h"
#include "platform/ComponentRegistry.h"
#include "social/friends/answers/FriendListAnswers.h"
#include "social/friends/rows/FollowFriend.h"
#include "social/friends/rows/FriendAccept.h"
#include "social/friends/rows/FriendDelete.h"
#include "social/friends/rows/FriendNoAccept.h"
#include "social/friends/rows/GiftBtn.h"
#include "social/friends/rows/VisitFriend.h"
#include "social/friends/scene/CreateScrool.h"
#include "social/friends/scene/FindFriend.h"
#include "social/friends/scene/FriendInfo.h"
#include "social/friends/scene/FriendListBtn.h"
#include "social/friends/scene/Friends.h"
#include "social/friends/scene/ReceiveFriendListBtn.h"
#include "social/friends/scene/RecommendFriendBtn.h"
#include "social/friends/scene/SearchFriend.h"
#include "social/friends/scene/SendFriendListBtn.h"
#include "social/mail/MailAnswers.h"
#include "social/mail/MailBoxAskingScreen.h"

void RegisterSocialComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  using C = CreateScrool;
  ComponentRegistry::Register<CreateScrool>("CreateScrool")
      .Field("m_FriendSearchGrid", &C::m_FriendSearchGrid)
      .Field("m_FriendGrid", &C::m_FriendGrid)
      .Field("m_FriendFeedInfoGrid", &C::m_FriendFeedInfoGrid)
      .Field("m_GameInviteNoKakao", &C::m_GameInviteNoKakao);
  ComponentRegistry::Register<Friends>("Friends");
  ComponentRegistry::Register<FriendInfo>("FriendInfo");
  ComponentRegistry::Register<ReceiveFriendListBtn>("ReceiveFriendListBtn")
      .Field("m_FriendLoading", &ReceiveFriendListBtn::m_FriendLoading)
      .Field("m_FriendLoadingLeft", &ReceiveFriendListBtn::m_FriendLoadingLeft);
  ComponentRegistry::Register<FriendListBtn>("FriendListBtn");
  ComponentRegistry::Register<FindFriend>("FindFriend");
  ComponentRegistry::Register<SendFriendListBtn>("SendFriendListBtn");
  ComponentRegistry::Register<SearchFriend>("SearchFriend")
      .Field("m_NickLabel", &SearchFriend::m_NickLabel)
      .Field("m_Mask", &SearchFriend::m_Mask);
  ComponentRegistry::Register<RecommendFriendBtn>("RecommendFriendBtn");
  ComponentRegistry::Register<VisitFriend>("VisitFriend").Field("m_CharID", &VisitFriend::m_CharID);
  ComponentRegistry::Register<FriendAccept>("FriendAccept").Field("m_AccountID", &FriendAccept::m_AccountID);
  ComponentRegistry::Register<FriendNoAccept>("FriendNoAccept")
      .Field("m_AccountID", &FriendNoAccept::m_AccountID);
  ComponentRegistry::Register<FriendDelete>("FriendDelete").Field("m_AccountID", &FriendDelete::m_AccountID);
  ComponentRegistry::Register<FollowFriend>("FollowFriend").Field("m_FriendID", &FollowFriend::m_FriendID);
  ComponentRegistry::Register<GiftBtn>("GiftBtn")
      .Field("m_AccountID", &GiftBtn::m_AccountID)
      .Field("m_GiftOn", &GiftBtn::m_GiftOn)
      .Field("m_GiftOff", &GiftBtn::m_GiftOff);
}

void InstallSocial() {
  RegisterSocialComponents();
  mailanswers::Bind();
  friendlistanswers::Bind();
  AskingScreens::Register({eScene::SCENE_MAIL_BOX}, std::make_shared<MailBoxAskingScreen>());
}

void ResetSocialState() {}
