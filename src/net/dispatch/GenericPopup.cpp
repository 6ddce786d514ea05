/*
 * Finds the parts of the shared message popup and writes to them; a missing part ends only the
 * step that needs it, so callers can pass the result of BasicPopup straight to ShowBasic.
 */
#include "net/dispatch/GenericPopup.h"

#include "core/language/LocalHelper.h"
#include "core/popups/PopupAfter.h"
#include "core/popups/PopupBasic.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"

using engine::GameObject;

namespace generic_popup {

std::string ServerText(const std::string& code) { return LocalHelper::GetLangServer(code).txt; }

PopupBasic* BasicPopup(GameObject& popup) {
  return scenelookup::RequiredComponent<PopupBasic>(popup, "PopupBasic");
}

void ShowBasic(PopupBasic* basic, const std::string& text, const std::string& title) {
  if (!basic) return;
  GameObject* camera = scenelookup::Required(basic->CameraObj, "PopupBasic.CameraObj");
  if (!camera) return;
  camera->SetActive(true);
  scenelookup::SetLabel(basic->title, "PopupBasic.title", title);
  scenelookup::SetLabel(basic->txt, "PopupBasic.txt", text);
}

void SetPopupAfter(GameObject& popupBasic, const std::string& resId) {
  // The panel is shared by successive messages, so this replaces the id left by the previous
  // answer; without the panel nothing is recorded.
  GameObject* panel = scenelookup::Required(popupBasic, "Camera/Anchor/popup_a-1");
  if (auto* after = panel ? scenelookup::RequiredComponent<PopupAfter>(*panel, "PopupAfter") : nullptr)
    after->res_id = resId;
}

}  // namespace generic_popup
