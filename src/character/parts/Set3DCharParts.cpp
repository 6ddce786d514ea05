/*
 * Dresses a model in up to four parts from the static record; the rod id goes through the
 * equipment lookup, the others through the costume lookup.
 */
#include "character/parts/Set3DCharParts.h"

#include "character/parts/CharacterParts.h"
#include "data/items/CTotalLoad.h"
#include "platform/Log.h"

void Set3DCharParts::Create3DCharParts(engine::GameObject* actor) {
  if (!actor) {
    engine::Log::Warning("acotr null");
    return;
  }
  const PartsData& p = m_PartsData;
  // An empty id skips the load, so this method leaves that slot as it is.
  if (!p.m_Rod.empty()) CharacterParts::LoadPart(*actor, BodyPart::Rod, CTotalLoad::Get3DEquip(p.m_Rod));
  if (!p.m_Hair.empty()) CharacterParts::LoadPart(*actor, BodyPart::Hair, CTotalLoad::Get3DCostume(p.m_Hair));
  if (!p.m_Pants.empty())
    CharacterParts::LoadPart(*actor, BodyPart::Pants, CTotalLoad::Get3DCostume(p.m_Pants));
  if (!p.m_Top.empty()) CharacterParts::LoadPart(*actor, BodyPart::Upper, CTotalLoad::Get3DCostume(p.m_Top));
}
