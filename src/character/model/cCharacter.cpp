/*
 * Creates player characters and ties one of them to a model that already stands in the scene.
 * Initialize registers the character in GameDataObject first, then copies the chosen record and
 * the attack total, and looks for the model last. A missing model therefore ends it early, with
 * the character registered and its numbers filled in but no new model bound.
 */
#include "character/model/cCharacter.h"

#include "character/stats/CCharacterStatusInfo.h"
#include "core/interfaces/IFishingSceneObjects.h"
#include "core/interfaces/IFloats.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::GameObject;

std::shared_ptr<cCharacter> cCharacter::_instance;

std::shared_ptr<cCharacter> cCharacter::Create() {
  std::shared_ptr<cCharacter> c(new cCharacter());
  if (!_instance) _instance = c;
  return c;
}

std::shared_ptr<cCharacter> cCharacter::GetInstance() {
  if (!_instance) Create();
  return _instance;
}

void cCharacter::ResetForTests() { _instance.reset(); }

void cCharacter::Initialize() {
  std::shared_ptr<cCharacter> self = shared_from_this();
  if (!_instance) _instance = self;
  const std::string& gender = SharedObject2::GetInstance()->CharacterGender;
  // Any text but "F" counts as male here, while the model lookup below accepts exactly "M" or "F":
  // an empty gender is recorded as male and still gets no model.
  const bool male = gender != "F";

  if (GameObject* camera = Subsystems::Get<IFishingSceneObjects>().MainCamera()) camera->SetActive(true);
  GameObject* mainCamera = GameObject::Find("Main Camera");
  GameObject* charPos = mainCamera ? mainCamera->FindChild("CharPos") : nullptr;

  GameDataObject* data = GameDataObject::GetInstance();
  data->m_MyCharacter = self;
  const stCharacterInfo& chosen = data->m_stCreateCharacterInfo[0];
  m_stCharacterInfo.m_bGender = male;
  m_stCharacterInfo.m_sCharacterID = chosen.m_sCharacterID;
  m_stCharacterInfo.m_iLevel = chosen.m_iLevel;
  m_stCharacterInfo.m_iExp = chosen.m_iExp;
  // The total is text; when it does not parse as a number the attack becomes 0.
  m_stCharacterInfo.m_iAttack =
      engine::TryParseFloat(engine::TextOrEmpty(CCharacterStatusInfo::Total.Atk)).value_or(0);

  const char* modelName = gender == "M" ? "base_m" : gender == "F" ? "base_w" : nullptr;
  if (!modelName) {
    engine::Log::Warning("cCharacter: gender \"" + gender + "\" has no model");
    return;
  }
  GameObject* model = GameObject::Find(modelName);
  if (!model) {
    engine::Log::Warning(std::string("cCharacter: no \"") + modelName + "\" in the scene");
    return;
  }
  SetCharacterObject(model);
  if (charPos) {
    model->SetPosition(charPos->position());
  } else {
    engine::Log::Warning("cCharacter: no \"Main Camera/CharPos\"; model left where it is");
  }
}

// Replaces the held float, which drops this character's share in the previous one.
void cCharacter::CreateFloatItem(int iIndex) {
  m_CharacterItem.m_Float = Subsystems::Get<IFloats>().CreateFloat(iIndex);
}
