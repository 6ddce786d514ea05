/*
 * Clears the shared m_LevUpShop flag when the camera is disabled.
 */
#include "shop/levelup/LevUpShopCamera.h"

#include "core/state/SharedObject2.h"

void LevUpShopCamera::OnDisable() { SharedObject2::GetInstance()->m_LevUpShop = false; }
