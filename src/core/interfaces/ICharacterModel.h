#pragma once
// What the lower layers may ask of the character's model and its kit panels.
// Filled by subsystem 5; changed only by it.

#include "core/interfaces/Subsystems.h"

class ICharacterModel {
 public:
  static constexpr const char* kName = "ICharacterModel";
  static constexpr int kSubsystem = 5;
  virtual ~ICharacterModel() = default;

  /// Hides the stat-difference labels of the status panel. Nothing when unavailable.
  virtual void InitRevisionPenal() { Subsystems::Skipped(this, "ICharacterModel.InitRevisionPenal"); }
  /// Re-dresses the player's model in its worn parts once the model exists, then clears
  /// SharedObject2::SetParts. Nothing when unavailable.
  virtual void SetParts() { Subsystems::Skipped(this, "ICharacterModel.SetParts"); }
  /// Makes a fresh player character the current one (GameDataObject::m_MyCharacter). Nothing
  /// when unavailable.
  virtual void NewMyCharacter() { Subsystems::Skipped(this, "ICharacterModel.NewMyCharacter"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static ICharacterModel& StandIn() { return Subsystems::StandIn<ICharacterModel>(); }
};
