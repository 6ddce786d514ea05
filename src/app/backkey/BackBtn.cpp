/*
 * Shows one object and hides two others, skipping references that are empty.
 */
#include "app/backkey/BackBtn.h"

void BackBtn::ShowBackBtnPopup() {
  if (object1) object1->SetActive(true);
  if (object2) object2->SetActive(false);
  if (object3) object3->SetActive(false);
}
