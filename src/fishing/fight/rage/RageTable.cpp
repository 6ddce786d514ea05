/*
 * Looks the component up by scene name on each call.
 */
#include "fishing/fight/rage/RageTable.h"

RageTable* RageTable::Find() {
  engine::GameObject* manager = engine::GameObject::Find("SceneManager");
  return manager ? manager->GetComponent<RageTable>() : nullptr;
}
