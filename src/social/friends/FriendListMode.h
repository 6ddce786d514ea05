#pragma once
// The friend-list mode: which list the friend scene shows ("F" friends, "R" requests received,
// "C" recommendations, "S" a search, "W" requests sent, "" once recommendations are built). It
// lives process-wide in SharedObject::FriendListFlag and keeps its value across scenes.
#include <string>

namespace friendmode {

const std::string& Get();
void Set(const std::string& mode);
/// Sets the mode to `flag` and asks for the first page of that list for the friend scene.
void Ask(const std::string& flag);

}  // namespace friendmode
