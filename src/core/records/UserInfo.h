#pragma once
// A user shown in a friend list.
#include "platform/OptString.h"

struct UserInfo {
  engine::OptString ID;
  engine::OptString Nick;
};
