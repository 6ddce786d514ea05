#pragma once
// The mailbox as the answers see it (SCENE_MAIL_BOX): the gift a full inventory stopped, and the
// mailbox's own no-room popup.
#include <string>

#include "core/interfaces/AskingScreens.h"

class MailBoxAskingScreen final : public IAskingScreen {
 public:
  /// The gift the full inventory stopped is asked for again.
  void RepeatAfterRoomFound() override;
  void ShowInventoryFull(const std::string& ctg, const std::string& nextPrice,
                         const std::string& nextCurrency) override;
};
