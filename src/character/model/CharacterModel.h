#pragma once
// The player's model and its status panel as the lower layers may drive them. Each operation
// belongs to its own static owner (the status panel, the worn parts, the model), so this passes on.
#include "core/interfaces/ICharacterModel.h"

class CharacterModel final : public ICharacterModel {
 public:
  void InitRevisionPenal() override;
  void SetParts() override;
  void NewMyCharacter() override;
};
