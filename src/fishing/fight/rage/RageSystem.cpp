#include "fishing/fight/rage/RageSystem.h"

RageSystem* RageSystem::Find() {
  engine::GameObject* ingame = engine::GameObject::Find("Ingame");
  return ingame ? ingame->GetComponent<RageSystem>() : nullptr;
}
