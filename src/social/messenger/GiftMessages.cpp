/*
 * Turns the outcome of a gift picture message into popups and widget states. Two factories build
 * the callbacks given to the messenger: one leads to the functions here, the other to a GiftBtn.
 * Both branch on r.sent(), and only a failure passes its status and message on.
 */
#include "social/messenger/GiftMessages.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "social/friends/rows/GiftBtn.h"

namespace giftmessages {
namespace {

// Nothing fills the shared gift widgets yet; an empty one is skipped.
void GreySharedGift() {
  SharedObject2& so = *SharedObject2::GetInstance();
  // Each widget is checked by itself, so one being unset does not stop the other from switching.
  if (engine::GameObject* on = so.g_GiftOn.get()) on->SetActive(false);
  if (engine::GameObject* off = so.g_GiftOff.get()) off->SetActive(true);
}

}  // namespace

void SendGiftImageMessageComplete() {
  GreySharedGift();
  GlobalFunc::LocalLanguagePopup("146");
}

void SendGiftImageMessageError(const std::string& status, const std::string& message) {
  engine::Log::Debug("status = " + status);
  engine::Log::Debug("message = " + message);
  if (status == "-17") {
    GlobalFunc::LocalLanguagePopup("144");
  } else if (status == "-16") {
    GlobalFunc::LocalLanguagePopup("154");
    GreySharedGift();
  } else if (status == "-32") {
    GlobalFunc::LocalLanguagePopup("151");
  }
}

engine::IMessenger::Done ToDispatcher() {
  return [](const engine::MessengerResult& r) {
    if (r.sent())
      SendGiftImageMessageComplete();
    else
      SendGiftImageMessageError(r.status, r.message);
  };
}

engine::IMessenger::Done ToGiftButton(GiftBtn& button) {
  // The button is held weakly because it may be destroyed while the message is under way; a
  // captured reference would then dangle.
  return [target = engine::Weak<GiftBtn>(&button)](const engine::MessengerResult& r) {
    GiftBtn* b = target.get();
    if (!b) return;
    if (r.sent())
      b->SendGiftImageMessageComplete();
    else
      b->SendGiftImageMessageError(r.status, r.message);
  };
}

}  // namespace giftmessages
