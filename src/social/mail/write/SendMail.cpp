/*
 * Sends a note whose text and recipient are read straight from the form's labels. Start() stores
 * the placeholder and puts it into the input; OnClick() compares with that stored text.
 */
#include "social/mail/write/SendMail.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "platform/UIWidgets.h"
#include "social/mail/requests/MailPackets.h"
#include "social/mail/scene/MailBoxObj.h"

namespace {

// A missing object or label reads as "", so for the contents it ends in the same popup as an empty
// note.
std::string LabelText(const engine::Weak<engine::GameObject>& ref, std::string_view what) {
  engine::GameObject* obj = scenelookup::Required(ref, what);
  auto* label = obj ? scenelookup::RequiredComponent<engine::UILabel>(*obj, "UILabel") : nullptr;
  return label ? label->text : std::string();
}

}  // namespace

void SendMail::Start() {
  defaultText = CConvertKorean::GetText("182");
  if (engine::GameObject* root = scenelookup::Required("UI Root (2D)"))
    scenelookup::SetLabel(*root, kInputLabel, defaultText);
}

void SendMail::OnClick() {
  if (_check_delayTime()) return;
  MailBoxObj* box = MailBoxObj::Find();
  if (!box) return;
  const std::string contents = LabelText(box->MailContents, "MailContents");
  // The match is exact: the placeholder with one character added goes out as a note.
  if (contents.empty() || contents == defaultText) {
    GlobalFunc::LocalLanguagePopup("180");
    return;
  }
  // The server checks the recipient; the label goes as it stands.
  const std::string target = LabelText(box->SendUserNick, "SendUserNick");
  MailPackets::SendMail(target, "", contents, "", "");
}
