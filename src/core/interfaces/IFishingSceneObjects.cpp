/*
 * Answers lookups of fishing-scene objects with null after logging which one was asked for. The
 * interface reference is usable, but the pointer it returns is not, so callers must test each
 * result before dereferencing it.
 */
#include "core/interfaces/IFishingSceneObjects.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFishingSceneObjects final : public IFishingSceneObjects {
 public:
  engine::GameObject* IngameObject() override {
    Subsystems::LogUnboundCall("IFishingSceneObjects.IngameObject");
    return nullptr;
  }
  engine::GameObject* MainCamera() override {
    Subsystems::LogUnboundCall("IFishingSceneObjects.MainCamera");
    return nullptr;
  }
  engine::GameObject* FightingCamera() override {
    Subsystems::LogUnboundCall("IFishingSceneObjects.FightingCamera");
    return nullptr;
  }
  engine::GameObject* ReelBackground() override {
    Subsystems::LogUnboundCall("IFishingSceneObjects.ReelBackground");
    return nullptr;
  }
  // Null for either value of the flag, so trying the other paddle as a fallback gains nothing.
  engine::GameObject* Paddle(bool) override {
    Subsystems::LogUnboundCall("IFishingSceneObjects.Paddle");
    return nullptr;
  }
  engine::GameObject* GroundBaitEffect() override {
    Subsystems::LogUnboundCall("IFishingSceneObjects.GroundBaitEffect");
    return nullptr;
  }
  // The grade is not checked: grade 3 gives null just as grade 9 does, so null alone does not mean
  // that the grade was out of range.
  engine::GameObject* GroundBaitLight(int) override {
    Subsystems::LogUnboundCall("IFishingSceneObjects.GroundBaitLight");
    return nullptr;
  }
};

}  // namespace

IFishingSceneObjects& IFishingSceneObjects::StandIn() {
  static StandInForFishingSceneObjects standIn;
  return standIn;
}
