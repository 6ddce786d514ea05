#pragma once
// Dressing a character model in its parts: the refresh of the player's model after an equipment
// answer, and the one hand-off to the asset loader that every dressing uses.
#include <cstdint>
#include <optional>
#include <string>

#include "core/records/BodyPart.h"
#include "platform/GameObject.h"

class CharacterParts {
 public:
  /// The refresh behind SceneManager.SetParts: once the model of the player's gender exists it
  /// plays its idle clip, SharedObject2::SetParts is cleared and the worn rod, hair, upper and
  /// pants are loaded in that order (a slot whose id is empty keeps what it shows). Without a
  /// model the request stays pending.
  static void SetParts();
  /// Loads the part file `fileName` onto `actor` in slot `part` through the asset loader's
  /// "Character" routine.
  static void LoadPart(engine::GameObject& actor, BodyPart part, const std::string& fileName);

  /// Plays the idle clip on `model`: animation record 0's first name for a male, its second for
  /// a female (a debug line when it cannot).
  static void PlayIdle(engine::GameObject& model, bool female);

  /// The name of the player's model for `gender` ("base_m", "base_w"); nothing for another value.
  static std::optional<std::string> ModelName(const std::string& gender);

  static void Reset() {
    s_ReportedGender.reset();
    s_AbsentModel.reset();
  }

 private:
  // The gender last reported as having no model, so a pending refresh logs once, not per frame.
  static inline std::optional<std::string> s_ReportedGender;
  // The model last looked for in vain and the runtime's showings then: a pending refresh looks
  // again only once an object has come to show (a scene load, a model made later).
  struct Absent {
    std::string name;
    std::uint64_t showings = 0;
  };
  static inline std::optional<Absent> s_AbsentModel;
};
