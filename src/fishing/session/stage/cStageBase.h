#pragma once
// The plain base of the stage object: a stage name and a scene object, with plain accessors.
// Nothing in the fishing scene reads them.
#include <string>

#include "platform/GameObject.h"

struct stStageInfo {
  std::string m_sName;
};

class cStageBase {
 public:
  virtual ~cStageBase() = default;

  void Start();
  void Update() {}
  void SetStageObject(engine::GameObject* object) { m_StageObject = object; }
  engine::GameObject* GetStageObject() const { return m_StageObject.get(); }

  stStageInfo m_stStageInfo;
  engine::Weak<engine::GameObject> m_StageObject;
};
