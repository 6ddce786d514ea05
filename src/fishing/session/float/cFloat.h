#pragma once
// The float of one cast; made when the cast is shown.
#include "fishing/session/float/cFloatBase.h"

class cFloat : public cFloatBase {
 public:
  explicit cFloat(int index) { SetFloatIndex(index); }

  void Initialize() {}
  void DestroyFloatObject() { DestroyFloat(); }
  /// The grade a tap now gets: a miss when there is no model.
  eCatchLevel IsCatchSuccess() const;
};
