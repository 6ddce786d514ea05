#pragma once
// One fish of the book's fish list: its model's file name and the model.
#include <string>

#include "platform/GameObject.h"

struct FishData {
  std::string m_FishName;
  engine::Weak<engine::GameObject> m_FishObj;
};
