#pragma once
// Steps on the generic message popup "Popup_Basic" shared by the failure popups and the
// dispatcher's own reactions. Its parts are required: a missing one is logged once and the
// step skipped.
#include <string>

#include "platform/GameObject.h"

class PopupBasic;

namespace generic_popup {

/// The server-text key of the message shown for a failure code the table lacks.
inline constexpr const char* kGeneralErrorKey = "unknown_error";

/// The server's localised message for `code`.
std::string ServerText(const std::string& code);
/// The PopupBasic component on `popup`, or null (logged once).
PopupBasic* BasicPopup(engine::GameObject& popup);
/// Shows the generic popup's camera object with `title` and `text`; nothing without the popup.
void ShowBasic(PopupBasic* basic, const std::string& text, const std::string& title = "");
/// Records on the popup's first panel the answer it follows.
void SetPopupAfter(engine::GameObject& popupBasic, const std::string& resId);

}  // namespace generic_popup
