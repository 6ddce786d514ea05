/*
 * Prepares a scene-placed model to hold one fixed pose: Awake makes sure there is an animation
 * player and fills it with the clips, and Start then plays from it. Clips have to be registered
 * before Start, since the pose is played by name.
 */
#include "character/animation/CharacterIdle2.h"

#include "character/animation/CharacterClips.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Log.h"

void CharacterIdle2::Awake() {
  auto* player = GetComponent<engine::Animation>();
  if (!player) {
    engine::Log::Warning("CharacterIdle2: \"" + name() + "\" has no animation player; one is added");
    player = gameObject()->AddComponent<engine::Animation>();
    player->playAutomatically = false;
  }
  // Anything but "M" counts as female, the same test ClipName uses, so the registered and the
  // requested names agree.
  CharacterClips::Register(*player, SharedObject2::GetInstance()->CharacterGender != "M");
}

void CharacterIdle2::Start() {
  const int pose = 8;
  if (!XmlDatabase::GetInstance()->GetAnimationInfo(pose)) return;
  m_iPlayIndex = pose;
  const std::string name = ClipName(pose);
  if (auto* player = GetComponent<engine::Animation>()) player->Play(name);
  // Index 8 has no entry in the follow-on table, so this arms nothing.
  NextAnimationCheck(pose, name);
}
