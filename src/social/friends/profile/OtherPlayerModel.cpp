/*
 * Shows another player's 3D model from a server answer. Panel() checks that both holders exist,
 * and Show() uses them without a null check, so its panel must come from Panel() with the same
 * Holders. Show() fills the shared Set3DCharParts::m_PartsData before it creates the parts.
 */
#include "social/friends/profile/OtherPlayerModel.h"

#include <nlohmann/json.hpp>
#include <string>

#include "character/parts/CharacterParts.h"
#include "character/parts/Set3DCharParts.h"
#include "core/ui/SceneLookup.h"
#include "core/util/AnswerMember.h"
#include "platform/Files.h"
#include "platform/Log.h"

using engine::GameObject;
using nlohmann::json;

namespace otherplayermodel {
namespace {

const json& Block(const json& answer, const char* key) {
  // Static, so the returned reference stays valid; a missing or non-object block reads as an empty
  // object.
  static const json none = json::object();
  const auto it = answer.find(key);
  return it != answer.end() && it->is_object() ? *it : none;
}

}  // namespace

GameObject* Panel(const Holders& holders) {
  GameObject* root = GameObject::Find("3D");
  GameObject* panel = root ? scenelookup::Optional(*root, "Panel") : nullptr;
  if (!panel || !scenelookup::Optional(*panel, holders.male) ||
      !scenelookup::Optional(*panel, holders.female))
    return nullptr;
  return panel;
}

void Show(const json& answer, GameObject& panel, const Holders& holders) {
  const json& equip = Block(answer, "equip_info");
  PartsData& parts = Set3DCharParts::m_PartsData;
  parts.m_Sex = AnswerText(Block(answer, "char_info"), "sex");
  parts.m_Hair = AnswerText(equip, "hair_id");
  parts.m_Rod = AnswerText(equip, "rod_id");
  parts.m_Top = AnswerText(equip, "top_id");
  parts.m_Pants = AnswerText(equip, "pants_id");

  GameObject* male = scenelookup::Optional(panel, holders.male);
  GameObject* female = scenelookup::Optional(panel, holders.female);
  // Both go dark first, so the last player's model cannot stay beside the new one.
  male->SetActive(false);
  female->SetActive(false);
  const bool isMale = parts.m_Sex == "M";
  if (!isMale && parts.m_Sex != "F") {
    engine::Log::Warning("target_info_ok: the sex \"" + engine::BoundedForLog(parts.m_Sex) +
                         "\" is neither \"M\" nor \"F\"; no model is shown");
    return;
  }
  // For kProfile and sex "F" this shows "Female", takes the actor "Orc/friend_w" and passes true
  // to PlayIdle().
  GameObject* holder = isMale ? male : female;
  holder->SetActive(true);
  GameObject* actor = scenelookup::Required(
      *holder, std::string("Orc/") + (isMale ? holders.maleActor : holders.femaleActor));
  if (!actor) return;
  CharacterParts::PlayIdle(*actor, !isMale);
  Set3DCharParts::Create3DCharParts(actor);
}

}  // namespace otherplayermodel
