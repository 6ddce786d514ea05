/*
 * Loads the clips of the animation records into a player and holds the follow-on table of the idle
 * components. A clip is registered under its record's name, which is the name the components later
 * use to play it and to ask for its length.
 */
#include "character/animation/CharacterClips.h"

#include <string>

#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"

namespace CharacterClips {

void Register(engine::Animation& player, bool female) {
  const XmlDatabase* db = XmlDatabase::GetInstance();
  const eAniType type = female ? eAniType::eAniType_Female : eAniType::eAniType_Male;
  for (int index = 0; index < db->GetAnimationInfoCount(); ++index) {
    const auto record = db->GetAnimationInfo(index);
    const auto clip = db->GetAnimationOjbect(type, index);
    if (!record || !clip) continue;
    // Slot 0 of the names is male and slot 1 female, matching the clip set chosen above.
    const std::string name = engine::TextOrEmpty(record->m_sAnimationName[female ? 1 : 0]);
    player.AddClip(clip, name);
    if (engine::AnimationState* state = player.GetState(name)) {
      state->wrapMode = record->m_bLoop ? engine::WrapMode::Loop : engine::WrapMode::Once;
    }
  }
}

// Index 1 with a 4 s clip leads to 0 after 2.5 s; a clip shorter than 1.5 s gives a negative
// delay, which is due at once. cCharacterAnimation has its own table with other values (11 leads
// to 9 there, to 12 here), so a change here does not reach it.
std::optional<FollowOn> IdleFollowOn(int index, float length) {
  switch (index) {
    case 1:
    case 2:
      return FollowOn{0, length - 1.5f};
    case 3:
    case 4:
      return FollowOn{0, length};
    case 5:
      return FollowOn{9, length};
    case 10:
      return FollowOn{6, length - 1.5f};
    case 11:
      return FollowOn{12, length};
    case 29:
    case 30:
    case 31:
    case 32:
      return FollowOn{SharedObject2::GetInstance()->BigTension ? 19 : 12, length};
    default:
      return std::nullopt;
  }
}

}  // namespace CharacterClips
