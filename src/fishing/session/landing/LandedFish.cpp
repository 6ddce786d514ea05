/*
 * Turns the session's hooked fish into a posed model on the landing stage and updates the shared
 * flags behind the shop offers. Both ways of showing the fish start from the shared fish id, which
 * leads to a record and then to a checked model name; an empty name ends the work early. One way
 * only asks the asset loader, while the other loads fish and stage itself, parents, poses and
 * registers the fish, then starts the stage animation.
 */
#include "fishing/session/landing/LandedFish.h"

#include <cmath>

#include "app/assets/ModelLoading.h"
#include "app/assets/cFileClass.h"
#include "character/supply/FishingSupplyInfo.h"
#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFightingFish.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlRecords.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Animation.h"
#include "platform/AssetArchive.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::GameObject;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

constexpr const char* kLandingStage = "3D/Prefebs/landing_ani";

std::shared_ptr<const cFishInfo> HookedFishRecord() {
  // An unset id reads as empty text, which is no number, so it gives null just as an id that fails
  // to parse does.
  const auto id = engine::TryParseInt32(engine::TextOrEmpty(Shared().curFishID));
  return id ? XmlDatabase::GetInstance()->GetFishInfo(*id) : nullptr;
}

}  // namespace

void LandedFish::CountBossLanding() {
  SharedObject2& so = Shared();
  if (so.curFishGrade == 1) ++so.m_FishsingCnt;
  // The fifth grade-1 catch takes the counter from 4 to 5, which passes this test and restarts it
  // at 0. Catches of other grades leave the count where it is.
  if (so.m_FishsingCnt > 4) {
    so.TargetFishFail = true;
    so.m_FishsingCnt = 0;
  }
}

void LandedFish::CheckGroundBaitOffer() {
  SharedObject2& so = Shared();
  // Worked out afresh on each call. The offer flag below is only raised here, so lowering it is
  // left to whoever reads it.
  so.m_EquipGBait = !engine::TextOrEmpty(FishingSupplyInfo::m_ChumID).empty();
  if (!so.m_EquipGBait && so.curFishGrade <= 1) so.GreadFishFail = true;
}

std::string LandedFish::ModelName() {
  const auto record = HookedFishRecord();
  if (!record) {
    engine::Log::Warning("landed fish: no fish record for id \"" + engine::TextOrEmpty(Shared().curFishID) +
                         "\"; no model is shown");
    return {};
  }
  const std::string name = record->m_sFileName.value_or("");
  // PlaceBuiltIn uses the name as both folder and file in a resource path, so a separator in it
  // would lead the load to another place.
  if (!engine::IsPlainFileName(name)) {
    engine::Log::Warning("landed fish: the model name \"" + name + "\" is not a plain file name; refused");
    return {};
  }
  return name;
}

int LandedFish::LandingVoice(const std::string& gender, int rarity) {
  // Rarity 3 with "F" gives 41 and rarity 4 gives 42; any other gender text ends at -1, which
  // PlaceBuiltIn takes as silence.
  const bool rare = rarity >= 4;
  if (gender == "M") return rare ? 44 : 43;
  if (gender == "F") return rare ? 42 : 41;
  return -1;
}

void LandedFish::LoadFromAssets() {
  const std::string name = ModelName();
  if (name.empty()) return;
  Subsystems::Get<IAssetLoading>().SetCoroutineFuntion("fish", name, -1, 0);
}

void LandedFish::PlaceBuiltIn(Ingame& ingame) {
  SharedObject2& so = Shared();
  const auto record = HookedFishRecord();
  const std::string name = ModelName();
  if (!record || name.empty()) return;
  const int voice = LandingVoice(so.CharacterGender, record->m_iRarity);
  if (voice >= 0) Subsystems::Get<IFeedback>().PlayEffectSound(voice);

  GameObject* fish = cFileClass::GetInstance().LoadPrefabData("3D/Models/Fish/" + name + "/" + name);
  if (!fish) return;
  // Done before the fish joins the stage and on the fish alone, so the stage's own objects keep
  // their layers.
  SetLayerRecursively(fish, ModelLoading::kLandingFishLayer);
  fish->tag = "LandingFish";
  GameObject* stage = cFileClass::GetInstance().LoadPrefabData(kLandingStage);
  ingame.m_LandingFishDummy = stage;
  if (stage) fish->SetParent(stage);
  // The pose is in local values, so it comes after the parenting and is measured from the stage.
  Pose(*fish, name, so.curFishHeight);
  Subsystems::Get<IFightingFish>().SetLandingFish(*fish);
  if (auto* animation = stage ? stage->GetComponent<engine::Animation>() : nullptr)
    animation->Play("landing_ani");
}

void LandedFish::Pose(GameObject& fish, const std::string& name, float length) {
  fish.transform.SetLocalEulerAngles({0, 0, ModelLoading::IsTurnedFish(name) ? 90.0f : 0.0f});
  fish.transform.SetLocalPosition({});
  // A length of 37.9 is scaled as 37.
  const float scale = ModelLoading::FishScale(std::trunc(length));
  fish.transform.SetLocalScale({scale, scale, scale});
}

void LandedFish::SetLayerRecursively(GameObject* obj, int layer) {
  if (!obj) return;
  obj->VisitDepthFirst([layer](GameObject* o) { o->layer = layer; });
}
