#pragma once
// One purchase at a time: a buy button does nothing while a "prod_pruchase" is waiting for its
// answer, so a second click cannot buy the product twice. The server still checks money and level.
namespace purchaseguard {

/// Whether a "prod_pruchase" request is pending; logs the ignored click when it is.
bool Pending();

}  // namespace purchaseguard
