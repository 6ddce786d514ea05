/*
 * Connects the social subsystem to the rest of the program through process-wide registries.
 * Component classes are registered under text names, with the fields that scene and row files may
 * fill; that part runs once and can be called without the rest. InstallSocial calls it first, then
 * installs the ISocial implementation, binds the answer handlers and assigns screens to the scenes
 * that ask for data. ResetSocialState clears remembered choices only and leaves all these
 * registrations standing.
 */
#include "social/InstallSocial.h"

#include <memory>

#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/Subsystems.h"
#include "platform/ComponentRegistry.h"
#include "social/SocialServices.h"
#include "social/friends/answers/FollowAnswers.h"
#include "social/friends/answers/FriendListAnswers.h"
#include "social/friends/answers/TargetInfoAnswers.h"
#include "social/friends/profile/ClickFriendShipBtn.h"
#include "social/friends/profile/FriendEquipData.h"
#include "social/friends/profile/FriendItemSlot.h"
#include "social/friends/profile/ProfileAskingScreen.h"
#include "social/friends/profile/RankingPreviewAskingScreen.h"
#include "social/friends/rows/BlockFriendBtn.h"
#include "social/friends/rows/FollowFriend.h"
#include "social/friends/rows/FriendAccept.h"
#include "social/friends/rows/FriendDelete.h"
#include "social/friends/rows/FriendNoAccept.h"
#include "social/friends/rows/FriendSelect.h"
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
#include "social/mail/actions/FastGetMailItem.h"
#include "social/mail/actions/MailAllGift.h"
#include "social/mail/actions/MailCancel.h"
#include "social/mail/actions/MailDelete.h"
#include "social/mail/actions/MailDetailInfo.h"
#include "social/mail/actions/MailItemRecv.h"
#include "social/mail/actions/MailReturn.h"
#include "social/mail/actions/SelectMailDelete.h"
#include "social/mail/answers/MailListAnswers.h"
#include "social/mail/answers/MailTakeAnswers.h"
#include "social/mail/scene/ClickMail.h"
#include "social/mail/scene/MailBox.h"
#include "social/mail/scene/MailBoxObj.h"
#include "social/mail/scene/MailComp.h"
#include "social/mail/scene/MailIn.h"
#include "social/mail/scene/RecvMailList.h"
#include "social/mail/scene/SendMailList.h"
#include "social/mail/scene/TapMailGift.h"
#include "social/mail/scene/TapMailNote.h"
#include "social/mail/write/MailBoxReMail.h"
#include "social/mail/write/MailFriendList.h"
#include "social/mail/write/MailFriendSelect.h"
#include "social/mail/write/ResetSendMailInfo.h"
#include "social/mail/write/SendMail.h"
#include "social/messenger/ChangeKakao.h"
#include "social/messenger/ClickKakaoMessageBtn.h"
#include "social/messenger/GlobalKakaoNoAppFriendEnable.h"
#include "social/messenger/KakaoFriendData.h"
#include "social/messenger/MessengerAnswers.h"
#include "social/ranking/answers/RankingAnswers.h"
#include "social/ranking/buttons/ClickAllUserRanking.h"
#include "social/ranking/buttons/ClickFishList.h"
#include "social/ranking/buttons/ClickFriendRanking.h"
#include "social/ranking/buttons/ClickRankAll.h"
#include "social/ranking/buttons/ClickRankList.h"
#include "social/ranking/buttons/ClickRankWeek.h"
#include "social/ranking/buttons/RankingCnt.h"
#include "social/ranking/buttons/RankingHightFish.h"
#include "social/ranking/buttons/RankingOpening.h"
#include "social/ranking/buttons/RankingRarity.h"
#include "social/ranking/buttons/RecordRequests.h"
#include "social/ranking/event/AquaEventRanking.h"
#include "social/ranking/event/ClickEventRanking.h"
#include "social/ranking/prev/ClickBeforRanking.h"
#include "social/ranking/scene/RankingDataInfo.h"
#include "social/ranking/scene/RankingManager.h"

