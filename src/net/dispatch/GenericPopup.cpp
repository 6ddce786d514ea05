#include "net/dispatch/GenericPopup.h"

#include "core/language/LocalHelper.h"
#include "core/popups/PopupAfter.h"
#include "core/popups/PopupBasic.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/SceneLookup.h"

using engine::GameObject;

namespace generic_popup {

std::string ServerText(const std::string& code) { return LocalHelper::GetLangServer(code).txt; }

PopupBasic& BasicPopup(GameObject& popup) {
  auto* basic = popup.GetComponent<PopupBasic>();
  if (!basic) throw sceneobj::MissingSceneObject("no PopupBasic on " + popup.Path());
  return *basic;
}

void ShowBasic(PopupBasic& basic, const std::string& text) {
  sceneobj::SetActive(basic.CameraObj, "PopupBasic.CameraObj", true);
  sceneobj::SetLabel(basic.title, "PopupBasic.title", "");
  sceneobj::SetLabel(basic.txt, "PopupBasic.txt", text);
}

void SetPopupAfter(GameObject& popupBasic, const std::string& resId) {
  GameObject& panel = sceneobj::Child(popupBasic, "Camera/Anchor/popup_a-1");
  auto* after = panel.GetComponent<PopupAfter>();
  if (!after) throw sceneobj::MissingSceneObject("no PopupAfter on " + panel.Path());
  after->res_id = resId;
}

}  // namespace generic_popup
