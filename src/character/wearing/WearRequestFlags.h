#pragma once
// The session flags a wear or take-off request changes when it is sent (the bait-change mark,
// the emptied ground-bait ids), remembered until its answer: an accepted request forgets them,
// a refused one puts them back, so a refusal cannot steer the next supply report.
#include <string_view>

namespace wearflags {

/// Raises SharedObject2::IngameBaitChange for the wear request `reqId` just sent.
void RaiseBaitChange(std::string_view reqId);
/// Empties SharedObject2::g_BeforChumID and g_CurrChumID before a supply take-off is sent.
void EmptyChumIds();
/// The answer to `reqId` was accepted: its changes stay.
void Accepted(std::string_view reqId);
/// The answer to `reqId` was a refusal: its changes are undone, and the ground-bait panel is no
/// longer due to be cleared after a take-off.
void Refused(std::string_view reqId);
void Reset();

}  // namespace wearflags
