#pragma once
// The replay list's answer ("tutorial_list_ok").
#include "net/dispatch/PacketReply.h"

namespace tutoriallistanswer {

/// Fills the entries "Panel_1".."Panel_3" of "UI/Camera/Anchor/Panel_TutorialList" by position.
void RecvTutorialListOK(const PacketReply& r);
void Bind();

}  // namespace tutoriallistanswer
