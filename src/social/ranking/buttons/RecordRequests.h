#pragma once
// The record-ranking requests of the type and duration buttons.
#include <string>

#include "platform/GameObject.h"

namespace recordrequests {

/// Makes `type` the record ranking on show and asks for its first page this week; `fishID` names
/// the boss fish of a size ranking and is kept for the duration switches.
void AskType(const std::string& type, const std::string& fishID);
/// Asks for the record ranking on show over `dur` ("week" or "all"), the boss fish of a size
/// ranking again; `grid` is switched off and on first.
void AskDuration(const engine::Weak<engine::GameObject>& grid, const std::string& dur);

/// Forgets the boss fish chosen (a new run of the client).
void Forget();

}  // namespace recordrequests
