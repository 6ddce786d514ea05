#include "character/parts/CharacterParts.h"

#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "data/items/CTotalLoad.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ShowCount.h"

using engine::GameObject;
using engine::Log;

namespace {

// Animation record 0 is the idle clip; its male name is the first, its female name the second.
void PlayIdle(GameObject& model, bool female) {
  const auto record = XmlDatabase::GetInstance()->GetAnimationInfo(0);
  const std::string clip = record ? engine::TextOrEmpty(record->m_sAnimationName[female ? 1 : 0]) : "";
  auto* player = model.GetComponent<engine::Animation>();
  if (!player || clip.empty() || !player->Play(clip)) {
    Log::Debug("SetParts: " + model.name() + " cannot play the idle clip \"" + clip + "\"");
  }
}

}  // namespace

std::optional<std::string> CharacterParts::ModelName(const std::string& gender) {
  if (gender == "M") return "base_m";
  if (gender == "F") return "base_w";
  return std::nullopt;
}

void CharacterParts::SetParts() {
  SharedObject2* so = SharedObject2::GetInstance();
  const std::string& gender = so->CharacterGender;
  const std::optional<std::string> name = ModelName(gender);
  if (!name) {
    if (s_ReportedGender != gender) {
      // No gender yet is the usual wait for the basic info, whose answer may come after the wear answer.
      const std::string line =
          "SetParts: gender \"" + engine::BoundedForLog(gender) + "\" has no model; the parts wait";
      if (gender.empty()) {
        Log::Debug(line);
      } else {
        Log::Warning(line);
      }
      s_ReportedGender = gender;
    }
    return;
  }
  s_ReportedGender.reset();
  const std::uint64_t showings = engine::ShowCount();
  if (s_AbsentModel && s_AbsentModel->name == *name && s_AbsentModel->showings == showings) return;
  GameObject* model = GameObject::Find(*name);
  if (!model) {
    s_AbsentModel = Absent{*name, showings};
    return;
  }
  s_AbsentModel.reset();
  PlayIdle(*model, gender == "F");
  so->SetParts = false;
  // The session's ids decide which slots load; the file always comes from the worn holders.
  if (!so->rod_ID.empty()) LoadPart(*model, BodyPart::Rod, CTotalLoad::Get3DEquip(equipSelectInfo::mRodID));
  if (!so->hair_ID.empty())
    LoadPart(*model, BodyPart::Hair, CTotalLoad::Get3DCostume(cosSelectInfo::mHairName));
  if (!so->upper_ID.empty())
    LoadPart(*model, BodyPart::Upper, CTotalLoad::Get3DCostume(cosSelectInfo::mUpperName));
  if (!so->pants_ID.empty())
    LoadPart(*model, BodyPart::Pants, CTotalLoad::Get3DCostume(cosSelectInfo::mPantsName));
}

void CharacterParts::LoadPart(GameObject& actor, BodyPart part, const std::string& fileName) {
  SharedObject2* so = SharedObject2::GetInstance();
  // The loader reads both inside the start call, so they are set right before it.
  so->selectBodyPart = part;
  so->ins_actor = &actor;
  Subsystems::Get<IAssetLoading>().SetCoroutineFuntion("Character", fileName, -1, 0);
}
