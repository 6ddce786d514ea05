#pragma once
// A character model a scene already holds that registers the player's clips itself and holds
// pose 8; its follow-ons and idle timer never run.
#include "character/animation/CharacterIdle.h"

class CharacterIdle2 : public CharacterIdle {
 public:
  void Awake() override;
  void Start() override;
  void Update() override {}
};
