#include "social/InstallSocial.h"

#include <memory>

#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/Subsystems.h"
#include "platform/ComponentRegistry.h"
#include "social/SocialServices.h"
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

void RegisterSocialComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  using O = MailBoxObj;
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
}

void InstallSocial() {
  Subsystems::Install<ISocial>(std::make_shared<SocialServices>());
  mailanswers::Bind();
  maillistanswers::Bind();
  mailtakeanswers::Bind();
  AskingScreens::Register({eScene::SCENE_MAIL_BOX}, std::make_shared<MailBoxAskingScreen>());
}

void ResetSocialState() {}
