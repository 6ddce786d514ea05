#pragma once
// The dispatcher's two callbacks for a gift picture message sent through the messenger, and the
// steps that hand a messenger result to them or to a gift button's pair.
#include <string>

#include "core/ui/ButtonManager.h"
#include "platform/Messenger.h"

class GiftBtn;

namespace giftmessages {

/// The gift picture was sent: the shared gift widgets greyed (when set) and popup "146".
void SendGiftImageMessageComplete();
/// It was not: logged, then by status "-17" popup "144"; "-16" popup "154" and the shared gift
/// widgets greyed; "-32" popup "151"; any other status nothing more.
void SendGiftImageMessageError(const std::string& status, const std::string& message);

/// A messenger result for the dispatcher's pair.
engine::IMessenger::Done ToDispatcher();
/// A messenger result for `button`'s pair; nothing once the button is gone.
engine::IMessenger::Done ToGiftButton(GiftBtn& button);

}  // namespace giftmessages