namespace {

// The string, not the C++ name, is what a scene or row file refers to. A class or member can be
// renamed freely as long as its string stays; changing a string means changing every file that
// uses it.
void RegisterMailComponents() {
  using engine::ComponentRegistry;
  using O = MailBoxObj;
  // SocialServices reaches this component through MailBoxObj::Find to show the no-inventory popup.
  // Each Field call returns something the next can be chained to, so a new field joins the chain
  // before the semicolon.
  ComponentRegistry::Register<MailBoxObj>("MailBoxObj")
      .Field("SendUserNick", &O::SendUserNick)
      .Field("MailTitle", &O::MailTitle)
      .Field("MailContents", &O::MailContents)
      .Field("FriendListPopup", &O::FriendListPopup)
      .Field("RecvMailInfo", &O::RecvMailInfo)
      .Field("SendMailInfo", &O::SendMailInfo)
      .Field("ItemList", &O::ItemList)
      .Field("SelectIcon", &O::SelectIcon)
      .Field("SelectItemName", &O::SelectItemName)
      .Field("SelectItemReqGold", &O::SelectItemReqGold)
      .Field("UnReadCount", &O::UnReadCount)
      .Field("m_MailNoInvenPopup", &O::m_MailNoInvenPopup)
      .Field("GiftCount", &O::GiftCount)
      .Field("NoteCount", &O::NoteCount);
  // A registration without Field still lets files name the component, but offers them no field of
  // it to fill here. Of the short entries below, MailIn, FastGetMailItem and SendMail do offer one
  // each.
  ComponentRegistry::Register<MailBox>("MailBox");
  ComponentRegistry::Register<MailComp>("MailComp");
  ComponentRegistry::Register<MailIn>("MailIn").Field("desc", &MailIn::desc);
  ComponentRegistry::Register<ClickMail>("ClickMail");
  ComponentRegistry::Register<TapMailGift>("TapMailGift");
  ComponentRegistry::Register<TapMailNote>("TapMailNote");
  ComponentRegistry::Register<SendMailList>("SendMailList");
  ComponentRegistry::Register<RecvMailList>("RecvMailList");
  ComponentRegistry::Register<FastGetMailItem>("FastGetMailItem")
      .Field("m_MailParent", &FastGetMailItem::m_MailParent);
  ComponentRegistry::Register<MailAllGift>("MailAllGift");
  ComponentRegistry::Register<MailItemRecv>("MailItemRecv");
  ComponentRegistry::Register<MailReturn>("MailReturn");
  ComponentRegistry::Register<MailCancel>("MailCancel");
  ComponentRegistry::Register<MailDetailInfo>("MailDetailInfo");
  ComponentRegistry::Register<MailDelete>("MailDelete");
  ComponentRegistry::Register<SelectMailDelete>("SelectMailDelete");
  // defaultText is the one value of the note form's send button that is registered as a field; the
  // other write components that follow take none.
  ComponentRegistry::Register<SendMail>("SendMail").Field("defaultText", &SendMail::defaultText);
  ComponentRegistry::Register<MailFriendList>("MailFriendList");
  ComponentRegistry::Register<MailFriendSelect>("MailFriendSelect");
  ComponentRegistry::Register<MailBoxReMail>("MailBoxReMail");
  ComponentRegistry::Register<ResetSendMailInfo>("ResetSendMailInfo");
}

// Both messenger data components register a field called "m_NickName". They do not clash, because
// each chain belongs to one class and points at that class's own member.
void RegisterMessengerComponents() {
  using engine::ComponentRegistry;
  using K = KakaoFriendData;
  // The field strings repeat the members' exact spelling, capitals included: "m_InviteOff" but
  // "m_inviteOn". Evening them out here would leave files that use the present spelling without a
  // matching name.
  ComponentRegistry::Register<KakaoFriendData>("KakaoFriendData")
      .Field("m_AccountID", &K::m_AccountID)
      .Field("m_InviteYN", &K::m_InviteYN)
      .Field("m_MessageBlock", &K::m_MessageBlock)
      .Field("m_KakaoSupportedDevice", &K::m_KakaoSupportedDevice)
      .Field("m_InviteOff", &K::m_InviteOff)
      .Field("m_inviteOn", &K::m_inviteOn)
      .Field("m_NickName", &K::m_NickName);
  using G = GlobalKakaoNoAppFriendEnable;
  ComponentRegistry::Register<GlobalKakaoNoAppFriendEnable>("GlobalKakaoNoAppFriendEnable")
      .Field("m_ImageURL", &G::m_ImageURL)
      .Field("m_NickName", &G::m_NickName)
      .Field("m_ImageObj", &G::m_ImageObj)
      .Field("m_CreateImageFlage", &G::m_CreateImageFlage);
  ComponentRegistry::Register<ChangeKakao>("ChangeKakao");
  ComponentRegistry::Register<ClickKakaoMessageBtn>("ClickKakaoMessageBtn");
}

// Registers one item slot class with its single field, so that the slot classes share one
// definition. Slot must have a member m_Pupup that is usable as a weak GameObject reference; a
// class without it fails to compile here. The result of Register<Slot> depends on the template
// parameter, so the word template is needed before Field; without it the compiler would read the
// following angle bracket as a less-than sign.
template <class Slot>
void RegisterItemSlot(const char* name) {
  engine::ComponentRegistry::Register<Slot>(name).template Field<engine::Weak<engine::GameObject>>(
      "m_Pupup", &Slot::m_Pupup);
}

// FriendEquipData gets its slots, buttons and panels as separate named fields, while each
// clickable slot below is a component of its own that carries only its popup reference.
void RegisterProfileComponents() {
  using engine::ComponentRegistry;
  using P = FriendEquipData;
  ComponentRegistry::Register<FriendEquipData>("FriendEquipData")
      .Field("m_BaseInfoPenal", &P::m_BaseInfoPenal)
      .Field("m_SlotRod", &P::m_SlotRod)
      .Field("m_SlotHair", &P::m_SlotHair)
      .Field("m_SlotBob", &P::m_SlotBob)
      .Field("m_SlotTop", &P::m_SlotTop)
      .Field("m_SlotAccessory", &P::m_SlotAccessory)
      .Field("m_SlotPants", &P::m_SlotPants)
      .Field("m_FriendGiftBtn", &P::m_FriendGiftBtn)
      .Field("m_FriendGiftBtnOff", &P::m_FriendGiftBtnOff)
      .Field("m_FriendInviteBtn", &P::m_FriendInviteBtn)
      .Field("m_FriendInviteBtnOff", &P::m_FriendInviteBtnOff)
      .Field("m_FeedFarent", &P::m_FeedFarent)
      .Field("statBtn", &P::statBtn)
      .Field("statPanel", &P::statPanel);
  // The numbers run 1, 3, 4, 5, 6. They are part of the registered names and not indexes, so the
  // calls cannot be replaced by a loop that counts from 1 to 5.
  RegisterItemSlot<ClickItemSlot1>("ClickItemSlot1");
  RegisterItemSlot<ClickItemSlot3>("ClickItemSlot3");
  RegisterItemSlot<ClickItemSlot4>("ClickItemSlot4");
  RegisterItemSlot<ClickItemSlot5>("ClickItemSlot5");
  RegisterItemSlot<ClickItemSlot6>("ClickItemSlot6");
  ComponentRegistry::Register<ClickFriendShipBtn>("ClickFriendShipBtn");
}

// Covers the ranking scene, its buttons, the previous standings and the event ranking in one
// group. Only registration happens here; the handlers for the ranking answers are bound separately
// in InstallSocial.
void RegisterRankingComponents() {
  using engine::ComponentRegistry;
  using M = RankingManager;
  ComponentRegistry::Register<RankingManager>("RankingManager")
      .Field("m_RankingGrid", &M::m_RankingGrid)
      .Field("m_MyRankingInfo", &M::m_MyRankingInfo)
      .Field("m_RankingRewardItemGrid", &M::m_RankingRewardItemGrid)
      .Field("m_DragPanel", &M::m_DragPanel);
  using D = RankingDataInfo;
  ComponentRegistry::Register<RankingDataInfo>("RankingDataInfo")
      .Field("m_RankCharInfo", &D::m_RankCharInfo)
      .Field("m_UIFishParent", &D::m_UIFishParent)
      .Field("m_UIRankParent", &D::m_UIRankParent)
      .Field("m_StageParent", &D::m_StageParent);
  ComponentRegistry::Register<ClickFriendRanking>("ClickFriendRanking");
  ComponentRegistry::Register<ClickAllUserRanking>("ClickAllUserRanking");
  ComponentRegistry::Register<RankingCnt>("RankingCnt");
  ComponentRegistry::Register<RankingRarity>("RankingRarity");
  ComponentRegistry::Register<RankingHightFish>("RankingHightFish");
  // The next entries show that a field name is local to its component: ClickRankWeek and
  // ClickRankAll both register "m_UIGrid", each bound to its own member, so one button's grid says
  // nothing about the other's.
  ComponentRegistry::Register<ClickFishList>("ClickFishList").Field("m_FishID", &ClickFishList::m_FishID);
  ComponentRegistry::Register<ClickRankWeek>("ClickRankWeek").Field("m_UIGrid", &ClickRankWeek::m_UIGrid);
  ComponentRegistry::Register<ClickRankAll>("ClickRankAll").Field("m_UIGrid", &ClickRankAll::m_UIGrid);
  ComponentRegistry::Register<ClickRankList>("ClickRankList")
      .Field("m_UserID", &ClickRankList::m_UserID)
      .Field("m_ClickCnt", &ClickRankList::m_ClickCnt);
  // The three sprites are three separate fields, not an array, so a fourth would need both a new
  // member and a new Field call.
  ComponentRegistry::Register<RankingOpening>("RankingOpening")
      .Field("m_Sprite1", &RankingOpening::m_Sprite1)
      .Field("m_Sprite2", &RankingOpening::m_Sprite2)
      .Field("m_Sprite3", &RankingOpening::m_Sprite3);
  using B = ClickBeforRanking;
  ComponentRegistry::Register<ClickBeforRanking>("ClickBeforRanking")
      .Field("m_PenalParent", &B::m_PenalParent)
      .Field("m_BeforRankPopup", &B::m_BeforRankPopup)
      .Field("m_MyRankObj", &B::m_MyRankObj);
  using E = AquaEventRanking;
  // The event popup keeps its own rank fields and parents; it shares none with RankingManager, so
  // a change to one chain does not carry over to the other.
  ComponentRegistry::Register<AquaEventRanking>("AquaEventRanking")
      .Field("m_MyRank", &E::m_MyRank)
      .Field("m_MyRankLvObj", &E::m_MyRankLvObj)
      .Field("m_MyRankName", &E::m_MyRankName)
      .Field("m_MyRankPoint", &E::m_MyRankPoint)
      .Field("m_UserRankParent", &E::m_UserRankParent)
      .Field("m_RankRewardParent", &E::m_RankRewardParent);
  ComponentRegistry::Register<ClickEventRanking>("ClickEventRanking");
}

}  // namespace

