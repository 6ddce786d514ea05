/*
 * Switches the panels in two fixed sets that do not mirror each other: after Hide and then Show,
 * Obj10 stays hidden.
 */
#include "aquarium/scene/AquariumObj.h"

namespace {

void SetShown(AquariumObj::Ref& ref, bool shown) {
  // A panel that is unset or already gone is passed over.
  if (engine::GameObject* obj = ref.get()) obj->SetActive(shown);
}

}  // namespace

AquariumObj* AquariumObj::Find() {
  engine::GameObject* holder = engine::GameObject::Find(kObjectName);
  return holder ? holder->GetComponent<AquariumObj>() : nullptr;
}

void AquariumObj::Hide() {
  for (Ref* ref : {&Obj1, &Obj3, &Obj4, &Obj5, &Obj6, &Obj7, &Obj8, &Obj9, &Obj10, &Obj11, &Obj12})
    SetShown(*ref, false);
}

void AquariumObj::Show() {
  for (Ref* ref : {&Obj1, &Obj2, &Obj3, &Obj4, &Obj5, &Obj6, &Obj7, &Obj8, &Obj9, &Obj11, &Obj12})
    SetShown(*ref, true);
}
