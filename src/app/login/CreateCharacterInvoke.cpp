#include "app/login/CreateCharacterInvoke.h"

#include "app/login/CreateCharacter.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"

using engine::GameObject;
using engine::Log;

void CreateCharacterInvoke::OnClick() {
  if (_check_delayTime()) return;
  GameObject* object = GameObject::Find("CreateCharacter");
  auto* screen = object ? object->GetComponent<CreateCharacter>() : nullptr;
  if (!screen || !enabled()) return;
  using T = Trigger;
  switch (static_cast<T>(trigger)) {
    case T::OnClickedCreateMaleBtn:
      screen->OnClickedCreateMaleBtn();
      break;
    case T::OnClickedCreateFemaleBtn:
      screen->OnClickedCreateFemaleBtn();
      break;
    case T::OnClickedConfirmMaleBtn:
      screen->OnClickedConfirmMaleBtn();
      SharedObject2::GetInstance()->IsCharacterCreate = true;
      break;
    case T::OnClickedCreateMaleCancelBtn:
      screen->OnClickedMaleCancelBtn();
      break;
    case T::OnClickedConfirmFemaleBtn:
      screen->OnClickedConfirmFemaleBtn();
      SharedObject2::GetInstance()->IsCharacterCreate = true;
      break;
    case T::OnClickedCreateFemaleCancelBtn:
      screen->OnClickedFemaleCancelBtn();
      break;
    default:
      Log::Warning("CreateCharacterInvoke: unknown trigger " + std::to_string(trigger));
      break;
  }
}
