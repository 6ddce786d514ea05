/*
 * Fills a popup that is already in the scene and reveals it by switching on its camera child;
 * nothing is created here.
 */
#include "app/account/ConfirmPopup.h"

#include <string>

#include "data/CConvertKorean.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

void ConfirmPopup::Show(std::string_view popup, std::string_view labelPath, const char* textKey) {
  engine::GameObject* root = engine::GameObject::Find(popup);
  engine::GameObject* label = root ? root->Child(labelPath) : nullptr;
  engine::GameObject* camera = root ? root->Child("Camera") : nullptr;
  if (!label || !camera) {
    engine::Log::Error("ConfirmPopup: no \"" + std::string(popup) + "\" with its label in the scene");
    return;
  }
  // A label object without a UILabel does not stop the popup: it then appears with its text
  // unchanged.
  if (auto* text = label->GetComponent<engine::UILabel>()) text->text = CConvertKorean::GetText(textKey);
  camera->SetActive(true);
}
