#pragma once
// The mailbox scene's controller: when the screen starts it asks for the unread count and the
// player's basic information on the mailbox's behalf, then for the gift mail, so the screen opens
// on the gift tab.
#include "platform/GameObject.h"

class MailBox : public engine::Component {
 public:
  void Start() override;
};
