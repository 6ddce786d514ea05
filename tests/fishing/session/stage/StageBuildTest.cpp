/*
 * Builds fishing stages and checks what a scene start makes of the chosen map, stage and weather.
 * A test writes its choice into GameDataObject or edits the stage record through Stage(1), calls
 * StartStage, and then reads the light, cameras, sky, sounds, effects and log. The scene objects
 * outlive a start, so loops over several cases first put back what an earlier case changed. Light,
 * cameras and water can be read at once, while the background and ground models need further
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interfaces/IFishingState.h"
#include "core/interfaces/Subsystems.h"
#include "fishing/session/SessionFixture.h"
#include "fishing/session/stage/StageLight.h"
#include "fishing/session/stage/Weather.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace sessiontest {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class StageBuild : public SessionTest {
 protected:
  // The sound must be playing and set to loop; a sound played once does not count.
  bool Looping(unsigned sound) const {
    return loops->Source(sound)->isPlaying() && loops->Source(sound)->loop;
  }
  static engine::Color CameraColour(const char* path) {
    return GameObject::Find(path)->GetComponent<engine::Camera>()->backgroundColor;
  }
  static std::string Sky() {
    const auto sky = engine::RenderSettings::skybox();
    return sky ? sky->name : "(none)";
  }
  // The effects are held by weak references, so one that is gone counts as not shown.
  static bool Shown(const engine::Weak<GameObject>& o) { return o && o->activeSelf(); }
  // Stops the loops and restores the starting colours and the sentinel sky, so that what a start
  // leaves alone can be told from what it sets. The light's range and intensity are not restored
  // here.
  void PutBack() {
    loops->AllStopSound();
    light->color = kLightStart;
    for (const char* path : kCameras)
      GameObject::Find(path)->GetComponent<engine::Camera>()->backgroundColor = kCameraStart;
    engine::RenderSettings::SetSkybox(sentinel);
  }
  static constexpr const char* kCameras[] = {"Main Camera", "FightingCamera", "Camera_move",
                                             "Castingpoint/CastingCamera"};
  // A material owned by the fixture. Comparing the sky with this very pointer shows whether a
  // start replaced it.
  std::shared_ptr<engine::Material> sentinel =
      std::make_shared<engine::Material>(engine::Material{"sentinel"});
};

TEST_F(StageBuild, EachWeatherSetsItsSoundsLightCamerasAndSkyWithTheSunsRangeAndIntensity) {
  struct Case {
    int weather;
    bool rain;
    Color light;  // alpha kept from the light
    Color camera;
    const char* skyPart;  // part of the sky material's name; "" for none
  };
  // Light colours are channels of 0 to 255 divided by 255: 128 gives about 0.502 and 51 gives 0.2.
  // Weathers 3 and -1 have no look of their own, so light and cameras keep their starting colours.
  const Case cases[] = {
      {0, false, {1, 128 / 255.0f, 0, kLightStart.a}, {0.1f, 0.2f, 0.3f, 1}, "skyBox_day"},
      {1, true, {0, 1, 51 / 255.0f, kLightStart.a}, {0.4f, 0.5f, 0.6f, 1}, "skyBox_rain"},
      {2, false, {51 / 255.0f, 102 / 255.0f, 1, kLightStart.a}, {0.7f, 0.8f, 0.9f, 1}, "skyBox_snow"},
      {3, false, kLightStart, kCameraStart, ""},
      {-1, false, kLightStart, kCameraStart, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weather);
    PutBack();
    GameDataObject::GetInstance()->m_iStageWeather = c.weather;
    StartStage();
    EXPECT_TRUE(Looping(24));
    EXPECT_EQ(Looping(15), c.rain);
    EXPECT_NEAR(light->color.r, c.light.r, 1e-5f);
    EXPECT_NEAR(light->color.g, c.light.g, 1e-5f);
    EXPECT_NEAR(light->color.b, c.light.b, 1e-5f);
    EXPECT_EQ(light->color.a, c.light.a);
    // Holds for every row, the unknown weathers included, because both values come from the sun's
    // record whatever the weather.
    EXPECT_EQ(light->range, 30);
    EXPECT_EQ(light->intensity, 1.5f);
    for (const char* path : kCameras) EXPECT_EQ(CameraColour(path), c.camera) << path;
    // For an unknown weather the sky ends up null, not left at the sentinel: the start did set it,
    // but found no material.
    if (*c.skyPart) {
      EXPECT_NE(Sky().find(c.skyPart), std::string::npos) << Sky();
    } else {
      EXPECT_EQ(engine::RenderSettings::skybox(), nullptr) << "looked up by the empty name";
    }
  }
}

TEST_F(StageBuild, ModelsAndWaterOfTheChosenStageArePutInPlace) {
  GameDataObject::GetInstance()->m_iSelectedStage = 2;
  auto stage = StartStage();
  const SharedObject2& so = *SharedObject2::GetInstance();
  EXPECT_EQ(so.stageback, "back_lake_02");
  EXPECT_EQ(so.stageground, "ground_lake_02");
  EXPECT_EQ(so.strWaterName, "water_1");
  // The water is there as soon as the start returns, before any frame has run.
  EXPECT_NE(GameObject::Find("water_1"), nullptr);
  // The models come over the next frames.
  Step(2);
  EXPECT_NE(GameObject::Find("back_lake_02"), nullptr);
  EXPECT_NE(GameObject::Find("ground_lake_02"), nullptr);
  EXPECT_EQ(stage->m_eGameState, eIngameState::eIngameState_Ready);
  EXPECT_EQ(GameDataObject::GetInstance()->m_MyStage, stage);
}

// In the first row fog and ship sit in slots 3 and 4 and stay hidden, while the gull shows once
// for its two slots. In the second row fog in slot 5 is ignored. The last row shows that names
// must match exactly: capitals or a trailing blank are enough to miss.
TEST_F(StageBuild, OnlyTheFourKnownAmbientNamesInTheFirstThreeSlotsShow) {
  struct Case {
    std::vector<std::string> names;  // slots 0..5
    std::vector<bool> shown;         // fog, gull, ship, lighthouse
  };
  const Case cases[] = {
      {{"bgeffect_gull", "unknown", "bgeffect_gull", "bgeffect_fog", "bgeffect_ship", ""},
       {false, true, false, false}},
      {{"", "bgeffect_ship", "bgeffect_lighthouse", "", "", "bgeffect_fog"}, {false, false, true, true}},
      {{"bgeffect_fog", "", "", "bgeffect_gull", "", ""}, {true, false, false, false}},
      {{"BGEFFECT_FOG", "bgeffect_fog ", "fx_world_10", "", "", ""}, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    // Hidden by hand before each row, since an effect shown by the previous row would otherwise
    // still be on.
    for (auto field : {&Effect::bgeffect_fog, &Effect::bgeffect_gull, &Effect::bgeffect_ship,
                       &Effect::bgeffect_lighthouse})
      (effects->*field)->SetActive(false);
    // Each row fills all six slots, so no name of the row before is left in the record.
    for (size_t i = 0; i < c.names.size(); ++i) Stage(1).m_stWorldEffect[i].m_sEffectName = c.names[i];
    StartStage();
    SCOPED_TRACE(c.names[0] + "," + c.names[1] + "," + c.names[2]);
    EXPECT_EQ(Shown(effects->bgeffect_fog), c.shown[0]);
    EXPECT_EQ(Shown(effects->bgeffect_gull), c.shown[1]);
    EXPECT_EQ(Shown(effects->bgeffect_ship), c.shown[2]);
    EXPECT_EQ(Shown(effects->bgeffect_lighthouse), c.shown[3]);
  }
}

TEST_F(StageBuild, WaveTypesOneAndTwoPlayTheirBreakerClip) {
  struct Case {
    int wave;
    const char* playing;  // "" for none
  };
  for (const Case& c : {Case{1, "breaker_01"}, Case{2, "breaker_02"}, Case{0, ""}, Case{3, ""}}) {
    SCOPED_TRACE(c.wave);
    auto* waves = effects->breaker->GetComponent<engine::Animation>();
    // Stopped first, or the clip of type 2 would still be running when type 0 expects silence.
    waves->Stop();
    Stage(1).m_iWaveType = c.wave;
    StartStage();
    EXPECT_EQ(waves->isPlaying(), *c.playing != 0);
    if (*c.playing) {
      EXPECT_TRUE(waves->IsPlaying(c.playing));
    }
  }
}

TEST_F(StageBuild, WithoutAStageRecordOnlyTheStageSoundStarts) {
  struct Case {
    int map;
    int stage;
    const char* logged;
  };
  // The stage buttons go up to 6; a map holds 4, this one 2.
  const Case cases[] = {{99, 1, "Not find Map : 99"},
                        {kMap, 3, "Not find Stage : 3"},
                        {kMap, 6, "Not find Stage : 6"},
                        {kMap, 0, "Not find Stage : 0"}};
  // Row one has an unknown map; the others have a known map whose stage number, 3, 6 or 0, has no
  // record. Each must end in one warning and no crash.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    PutBack();
    GameDataObject::GetInstance()->m_iMapID = c.map;
    GameDataObject::GetInstance()->m_iSelectedStage = c.stage;
    LogCapture log;
    auto stage = StartStage();
    EXPECT_EQ(log.Count(LogLevel::Warning, c.logged), 1);
    EXPECT_TRUE(Looping(24));
    EXPECT_EQ(light->color, kLightStart);
    EXPECT_EQ(CameraColour("Main Camera"), kCameraStart);
    // Without a record the sky is not touched at all, unlike an unknown weather on a known stage,
    // which sets it to null.
    EXPECT_EQ(engine::RenderSettings::skybox(), sentinel);
    EXPECT_TRUE(SharedObject2::GetInstance()->stageback.empty());
    EXPECT_EQ(stage->m_eGameState, eIngameState::eIngameState_Ready);
    // A missing record still yields a new current stage in the Ready state, so callers of
    // GetInstance have one to work with.
    EXPECT_EQ(&cStage::GetInstance(), stage.get());
  }
}

TEST_F(StageBuild, ANameThatIsNotOnePathSegmentSkipsOnlyItsPiece) {
  PutBack();
  // Each of the four names contains a slash, so none is a single path segment, even where the path
  // would lead to a real asset.
  Stage(1).m_sBackImageName = "../back_lake_01";
  Stage(1).m_sGroundName = "Stage/ground_lake_01";
  Stage(1).m_stWater = "../../Water (Pro Only)/water_1";
  Stage(1).m_stSun.skyBox = "Skybox/../skyBox_day";
  LogCapture log;
  StartStage();
  for (const char* piece : {"background", "ground", "water", "sky"})
    EXPECT_EQ(log.Count(LogLevel::Warning, std::string("the ") + piece + " name"), 1) << piece;
  const SharedObject2& so = *SharedObject2::GetInstance();
  EXPECT_TRUE(so.stageback.empty());
  EXPECT_TRUE(so.stageground.empty());
  EXPECT_TRUE(so.strWaterName.empty());
  // A refused sky name leaves the old sky in place.
  EXPECT_EQ(engine::RenderSettings::skybox(), sentinel);
  // The rest of the stage is built.
  EXPECT_EQ(light->range, 30);
  EXPECT_EQ(CameraColour("FightingCamera"), (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(StageBuild, AWaterTemplateThatCannotBeLoadedLeavesNoWaterAndTheBuildGoesOn) {
  SharedObject2::GetInstance()->strWaterName = "water_1";  // from an earlier scene
  // A well-formed single segment, so it passes the name check and fails only when the template is
  // loaded.
  Stage(1).m_stWater = "water_none";
  LogCapture log;
  auto stage = StartStage();
  EXPECT_EQ(log.Count(LogLevel::Warning, "no water template \"Water (Pro Only)/water_none\""), 1);
  // The name left from the earlier scene must be cleared, or it would point to water that this
  // scene does not have.
  EXPECT_TRUE(SharedObject2::GetInstance()->strWaterName.empty());
  EXPECT_EQ(light->range, 30);
  EXPECT_EQ(GameDataObject::GetInstance()->m_MyStage, stage);
}

TEST_F(StageBuild, EachSceneStartGivesAFreshStageThatBothAccessorsSee) {
  IFishingState& session = Subsystems::Get<IFishingState>();
  // Before the first fishing scene: a blank stage, and the same one through both ways.
  ASSERT_EQ(GameDataObject::GetInstance()->m_MyStage, nullptr);
  // The first call creates the blank stage and stores it in m_MyStage, which was null just before.
  cStage& blank = cStage::GetInstance();
  EXPECT_EQ(blank.m_eGameState, eIngameState::eIngameState_Ready);
  EXPECT_EQ(GameDataObject::GetInstance()->m_MyStage.get(), &blank);
  EXPECT_TRUE(SharedObject2::GetInstance()->stageback.empty());

  // Holding the pointer keeps this stage alive after the next start, so its state can still be
  // read and its address cannot be reused.
  auto first = StartStage();
  EXPECT_NE(first.get(), &blank);
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Casting;
  EXPECT_EQ(first->m_eGameState, eIngameState::eIngameState_Casting);
  EXPECT_EQ(session.GameState(), eIngameState::eIngameState_Casting);

  auto second = StartStage();
  EXPECT_NE(second, first);
  EXPECT_EQ(&cStage::GetInstance(), second.get());
  EXPECT_EQ(session.GameState(), eIngameState::eIngameState_Ready);
  session.SetGameState(eIngameState::eIngameState_Fighting);
  EXPECT_EQ(GameDataObject::GetInstance()->m_MyStage->m_eGameState, eIngameState::eIngameState_Fighting);
  // The Fighting state went to the second stage alone; the replaced one keeps its Casting.
  EXPECT_EQ(first->m_eGameState, eIngameState::eIngameState_Casting);
  cStage::GetInstance().ResetState();
  EXPECT_EQ(second->m_eGameState, eIngameState::eIngameState_Ready);
}

TEST_F(StageBuild, TheReLightKeepsAlphaAndTakesRangeAndIntensityFromTheSun) {
  for (int weather : {0, 1, 2, 7}) {
    SCOPED_TRACE(weather);
    engine::Light lit;
    lit.color = kLightStart;
    stagelight::Relight(lit, Stage(1), weather);
    // Null for weather 7, and the expected colour is then the starting one. Range and intensity
    // are still taken from the sun.
    const stStageLightInfo* look = stagelight::WeatherRecord(Stage(1), weather);
    const Color expected = look ? Color{look->m_LightColor.r / 255, look->m_LightColor.g / 255,
                                        look->m_LightColor.b / 255, kLightStart.a}
                                : kLightStart;
    EXPECT_EQ(lit.color, expected);
    EXPECT_EQ(lit.range, 30);
    EXPECT_EQ(lit.intensity, 1.5f);
  }
}

TEST_F(StageBuild, WeatherShowsRainOrSnowAtStartAndAgainOnReset) {
  GameObject* holder = GameObject::Create("Weather");
  auto* weather = holder->AddComponent<Weather>();
  weather->Rain = GameObject::Create("Rain", holder);
  weather->Snow = GameObject::Create("Snow", holder);
  weather->Rain->SetActive(false);
  weather->Snow->SetActive(false);
  // Set before the first frame, because the component reads the weather when it starts in that
  // step.
  GameDataObject::GetInstance()->m_iStageWeather = 1;
  Step();
  EXPECT_TRUE(weather->Rain->activeSelf());
  EXPECT_FALSE(weather->Snow->activeSelf());
  struct Case {
    int weather;
    bool rain, snow;
  };
  // The order goes from rain to snow and back, so Reset has to hide one as well as show the other.
  // Weathers 0 and 5 then hide both.
  for (const Case& c :
       {Case{2, false, true}, Case{1, true, false}, Case{0, false, false}, Case{5, false, false}}) {
    SCOPED_TRACE(c.weather);
    GameDataObject::GetInstance()->m_iStageWeather = c.weather;
    weather->Reset();
    EXPECT_EQ(weather->Rain->activeSelf(), c.rain);
    EXPECT_EQ(weather->Snow->activeSelf(), c.snow);
  }
}

}  // namespace
}  // namespace sessiontest
