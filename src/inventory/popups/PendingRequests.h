#pragma once
// Whether a request is still waiting for its answer, so a confirmation tapped twice sends once.
#include <initializer_list>
#include <string_view>

namespace pending {

/// True while any request named in `reqIds` waits for its answer.
bool AnyOf(std::initializer_list<std::string_view> reqIds);
/// True while a slot purchase or an item sale waits for its answer: its confirmation then sends
/// nothing, so a double tap cannot buy or sell twice.
bool TradePending();

}  // namespace pending
