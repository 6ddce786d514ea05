/*
 * Hands out one process-wide GameDataObject, built on the first GetInstance call.
 */
#include "core/GameDataObject.h"

GameDataObject* GameDataObject::GetInstance() {
  static GameDataObject instance;
  return &instance;
}
