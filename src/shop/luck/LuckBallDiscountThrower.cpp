/*
 * A click counts only while the shared ableOpenPopUp flag is true and a catcher is found.
 */
#include "shop/luck/LuckBallDiscountThrower.h"

#include "shop/luck/LuckDiscountStateHandler.h"
#include "shop/luck/LuckMachineDiscountCatcher.h"

void LuckBallDiscountThrower::OnClick() {
  if (!LuckDiscountStateHandler::ableOpenPopUp) return;
  if (auto* catcher = engine::FindObjectOfType<LuckMachineDiscountCatcher>()) catcher->Catch();
}
