#pragma once
// The player character's record, its model in the scene and what it holds. The fishing session
// and the fight reach the model's animation only through here.
#include <string>

#include "character/model/stCharacterItem.h"
#include "core/records/stCharacterInfo.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class cCharacterBase {
 public:
  void SetGender(bool male) { m_stCharacterInfo.m_bGender = male; }
  bool GetGender() const { return m_stCharacterInfo.m_bGender; }
  void SetCharacterName(std::string id) { m_stCharacterInfo.m_sCharacterID = std::move(id); }
  std::string GetCharacterName() const { return engine::TextOrEmpty(m_stCharacterInfo.m_sCharacterID); }
  void SetLevel(int v) { m_stCharacterInfo.m_iLevel = v; }
  int GetLevel() const { return m_stCharacterInfo.m_iLevel; }
  void SetAttack(float v) { m_stCharacterInfo.m_iAttack = v; }
  float GetAttack() const { return m_stCharacterInfo.m_iAttack; }
  void SetExp(int v) { m_stCharacterInfo.m_iExp = v; }
  int GetExp() const { return m_stCharacterInfo.m_iExp; }
  void SetMagic(int v) { m_stCharacterInfo.m_iMagic = v; }
  int GetMagic() const { return m_stCharacterInfo.m_iMagic; }
  void SetControl(int v) { m_stCharacterInfo.m_iControl = v; }
  int GetControl() const { return m_stCharacterInfo.m_iControl; }
  void SetHp(int v) { m_stCharacterInfo.m_iHp = v; }
  int GetHp() const { return m_stCharacterInfo.m_iHp; }
  void SetLuck(int v) { m_stCharacterInfo.m_iLuck = v; }
  int GetLuck() const { return m_stCharacterInfo.m_iLuck; }

  /// Keeps the model and gives it its animation component, which registers the clips at once.
  void SetCharacterObject(engine::GameObject* pChar);
  engine::GameObject* GetCharacterObject() const { return m_CharacterObject.get(); }
  /// World position of the model; nothing (or zero) without one.
  void SetPosition(float x, float y, float z);
  engine::Vector3 GetPosition() const;
  /// Moves the model under `pParent`.
  void SetParent(engine::GameObject* pParent);
  stCharacterItem GetCharacterItem() const { return m_CharacterItem; }

  /// Plays animation `iAniIndex` on the model; nothing without a model.
  void PlayAnimation(int iAniIndex);
  /// The animation now playing; -1 before the first one and without a model.
  int GetCurAninameIndex() const;

  stCharacterInfo m_stCharacterInfo;
  engine::Weak<engine::GameObject> m_CharacterObject;  ///< part of the scene, not owned
  stCharacterItem m_CharacterItem;
};
