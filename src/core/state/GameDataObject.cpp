#include "core/state/GameDataObject.h"

GameDataObject* GameDataObject::GetInstance() {
  static GameDataObject instance;
  return &instance;
}
