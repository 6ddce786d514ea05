/*
 * Sets up a new fight from the catch's percentage and passes animation requests to the landed
 * model, if any.
 */
#include "fishing/fight/fish/cFish.h"

#include "fishing/fight/fish/cFishAnimation.h"

cFish::cFish(int iPer) {
  // Stored first, because CreateFightingObject takes this percentage off the remaining strength.
  m_iStartAttack = iPer;
  CreateFightingObject();
}

void cFish::PlayAnimation(int index) {
  engine::GameObject* model = m_FishObject.get();
  if (cFishAnimation* animation = model ? model->GetComponent<cFishAnimation>() : nullptr)
    animation->PlayAnimation(index);
}
