/*
 * Forwards to ShopGlobalFunc, with separate calls for rod and costume.
 */
#include "shop/detail/CPluralChildExit.h"

#include "shop/detail/ShopGlobalFunc.h"

void CPluralChildExit::ReturnOriginRod() { ShopGlobalFunc::ReturnWornRod(); }

void CPluralChildExit::ReturnOriginCos() { ShopGlobalFunc::ReturnWornCostume(); }
