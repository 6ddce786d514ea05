/*
 * Builds the shared player data on first use and rebuilds it in place for tests.
 */
#include "core/state/GameDataObject.h"

#include <memory>

GameDataObject* GameDataObject::GetInstance() {
  static GameDataObject instance;
  return &instance;
}

void GameDataObject::ResetForTests() {
  GameDataObject* instance = GetInstance();
  std::destroy_at(instance);
  std::construct_at(instance);
}
