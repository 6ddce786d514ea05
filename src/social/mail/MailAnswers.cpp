/*
 * Reacts to the server's answers to mail actions, with handlers that Bind registers by answer
 * name. A successful take either lets a take-all run go on or refreshes the player's data and both
 * lists at once; a refused take rewinds the run and asks for the lists. g_MailAllGet separates the
 * two success paths, and MailAllGift::Update consumes g_MainAllGet_NextGet.
 */
#include "social/mail/MailAnswers.h"

#include <string>

#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/ISocial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "social/mail/actions/MailAllGift.h"
#include "social/mail/scene/MailBoxObj.h"

namespace mailanswers {
namespace {

ISocial& Social() { return Subsystems::Get<ISocial>(); }

void EarnedGift(const PacketReply& r) {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.g_MailAllGet) {
    // Taking every gift: the next one is asked for when this answer is in.
    so.g_MainAllGet_NextGet = true;
    // No list is asked for during a run: a rebuilt grid would shift the rows under m_MailIndexNum.
    // MailAllGift::EndRun asks for the new gift list instead.
    return;
  }
  r.analyzer.NoMsgShowPopup(CConvertKorean::GetText("60"));
  Subsystems::Get<ICharacterFacts>().ClearRecvItemList();
  Subsystems::Get<ICharacterRequests>().SendMainInfo(eScene::SCENE_MAIL_BOX);
  Subsystems::Get<IScenes>().SendMainSceneInfo(eScene::SCENE_MAIL_BOX);
  Social().SendMailNoteList();
  Social().SendMailGiftList();
}

// The continue flag is not set here, so a run pauses with g_MailAllGet still true until another
// take succeeds.
void FailedGiftEarn(const PacketReply& r) {
  MailBoxObj::SetLoadPanel(false);
  DispatchTable::Call("MailAttachAcceptFail", r);
  // The lists asked for below rebuild the grid without the gifts taken so far.
  MailAllGift::RestartFromFirstRow();
  Social().SendMailNoteList();
  Social().SendMailGiftList();
}

}  // namespace

void Bind() {
  DispatchTable::Bind("mail_note_read_ok", [](const PacketReply&) { Social().SendMailNoteList(); });
  DispatchTable::Bind("mail_gift_earn_ok", EarnedGift);
  DispatchTable::Bind("mail_gift_earn_fail", FailedGiftEarn);
  DispatchTable::Bind("mail_note_send_ok", [](const PacketReply& r) {
    r.analyzer.NoMsgShowPopup(CConvertKorean::GetText("61"));
    scenelookup::SetActiveIfThere("UI Root (2D)", "Camera/Anchor/Panel_popup/Panel_write", false);
  });
}

}  // namespace mailanswers
