/*
 * Refreshes the whole mailbox; a click that _check_delayTime() holds back sends none of the
 * requests.
 */
#include "social/mail/scene/RecvMailList.h"

#include "app/mainmenu/MainMenuPackets.h"
#include "social/mail/requests/MailPackets.h"

void RecvMailList::OnClick() {
  if (_check_delayTime()) return;
  MainMenuPackets::SendMainSceneInfo(eScene::SCENE_MAIL_BOX);
  MailPackets::SendMailNoteList();
  MailPackets::SendMailGiftList();
}
