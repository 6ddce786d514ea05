/*
 * Builds the four tutorial requests and hands each to PacketSender; the answers come back
 * separately through the dispatch table.
 */
#include "progress/tutorial/TutorialPackets.h"

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"

namespace {

const std::string& CharId() { return GameDataObject::GetInstance()->m_sLastPlayID; }

}  // namespace

void TutorialPackets::SendTutorialComplete(const std::string& type, const std::string& playTutorialIndex) {
  // "0" is swapped for the chapter number at the time of sending: with g_TutorialNum at "2" the
  // packet carries "2". Any other id goes out as given.
  const std::string& id =
      playTutorialIndex == "0" ? SharedObject2::GetInstance()->g_TutorialNum : playTutorialIndex;
  PacketSender::Send(PacketBuilder("tutorial_complete")
                         .Add("tutorial_id", id)
                         .Add("complete_type", type)
                         .Add("char_id", CharId()));
}

void TutorialPackets::SendCurrentTutorial() {
  PacketSender::Send(PacketBuilder::ForCharacter("current_tutorial"));
}

void TutorialPackets::SendTutorialList() {
  PacketSender::Send(PacketBuilder::CharacterFirst("tutorial_list"));
}

void TutorialPackets::SendTutorialItemCreate(const std::string& tutorialIndex) {
  PacketSender::Send(PacketBuilder::ForCharacter("tutorial_item_create").Add("tutorial_id", tutorialIndex));
}
