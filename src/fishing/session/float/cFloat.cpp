/*
 * Grades a catch tap through the animation on the float's model; without a model or animation the
 * tap misses.
 */
#include "fishing/session/float/cFloat.h"

#include "fishing/session/float/cFloatAnimation.h"

eCatchLevel cFloat::IsCatchSuccess() const {
  engine::GameObject* model = GetFloatObject();
  const cFloatAnimation* animation = model ? model->GetComponent<cFloatAnimation>() : nullptr;
  return animation ? animation->GetCatchTime() : eCatchLevel::eCatchLevel_5;
}
