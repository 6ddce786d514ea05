#pragma once
// The player's float: the worn float's place in the equipment list and its model in the water.
#include "fishing/session/float/eCatchLevel.h"
#include "platform/GameObject.h"

class cFloatBase {
 public:
  virtual ~cFloatBase() = default;

  /// Stores the index, drops any earlier model and asks the asset loader for the worn float's.
  void SetFloatIndex(int index);
  void SetFloatObject(engine::GameObject* model) { m_FloatObject = model; }
  engine::GameObject* GetFloatObject() const { return m_FloatObject.get(); }
  /// Destroys the model, if any, and forgets it.
  void DestroyFloat();
  /// Plays float animation `index` on the model.
  void PlayAnimation(int index);

  /// Forgets which missing float records were reported, so a test sees the report again.
  static void ResetForTests();

  int m_iFloatIndex = 0;
  engine::Weak<engine::GameObject> m_FloatObject;
};
