/*
 * Reaches the scene model through a weak handle that each call resolves anew, so calls made
 * without a model do nothing or return a default. SetCharacterObject has to come first, since it
 * also adds the animation component that the two animation methods look up.
 */
#include "character/model/cCharacterBase.h"

#include "character/animation/cCharacterAnimation.h"

void cCharacterBase::SetCharacterObject(engine::GameObject* pChar) {
  m_CharacterObject = pChar;
  if (pChar) pChar->AddComponent<cCharacterAnimation>();
}

void cCharacterBase::SetPosition(float x, float y, float z) {
  if (engine::GameObject* model = m_CharacterObject.get()) model->SetPosition({x, y, z});
}

// The zero vector returned without a model cannot be told from a model standing at the origin.
engine::Vector3 cCharacterBase::GetPosition() const {
  engine::GameObject* model = m_CharacterObject.get();
  return model ? model->position() : engine::Vector3{};
}

void cCharacterBase::SetParent(engine::GameObject* pParent) {
  if (engine::GameObject* model = m_CharacterObject.get()) model->SetParent(pParent);
}

void cCharacterBase::PlayAnimation(int iAniIndex) {
  engine::GameObject* model = m_CharacterObject.get();
  if (auto* animation = model ? model->GetComponent<cCharacterAnimation>() : nullptr) {
    animation->PlayAnimation(iAniIndex);
  }
}

int cCharacterBase::GetCurAninameIndex() const {
  engine::GameObject* model = m_CharacterObject.get();
  auto* animation = model ? model->GetComponent<cCharacterAnimation>() : nullptr;
  return animation ? animation->GetCurAninameIndex() : -1;
}
