/*
 * Serves the full-inventory case through ISocial: it shows the no-room popup and repeats the take
 * with RecvMailSeq, which FastGetMailItem and MailAllGift store before they send.
 */
#include "social/mail/MailBoxAskingScreen.h"

#include "core/interfaces/ISocial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"

void MailBoxAskingScreen::RepeatAfterRoomFound() {
  Subsystems::Get<ISocial>().SendMailItemGet(SharedObject2::GetInstance()->RecvMailSeq);
}

void MailBoxAskingScreen::ShowInventoryFull(const std::string& ctg, const std::string& nextPrice,
                                            const std::string& nextCurrency) {
  Subsystems::Get<ISocial>().SetMailNoInvenPopup(ctg, nextPrice, nextCurrency);
}
