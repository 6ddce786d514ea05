#pragma once
// A fishing-scene stand for subsystem 6: the client installed up to the fishing session, the
// built-in folders in English, and built in code the objects the stage and the cameras use:
// "SceneManager" (the request-side state, the asset loader, the settings), "LoopSoundManager",
// "Point light", the four cameras with the aiming markers, "Effect" with its nine objects, and
// one map of two stages whose looks differ per weather.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assets/AssetLoad.h"
#include "core/display/Effect.h"
#include "core/language/LocalHelper.h"
#include "core/records/cTimeStageInfo.h"
#include "core/resources/ResourceFixture.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/tables/SettingTable.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlRecords.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/state/CheckFishingState.h"
#include "main/ClientRoot.h"
#include "platform/Animation.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Models.h"
#include "support/LoopSounds.h"
#include "support/TutorialBox.h"

namespace sessiontest {

using engine::Color;
using engine::GameObject;

inline constexpr int kMap = 7;
inline const Color kLightStart{0.1f, 0.2f, 0.3f, 0.4f};
inline const Color kCameraStart{0.5f, 0.5f, 0.5f, 0.5f};

class SessionTest : public testenv::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    RegisterBuiltinFolders();
    LocalHelper::Init(LOCAL_LANGUAGE::EN);
    SharedObject2::GetInstance()->SetResourceScheme(ResourceManagementScheme::RESOURCES);
    InstallClient(6);
    testenv::InstallTutorialBox();

    manager = GameObject::Create("SceneManager");
    fishingState = manager->AddComponent<CheckFishingState>();
    manager->AddComponent<AssetLoad>();
    settings = manager->AddComponent<SettingTable>();
    loops = testenv::MakeLoopSounds();
    light = GameObject::Create("Point light")->AddComponent<engine::Light>();
    light->color = kLightStart;
    mainCamera = Camera("Main Camera", nullptr);
    for (const char* marker : {"CastpointDummy", "CubeDummy", "CharPos"})
      GameObject::Create(marker, mainCamera);
    castingPoint = GameObject::Create("Castingpoint");
    Camera("CastingCamera", castingPoint);
    Camera("FightingCamera", nullptr);
    Camera("Camera_move", nullptr);
    EffectObjects();
    AddMap();
    GameDataObject& data = *GameDataObject::GetInstance();
    data.m_iMapID = kMap;
    data.m_iSelectedStage = 1;
    data.m_iStageWeather = 0;
  }

  /// A fishing-scene start: a new stage held by GameDataObject::m_MyStage, then built.
  static std::shared_ptr<cStage> StartStage() {
    auto stage = std::make_shared<cStage>();
    GameDataObject::GetInstance()->m_MyStage = stage;
    stage->Initialize();
    return stage;
  }

  /// Stage `n` of the test map; looks per weather: sun (255, 128, 0), rain (0, 255, 51), snow
  /// (51, 102, 255), each record with its own range, intensity, camera colour and sky.
  cTimeStageInfo& Stage(int n) { return *map->m_TimeStageInfo[static_cast<size_t>(n - 1)]; }

  SoundScript* loops = nullptr;
  GameObject* manager = nullptr;
  CheckFishingState* fishingState = nullptr;
  SettingTable* settings = nullptr;
  engine::Light* light = nullptr;
  GameObject* mainCamera = nullptr;
  GameObject* castingPoint = nullptr;
  Effect* effects = nullptr;
  std::shared_ptr<cMapInfo> map;

 private:
  static GameObject* Camera(const char* name, GameObject* parent) {
    GameObject* holder = GameObject::Create(name, parent);
    holder->AddComponent<engine::Camera>()->backgroundColor = kCameraStart;
    return holder;
  }
  void EffectObjects() {
    GameObject* holder = GameObject::Create("Effect");
    effects = holder->AddComponent<Effect>();
    auto hidden = [&](const char* name) {
      GameObject* o = GameObject::Create(name, holder);
      o->SetActive(false);
      return o;
    };
    effects->bgeffect_fog = hidden("bgeffect_fog");
    effects->bgeffect_gull = hidden("bgeffect_gull");
    effects->bgeffect_ship = hidden("bgeffect_ship");
    effects->bgeffect_lighthouse = hidden("bgeffect_lighthouse");
    effects->waterwave = hidden("waterwave");
    effects->waterwave_landing = hidden("waterwave_landing");
    effects->effect_normalcasting1 = hidden("effect_normalcasting1");
    effects->effect_normalcasting2 = hidden("effect_normalcasting2");
    GameObject* breaker = GameObject::Create("breaker", holder);
    auto* waves = breaker->AddComponent<engine::Animation>();
    waves->playAutomatically = false;
    for (const char* clip : {"breaker_01", "breaker_02"})
      waves->AddClip(std::make_shared<engine::AnimationClip>(engine::AnimationClip{clip, 2}), clip);
    effects->breaker = breaker;
  }
  void AddMap() {
    map = std::make_shared<cMapInfo>();
    map->m_iIndex = kMap;
    for (int n = 1; n <= 2; ++n) {
      auto stage = std::make_shared<cTimeStageInfo>();
      stage->m_iIndex = n;
      stage->m_sBackImageName = "back_lake_0" + std::to_string(n);
      stage->m_sGroundName = "ground_lake_0" + std::to_string(n);
      stage->m_stWater = "water_1";
      stage->m_stSun = {"skyBox_day", {255, 128, 0, 9}, 30, 1.5f, {0.1f, 0.2f, 0.3f, 1}};
      stage->m_stRain = {"skyBox_rain", {0, 255, 51, 9}, 20, 0.5f, {0.4f, 0.5f, 0.6f, 1}};
      stage->m_stSnow = {"skyBox_snow", {51, 102, 255, 9}, 25, 0.8f, {0.7f, 0.8f, 0.9f, 1}};
      map->m_TimeStageInfo[static_cast<size_t>(n - 1)] = stage;
    }
    XmlDatabase::GetInstance()->m_XmlStageList.push_back(map);
  }
};

}  // namespace sessiontest