// Safe to call repeatedly in sequence: InstallSocial calls it, and so may code that wants only the
// components. The flag is set before the first registration and nothing clears it,
// ResetSocialState included, so later calls return without registering a name twice.
void RegisterSocialComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  using C = CreateScrool;
  // The friend scene and friend row components are registered directly here, the other groups by
  // the helpers called at the end. New entries belong below the flag check, or they would be
  // repeated on each call.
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
  // The row buttons do not agree on one id field: VisitFriend takes "m_CharID", FriendAccept,
  // FriendNoAccept and FriendDelete take "m_AccountID", and FollowFriend takes "m_FriendID". A row
  // file must use the name that belongs to its button.
  ComponentRegistry::Register<VisitFriend>("VisitFriend").Field("m_CharID", &VisitFriend::m_CharID);
  ComponentRegistry::Register<FriendAccept>("FriendAccept").Field("m_AccountID", &FriendAccept::m_AccountID);
  ComponentRegistry::Register<FriendNoAccept>("FriendNoAccept")
      .Field("m_AccountID", &FriendNoAccept::m_AccountID);
  ComponentRegistry::Register<FriendDelete>("FriendDelete").Field("m_AccountID", &FriendDelete::m_AccountID);
  ComponentRegistry::Register<FollowFriend>("FollowFriend").Field("m_FriendID", &FollowFriend::m_FriendID);
  ComponentRegistry::Register<FriendSelect>("FriendSelect").Field("parent", &FriendSelect::parent);
  ComponentRegistry::Register<BlockFriendBtn>("BlockFriendBtn");
  // GiftBtn carries three ids side by side, the account, the messenger account and the character,
  // so a row has to fill them separately; none is derived from another here.
  ComponentRegistry::Register<GiftBtn>("GiftBtn")
      .Field("m_AccountID", &GiftBtn::m_AccountID)
      .Field("m_KakaoAccountID", &GiftBtn::m_KakaoAccountID)
      .Field("m_MessageBlock", &GiftBtn::m_MessageBlock)
      .Field("m_CharID", &GiftBtn::m_CharID)
      .Field("m_GiftOn", &GiftBtn::m_GiftOn)
      .Field("m_GiftOff", &GiftBtn::m_GiftOff);
  // The helpers have internal linkage and no guard of their own. They rely on the flag above, so
  // they should be called from this place only.
  RegisterMailComponents();
  RegisterProfileComponents();
  RegisterMessengerComponents();
  RegisterRankingComponents();
}

