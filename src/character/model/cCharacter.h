#pragma once
// The player character of the fishing scene. The first one constructed stays the static instance;
// the fishing scene uses the one Initialize registers in GameDataObject.
#include <memory>

#include "character/model/cCharacterBase.h"

class cCharacter : public cCharacterBase, public std::enable_shared_from_this<cCharacter> {
 public:
  /// The base model templates the fishing scene places, by gender.
  static constexpr const char* kMaleModel = "3D/Character/base_m";
  static constexpr const char* kFemaleModel = "3D/Character/base_w";

  /// Made through Create, so Initialize can register the object.
  static std::shared_ptr<cCharacter> Create();
  /// The static instance, made first when there is none.
  static std::shared_ptr<cCharacter> GetInstance();

  /// Binds this character to the fishing scene's model of the player's gender at "CharPos".
  void Initialize();
  /// Puts out a new float of model index `iIndex`.
  void CreateFloatItem(int iIndex);
  void SetCharacterItem() {}

  /// Forgets the static instance.
  static void ResetForTests();

 private:
  cCharacter() = default;
  static std::shared_ptr<cCharacter> _instance;
};
