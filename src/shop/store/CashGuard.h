#pragma once
// The one cash purchase under way (SharedObject2::IsOneTouch): taken by a product button of the
// cash popup, released on every road that ends the purchase, each release hiding the waiting
// spinner and saying why.
#include <string>

#include "platform/Log.h"

namespace cashguard {

/// Whether a cash purchase is under way.
bool Busy();
/// Marks a cash purchase as under way.
void Take();
/// Ends the purchase under way: the guard cleared, the spinner hidden and `status` logged at
/// `level`.
void Release(const std::string& status, engine::LogLevel level);

}  // namespace cashguard
