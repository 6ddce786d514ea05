#pragma once
// The character clips of the animation records, added to a model's animation player, and the
// follow-on chains of the scene-placed idle components.
#include <optional>

#include "platform/Animation.h"

namespace CharacterClips {

/// Adds every record's male or female clip under the record's name of that gender, with the
/// record's loop flag. A clip the set lacks is not added.
void Register(engine::Animation& player, bool female);

struct FollowOn {
  int next = -1;
  float delay = 0;  ///< seconds from the start of the clip that leads to it
};
/// The follow-on of `index` for the idle components, given the started clip's length.
std::optional<FollowOn> IdleFollowOn(int index, float length);

}  // namespace CharacterClips
