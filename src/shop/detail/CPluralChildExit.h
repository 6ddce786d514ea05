#pragma once
// Puts the worn kit back on the character after a preview.
#include "platform/GameObject.h"

class CPluralChildExit : public engine::Component {
 public:
  static void ReturnOriginRod();
  static void ReturnOriginCos();
};
