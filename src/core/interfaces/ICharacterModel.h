#pragma once
// What the lower layers may ask of the character's model and its kit panels.
// Filled by subsystem 5; changed only by it.

class ICharacterModel {
 public:
  static constexpr const char* kName = "ICharacterModel";
  static constexpr int kSubsystem = 5;
  virtual ~ICharacterModel() = default;

  /// Hides the stat-difference labels of the status panel. Nothing when unavailable.
  virtual void InitRevisionPenal() = 0;
  /// Re-dresses the player's model in its worn parts once the model exists, then clears
  /// SharedObject2::SetParts. Nothing when unavailable.
  virtual void SetParts() = 0;
  /// Makes a fresh player character the current one (GameDataObject::m_MyCharacter). Nothing
  /// when unavailable.
  virtual void NewMyCharacter() = 0;

  /// What an empty slot answers while subsystem 5 is not installed: logs each operation once
  /// and returns its default.
  static ICharacterModel& StandIn();
};
