/*
 * Each click copies the control's own state into one flag shared by the whole program.
 */
#include "shop/luck/LuckDiscountStateHandler.h"

bool LuckDiscountStateHandler::ableOpenPopUp = false;

void LuckDiscountStateHandler::OnClick() { ableOpenPopUp = state; }
