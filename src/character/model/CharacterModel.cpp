/*
 * Passes each call to a static function and keeps no state; NewMyCharacter alone stores a result,
 * replacing the character that GameDataObject held.
 */
#include "character/model/CharacterModel.h"

#include "character/model/cCharacter.h"
#include "character/parts/CharacterParts.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/state/GameDataObject.h"

void CharacterModel::InitRevisionPenal() { CCharacterStatusInfo::InitRevisionPenal(); }

void CharacterModel::SetParts() { CharacterParts::SetParts(); }

void CharacterModel::NewMyCharacter() { GameDataObject::GetInstance()->m_MyCharacter = cCharacter::Create(); }
