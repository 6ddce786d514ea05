#pragma once
// Installs what subsystem 10 has so far: the shop scene with its product list, tabs and product
// clicks, the store purchases' manager and requests. The premium-currency popup, the lucky
// machine, the level-up and package shops are not built;
// their rows and operations stay unfilled and answer through the stand-ins. Called by the
// composition root.
void InstallShop();
/// Puts subsystem 10's process-wide holders back to their start.
void ResetShopState();
/// Registers the shop's scene components (whatever layers are installed).
void RegisterShopComponents();
