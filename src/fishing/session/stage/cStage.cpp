/*
 * Builds the look and sound of the chosen stage in one pass. Initialize reads the map, stage and
 * weather from GameDataObject, then loads the models and water, colours the cameras, sets sky and
 * light, and starts the ambient effects and waves. A missing scene object is skipped rather than
 * ending the build; a missing stage record does end it. The stage has to be owned by a shared_ptr,
 * because GameDataObject keeps the current one alive that way.
 */
#include "fishing/session/stage/cStage.h"

#include <array>
#include <string>
#include <string_view>

#include "app/assets/AssetLoad.h"
#include "app/assets/cFileClass.h"
#include "core/display/Effect.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/stage/StageLight.h"
#include "fishing/session/stage/StageRecord.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Models.h"

namespace {

using engine::GameObject;
using engine::Log;

constexpr unsigned kStageLoopSound = 24;
constexpr unsigned kRainLoopSound = 15;
constexpr const char* kWaterFolder = "Water (Pro Only)/";

void PlayLoopSound(unsigned sound) {
  if (SoundScript* loops = SoundScript::Find()) {
    loops->ManagedPlaySound(sound, true);
  } else {
    Log::Warning("stage: no \"LoopSoundManager\"; loop sound " + std::to_string(sound) + " is not played");
  }
}

// The background and the ground load over the next frames in the asset loader.
void LoadStageModel(const engine::OptString& modelName, std::string_view what, std::string& sharedName,
                    const char* category) {
  const auto name = stagerecord::PlainName(modelName, what);
  if (!name) return;
  // The name is shared before the loader is looked up, so it is set even when nothing can load the
  // model.
  sharedName = *name;
  if (AssetLoad* loader = AssetLoad::Find()) {
    loader->SetCoroutineFuntion(category, *name, -1, 0);
  } else {
    Log::Warning("stage: no AssetLoad on \"SceneManager\"; the " + std::string(what) + " is not loaded");
  }
}

void LoadWater(const engine::OptString& waterName) {
  std::string& shared = SharedObject2::GetInstance()->strWaterName;
  // Cleared first, so a refused name or a missing template leaves no water name from an earlier
  // stage.
  shared.clear();
  const auto name = stagerecord::PlainName(waterName, "water");
  if (!name) return;
  GameObject* water = cFileClass::GetInstance().LoadPrefabData(kWaterFolder + *name);
  // Without its water the stage still builds; the scene finds no water object by this name.
  if (!water) {
    Log::Warning("stage: no water template \"" + std::string(kWaterFolder) + *name +
                 "\"; the stage has no water");
    return;
  }
  // The object gets the plain name, without the folder, and the same text is shared, so a search
  // by strWaterName can match it.
  water->SetName(*name);
  shared = *name;
}

void SetCameraColours(const engine::Color& colour) {
  for (const char* path : {"Main Camera", "FightingCamera", "Camera_move", "Castingpoint/CastingCamera"}) {
    GameObject* holder = GameObject::Find(path);
    engine::Camera* camera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
    if (camera) {
      camera->backgroundColor = colour;
    } else {
      Log::Warning(std::string("stage: no camera on \"") + path + "\"; its background keeps its colour");
    }
  }
}

void SetSky(const engine::OptString& skyName) {
  const auto name = stagerecord::PlainName(skyName, "sky");
  if (!name) return;
  const ResourceMgrEx& bundles = ResourceMgrEx::Instance();
  // Checked before the bundle is fetched; an unregistered folder leaves the present sky as it was.
  if (!bundles.ContainsKey(RESOURCE_IDX::STAGE)) {
    Log::Warning("stage: the stage folder is not registered; the sky is not set");
    return;
  }
  cStage::SetSkyBox(bundles.GetResourceBundle(RESOURCE_IDX::STAGE).Load<engine::Material>(*name));
}

void ShowAmbientEffects(const cTimeStageInfo& stage, Effect* effects) {
  // Pairs an effect name with the Effect field to switch on: the name "bgeffect_gull" activates
  // effects->bgeffect_gull. A name outside this table is passed over without a log line.
  static constexpr std::array<std::pair<std::string_view, engine::Weak<GameObject> Effect::*>, 4> kShown = {{
      {"bgeffect_fog", &Effect::bgeffect_fog},
      {"bgeffect_gull", &Effect::bgeffect_gull},
      {"bgeffect_ship", &Effect::bgeffect_ship},
      {"bgeffect_lighthouse", &Effect::bgeffect_lighthouse},
  }};
  // Only the first three slots count.
  for (int i = 0; i < 3; ++i) {
    const std::string& name =
        engine::TextOrEmpty(stage.m_stWorldEffect[static_cast<size_t>(i)].m_sEffectName);
    if (name.empty()) continue;
    for (const auto& [effectName, field] : kShown) {
      if (name != effectName) continue;
      if (GameObject* shown = (effects->*field).get()) shown->SetActive(true);
    }
  }
}

void PlayWaves(int waveType, Effect* effects) {
  // Wave type 1 plays breaker_01 and 2 plays breaker_02; other values mean no waves and are not
  // reported.
  const char* clip = waveType == 1 ? "breaker_01" : waveType == 2 ? "breaker_02" : nullptr;
  if (!clip) return;
  GameObject* breaker = effects->breaker.get();
  engine::Animation* player = breaker ? breaker->GetComponent<engine::Animation>() : nullptr;
  // One warning covers three failures: no breaker object, no Animation on it, or a clip that does
  // not start.
  if (!player || !player->Play(clip))
    Log::Warning(std::string("stage: the breaker cannot play \"") + clip + "\"");
}

}  // namespace

