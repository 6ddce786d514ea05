/*
 * Starts the mailbox scene by sending its opening requests in one go.
 */
#include "social/mail/scene/MailBox.h"

#include "app/mainmenu/MainMenuPackets.h"
#include "character/legacy/MyInfoRecvItemList.h"
#include "character/requests/CharacterPackets.h"
#include "social/mail/requests/MailPackets.h"

void MailBox::Start() {
  MainMenuPackets::SendMainSceneInfo(eScene::SCENE_MAIL_BOX);
  CharacterPackets::SendMainInfo(eScene::SCENE_MAIL_BOX);
  // The list is shared beyond this scene, so entries left from earlier are dropped.
  MyInfoRecvItemList::LMyInfoRecvItemList.clear();
  MailPackets::SendMailGiftList();
}