// Only the component step is guarded against a second run. Calling this again would skip the
// components but create a new SocialServices and new screens, and bind the answers again.
void InstallSocial() {
  RegisterSocialComponents();
  Subsystems::Install<ISocial>(std::make_shared<SocialServices>());
  // Each answer group has its own Bind, called for its side effect alone. A new group of answers
  // has to be added to this list as well as written, since including its header binds nothing.
  mailanswers::Bind();
  maillistanswers::Bind();
  mailtakeanswers::Bind();
  friendlistanswers::Bind();
  followanswers::Bind();
  targetinfoanswers::Bind();
  messengeranswers::Bind();
  rankinganswers::Bind();
  AskingScreens::Register({eScene::SCENE_MAIL_BOX}, std::make_shared<MailBoxAskingScreen>());
  // One ProfileAskingScreen object serves all three scenes, so any state it keeps is shared
  // between them. SCENE_RANKING_INFO is not among them; it gets a preview screen of its own.
  AskingScreens::Register({eScene::SCENE_FRIEND_INFO, eScene::SCENE_RANKING_CHAR, eScene::SCENE_FRIEND_SCENE},
                          std::make_shared<ProfileAskingScreen>());
  AskingScreens::Register({eScene::SCENE_RANKING_INFO}, std::make_shared<RankingPreviewAskingScreen>());
}

// Drops only what recordrequests remembers. The components, the ISocial object, the bound answers
// and the screens stay, so nothing here calls for InstallSocial to run again.
void ResetSocialState() { recordrequests::Forget(); }
