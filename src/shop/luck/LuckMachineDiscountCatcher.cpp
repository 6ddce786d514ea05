/*
 * Hands over to the screen controller, asking it to repeat the last prize.
 */
#include "shop/luck/LuckMachineDiscountCatcher.h"

#include "shop/luck/LuckDataSetting.h"

void LuckMachineDiscountCatcher::Catch() {
  if (!gameObject()->activeInHierarchy()) return;
  if (LuckDataSetting* screen = LuckDataSetting::Find()) screen->SetTakeItemPupup(true);
}
