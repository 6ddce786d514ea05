#pragma once
// Steps on the generic message popup "Popup_Basic" shared by the failure popups and the
// dispatcher's own reactions. A missing object raises sceneobj::MissingSceneObject.
#include <string>

#include "platform/GameObject.h"

class PopupBasic;

namespace generic_popup {

/// The server-text key of the message shown for a failure code the table lacks.
inline constexpr const char* kGeneralErrorKey = "unknown_error";

/// The server's localised message for `code`.
std::string ServerText(const std::string& code);
/// The PopupBasic component on `popup`.
PopupBasic& BasicPopup(engine::GameObject& popup);
/// Shows the generic popup's camera object with an empty title and `text`.
void ShowBasic(PopupBasic& basic, const std::string& text);
/// Records on the popup's first panel the answer it follows.
void SetPopupAfter(engine::GameObject& popupBasic, const std::string& resId);

}  // namespace generic_popup