cStage& cStage::GetInstance() {
  // A reference to the field itself, so the blank stage made below is stored in GameDataObject and
  // later calls return the same object.
  std::shared_ptr<cStage>& current = GameDataObject::GetInstance()->m_MyStage;
  if (!current) current = std::make_shared<cStage>();
  return *current;
}

void cStage::SetSkyBox(std::shared_ptr<engine::Material> material) {
  engine::RenderSettings::SetSkybox(std::move(material));
}

void cStage::MakeCurrent() {
  // lock() gives null for a stage that no shared_ptr owns, where shared_from_this() would throw.
  if (auto self = weak_from_this().lock()) {
    GameDataObject::GetInstance()->m_MyStage = std::move(self);
  } else {
    Log::Error("stage: a stage not made with std::make_shared cannot become the current stage");
  }
}

void cStage::Initialize() {
  // Done before the early return below, so even without a stage record the previous scene's stage
  // is no longer current.
  MakeCurrent();
  const GameDataObject& data = *GameDataObject::GetInstance();
  const int weather = data.m_iStageWeather;
  PlayLoopSound(kStageLoopSound);

  const auto stage = stagerecord::ChosenStage();
  if (!stage) return;

  SharedObject2& so = *SharedObject2::GetInstance();
  LoadStageModel(stage->m_sBackImageName, "background", so.stageback, "Stageback");
  LoadStageModel(stage->m_sGroundName, "ground", so.stageground, "Stageground");
  LoadWater(stage->m_stWater);

  GameObject* lightObject = GameObject::Find("Point light");
  engine::Light* light = lightObject ? lightObject->GetComponent<engine::Light>() : nullptr;
  // Null for a weather other than 0, 1 or 2: the cameras then keep their colours and the rain loop
  // is not started, while Relight still sets range and intensity.
  const stStageLightInfo* look = stagelight::WeatherRecord(*stage, weather);
  if (look) {
    SetCameraColours(look->CameraColor);
    if (weather == 1) PlayLoopSound(kRainLoopSound);
  }
  SetSky(look ? look->skyBox : engine::OptString(""));
  if (light) {
    stagelight::Relight(*light, *stage, weather);
  } else {
    Log::Warning("stage: no light on \"Point light\"; the stage is not lit");
  }

  GameObject* effectObject = GameObject::Find("Effect");
  if (Effect* effects = effectObject ? effectObject->GetComponent<Effect>() : nullptr) {
    ShowAmbientEffects(*stage, effects);
    PlayWaves(stage->m_iWaveType, effects);
  } else {
    Log::Warning("stage: no Effect on \"Effect\"; no ambient effect or wave is shown");
  }

  m_eGameState = eIngameState::eIngameState_Ready;
  MakeCurrent();
}
