#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/display/Effect.h"
#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/ICasting.h"
#include "core/interfaces/IFishSale.h"
#include "core/interfaces/IFishingPopups.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IFishingSceneObjects.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/IFloats.h"
#include "core/interfaces/IStagePanel.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceFixture.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/session/FishingSessionSubsystem.h"
#include "fishing/session/cameras/CameraRotate.h"
#include "fishing/session/cameras/FightingCamera.h"
#include "fishing/session/stage/Weather.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/state/CheckFishingState.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/Runtime.h"
#include "platform/SceneFile.h"
#include "platform/Scenes.h"
#include "support/ClientTest.h"

namespace sessiontest {
namespace {

using engine::GameObject;

// Has no SetUp of its own, so each test calls InstallClient(6) itself before it touches a role or
// a scene.
class InstallFishingSession : public testenv::ClientTest {};

TEST_F(InstallFishingSession, TheRootInstallsTheSessionWithItsPhaseAndStateReal) {
  InstallClient(6);
  const auto installed = InstalledSubsystems();
  // Only the presence of 6 is checked, so the list may hold other subsystems in whatever order.
  EXPECT_NE(std::find(installed.begin(), installed.end(), 6), installed.end());
  IFishingState& session = Subsystems::Get<IFishingState>();
  auto* one = dynamic_cast<FishingSessionSubsystem*>(&session);
  // This has to stop the test. A failed dynamic_cast gives null, and with a null reference object
  // the identity checks below would compare null with null and pass for the wrong reason.
  ASSERT_NE(one, nullptr);
  // The one object fills the roles that span several components or outlive the fishing scene and
  // answers for the fishing scene's requests; the scene's controller fills the others itself.
  EXPECT_EQ(dynamic_cast<FishingSessionSubsystem*>(&Subsystems::Get<IFishSale>()), one);
  EXPECT_EQ(dynamic_cast<FishingSessionSubsystem*>(&Subsystems::Get<IFloats>()), one);
  EXPECT_EQ(dynamic_cast<FishingSessionSubsystem*>(&Subsystems::Get<IStagePanel>()), one);
  // Both scenes that can ask for fishing data must reach the same object; the scene name in the
  // message tells which of the two failed.
  for (eScene scene : {eScene::SCENE_IN_GAME, eScene::SCENE_INGAME_REPAIR})
    EXPECT_EQ(dynamic_cast<FishingSessionSubsystem*>(&AskingScreens::For(scene)), one) << eSceneName(scene);
  // The setter must write through to the stage held by GameDataObject, not to a copy inside the
  // subsystem. The next line reads the stage directly and the one after it goes through the
  // getter, so a second copy of the state would show up as a mismatch.
  session.SetGameState(eIngameState::eIngameState_LandingX);
  EXPECT_EQ(GameDataObject::GetInstance()->m_MyStage->m_eGameState, eIngameState::eIngameState_LandingX);
  EXPECT_EQ(session.GameState(), eIngameState::eIngameState_LandingX);
  // Outside the fishing scene its controller's answers are their defaults.
  engine::LogCapture log;
  EXPECT_FALSE(session.IsStartLanding());
  EXPECT_FALSE(session.IsCharacterIdleTouch());
  EXPECT_EQ(log.Count("not available yet"), 0);
  // The controller's own roles answer with their stand-ins, which say once that there is no scene.
  EXPECT_EQ(&Subsystems::Get<ICasting>(), &ICasting::StandIn());
  EXPECT_EQ(&Subsystems::Get<IFishingPopups>(), &IFishingPopups::StandIn());
  EXPECT_EQ(&Subsystems::Get<IFishingScene>(), &IFishingScene::StandIn());
  EXPECT_EQ(Subsystems::Get<IFishingSceneObjects>().MainCamera(), nullptr);
  EXPECT_EQ(Subsystems::Get<IFishingSceneObjects>().Paddle(false), nullptr);
  // The repeated call is deliberate: both calls return null, but the count below must stay at 1,
  // so a caller that asks every frame does not fill the log.
  EXPECT_EQ(Subsystems::Get<IFishingSceneObjects>().Paddle(false), nullptr);
  EXPECT_EQ(log.Count("IFishingSceneObjects.Paddle (no fishing scene): not available yet"), 1);
  EXPECT_TRUE(Subsystems::UnboundOf(6).empty());
  for (const DispatchRow& row : DispatchTable::Rows()) {
    // Rows with another owner are skipped, because only subsystem 6's handlers are this test's
    // concern. The row id in the message names the response without a handler.
    if (row.owner == 6) {
      EXPECT_TRUE(DispatchTable::IsRowBound(row)) << row.id;
    }
  }
  // The stage created through SetGameState must not leak into the next test. GetInstance is called
  // again after the reset, so no pointer from before it is used.
  ResetClientState();
  EXPECT_EQ(GameDataObject::GetInstance()->m_MyStage, nullptr);
}

TEST_F(InstallFishingSession, TheScenesHoldTheStageCamerasEffectsAndState) {
  InstallClient(6);
  // The persistent scene keeps the request-side state on "SceneManager".
  const auto manager = engine::LoadSceneFile(engine::Scenes::AssetsRoot() + "/scenes/SceneManager.scene");
  ASSERT_TRUE(manager);
  // The flag is OR-ed over the components, so one match is enough. The path must be equal, not
  // just a prefix: a CheckFishingState on a child of SceneManager would not count.
  bool found = false;
  for (const engine::ObjectDesc& o : manager->objects)
    if (o.path == "SceneManager")
      for (const engine::ComponentDesc& c : o.components) found = found || c.type == "CheckFishingState";
  EXPECT_TRUE(found);
  // The stage-select scene's panel takes the map's stage list.
  const auto stageSelect = engine::LoadSceneFile(engine::Scenes::AssetsRoot() + "/scenes/Scene_stage.scene");
  ASSERT_TRUE(stageSelect);
  // Without this reset the true left by the first search would let the stage-select check pass
  // whatever its scene holds.
  found = false;
  for (const engine::ObjectDesc& o : stageSelect->objects)
    if (o.path == "Stage")
      for (const engine::ComponentDesc& c : o.components) found = found || c.type == "Stage";
  EXPECT_TRUE(found);

  auto op = engine::Scenes::LoadSceneAsync("Scene_Ingame");
  // Loading advances only as the test steps it. The limit of ten steps turns a load that never
  // finishes into a failed assertion below instead of a hang.
  for (int i = 0; i < 10 && !op->isDone; ++i) Step();
  // A load can be done and still have failed, so success is asked for separately. Everything below
  // dereferences objects of this scene.
  ASSERT_TRUE(op->succeeded);
  // Roots hidden by the scene's start (the fighting camera) count too.
  auto root = [](const std::string& path) -> GameObject* {
    // Splits a path into a root name and the rest. "Main Camera/CharPos" has its slash at index
    // 11, so the root is "Main Camera" and Child gets "CharPos". With no slash, substr(0, npos)
    // keeps the whole string and the root itself is returned.
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    GameObject* r = nullptr;
    // The first root with the name wins, and a missing root gives null, which the checks below
    // report by path.
    for (GameObject* candidate : engine::Runtime::Get().roots())
      if (!r && candidate && candidate->name() == first) r = candidate;
    return r && slash != std::string::npos ? r->Child(path.substr(slash + 1)) : r;
  };
  for (const char* path : {"Point light",
                           "Main Camera",
                           "Main Camera/CastpointDummy",
                           "Main Camera/CubeDummy",
                           "Main Camera/CharPos",
                           "Castingpoint",
                           "Castingpoint/CastingCamera",
                           "FightingCamera",
                           "FightingCamera/effect_tentionalert",
                           "FightingTargetObject",
                           "Camera_move",
                           "Effect",
                           "Weather",
                           "Weather/Rain",
                           "Weather/Snow",
                           "UI Root (2D)/Camera_ui",
                           "Ingame/LandingX",
                           "Ingame/LandingX/UI/effect_white",
                           "UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Button_on",
                           "UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Button_off"}) {
    // A non-fatal check, so one run lists every missing path instead of stopping at the first.
    EXPECT_NE(root(path), nullptr) << path;
  }
  EXPECT_NE(root("Point light")->GetComponent<engine::Light>(), nullptr);
  for (const char* path : {"Main Camera", "FightingCamera", "Camera_move", "Castingpoint/CastingCamera",
                           "UI Root (2D)/Camera_ui"})
    EXPECT_NE(root(path)->GetComponent<engine::Camera>(), nullptr) << path;
  EXPECT_NE(root("Main Camera")->GetComponent<CameraRotate>(), nullptr);
  EXPECT_NE(root("FightingCamera")->GetComponent<FightingCamera>(), nullptr);
  const auto* weather = root("Weather")->GetComponent<Weather>();
  ASSERT_NE(weather, nullptr);
  // Comparing with the exact child objects also catches the two references being swapped, which a
  // null check would let through.
  EXPECT_EQ(weather->Rain.get(), root("Weather/Rain"));
  EXPECT_EQ(weather->Snow.get(), root("Weather/Snow"));
  const auto* effects = root("Effect")->GetComponent<Effect>();
  ASSERT_NE(effects, nullptr);
  // Walks the fields through pointers to members, so each reference the scene file should fill is
  // tested by the same line.
  for (auto field :
       {&Effect::bgeffect_fog, &Effect::bgeffect_gull, &Effect::bgeffect_ship, &Effect::bgeffect_lighthouse,
        &Effect::breaker, &Effect::waterwave, &Effect::waterwave_landing, &Effect::effect_normalcasting1,
        &Effect::effect_normalcasting2})
    EXPECT_TRUE(effects->*field);
  auto* waves = effects->breaker->GetComponent<engine::Animation>();
  ASSERT_NE(waves, nullptr);
  // Both clips must be registered under these names, because a stage starts its wave animation by
  // clip name.
  EXPECT_NE(waves->GetState("breaker_01"), nullptr);
  EXPECT_NE(waves->GetState("breaker_02"), nullptr);
  // The HUD's buttons stop a drag of the aiming view.
  EXPECT_EQ(root("UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq/Button_wear")->tag, "UI");
}

// Auto fishing's objects in the fishing scene and nibble fishing's in the main menu, each with the
// handler it needs ("" when only the object is looked up).
TEST_F(InstallFishingSession, TheScenesHoldAutoAndNibbleFishing) {
  InstallClient(6);
  using Expect = std::pair<std::string, std::string>;
  auto check = [](const char* scene, const std::vector<Expect>& expected) {
    const auto file = engine::LoadSceneFile(engine::Scenes::AssetsRoot() + "/scenes/" + scene);
    // A fatal assertion needs a function returning void, and it leaves only this lambda. If the
    // first scene cannot be read, the second call to check still runs.
    ASSERT_TRUE(file) << scene;
    for (const auto& [path, type] : expected) {
      // An empty type starts as already matched, so such an entry only needs its object to exist.
      // That is why the object is tracked in a flag of its own.
      bool object = false, component = type.empty();
      for (const engine::ObjectDesc& o : file->objects) {
        if (o.path != path) continue;
        object = true;
        for (const engine::ComponentDesc& c : o.components) component = component || c.type == type;
      }
      EXPECT_TRUE(object && component) << scene << ": " << path << " " << type;
    }
  };
  // The prefixes end in a slash because the names below are appended as they are.
  const std::string panel = "UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/";
  const std::string landingX = "Ingame/LandingX/Panel_Autofishing/";
  const std::string popups = "Ingame_Popup/Camera/Anchor/Panel/";
  const std::string after = "UI Root (2D)/Camera_ui/Anchor/Casting_After_Effect/";
  check("Scene_Ingame.scene",
        {{panel + "Button_on", "AutoOn"},
         {panel + "Button_off", "AutoOff"},
         {panel + "Button_on_Success", "AutoOn"},
         {panel + "Button_off_Success", "AutoOff"},
         {panel + "Button_on_Release", "AutoOn"},
         {panel + "Button_off_Release", "AutoOff"},
         {panel + "Panel_Count/Sprite (size_1)", "UISprite"},
         {panel + "Panel_Count/Sprite (size_5)", "UISprite"},
         {landingX + "Button_on", "AutoOn"},
         {landingX + "Button_off", "AutoOff"},
         {landingX + "Panel_Count/Sprite (size_5)", "UISprite"},
         {"UI Root (2D)/Camera_ui/Anchor_Right/Panel_Autofishing_Ingame2/Panel_TopText/QTY", "UILabel"},
         {popups + "Panel_popup_Auto", "AutoForceEnd"},
         {popups + "Panel_popup_Auto/LabelAutoBait", "UILabel"},
         {popups + "Panel_popup_noinven", "AutoStop"},
         {popups + "Panel_popup_noinven/ButtonExit", "AutoRestart"},
         {popups + "Panel_popup_noaqua", "AutoStop"},
         {popups + "Panel_popup_noaqua/ButtonOk", "AutoRestart"},
         {"Item_AutoBite_Shop/ButtonCancel", "CancelButton"},
         {"AutoChecker", "AutoChecker"},
         {after + "1_Casting/NiceCasting", ""},
         {after + "1_Casting/BigFishCasting", ""},
         {after + "2_Gbait/Gbait", ""},
         {after + "3_Bait/Conform_Stage", ""},
         {after + "3_Bait/Noconform_Stage", ""}});
  const std::string bite = "UI/Camera/Anchor/Panel_AutoBite/";
  // The three buttons share one component type, so each must carry it. The type strings have to
  // match the scene file letter by letter, including the spelling "GoNibbleFising".
  check("Scene_main.scene", {{bite + "Button_OFF", "ClickAutoNibble"},
                             {bite + "Button_ON", "ClickAutoNibble"},
                             {bite + "Button_Bite", "ClickAutoNibble"},
                             {bite + "popup_YN/ButtonGo", "GoNibbleFising"},
                             {bite + "popup_YN/ButtonGiveUp", "ClickNibbleGiveUp"}});
}

using FishingScene = testenv::ResourceTest;

// The sample first stage built in the shipped fishing scene finds every object it sets up (the
// persistent scene, with the loop sounds and the asset loader, is not loaded here).
TEST_F(FishingScene, TheSampleStageBuildsInTheShippedScene) {
  RegisterBuiltinFolders();
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  InstallClient(6);
  // The stage list must be in memory before the scene loads, since the controller looks the chosen
  // stage up while the scene starts.
  XmlDatabase::GetInstance()->LoadStageXml();
  GameDataObject& data = *GameDataObject::GetInstance();
  // Stage numbers count from 1. Weather 1 selects rain, which is what the Weather check at the end
  // expects to see.
  data.m_iMapID = 1;
  data.m_iSelectedStage = 1;
  data.m_iStageWeather = 1;
  // The scene's controller builds the stage when the scene starts.
  engine::LogCapture log;
  auto op = engine::Scenes::LoadSceneAsync("Scene_Ingame");
  for (int i = 0; i < 10 && !op->isDone; ++i) Step();
  ASSERT_TRUE(op->succeeded);
  ASSERT_NE(data.m_MyStage, nullptr);
  // Each text is a fragment of a complaint about an object that could not be found. The capture
  // was opened before the load, so messages logged during the build are counted too.
  for (const char* missing :
       {"no camera", "no light", "no Effect", "breaker cannot play", "no water template"})
    EXPECT_EQ(log.Count(missing), 0) << missing;
  EXPECT_EQ(SharedObject2::GetInstance()->strWaterName, "water_1");
  EXPECT_NE(GameObject::Find("water_1"), nullptr);
  EXPECT_EQ(GameObject::Find("Main Camera")->GetComponent<engine::Camera>()->backgroundColor,
            (engine::Color{0.35f, 0.4f, 0.45f, 1}));
  // Light colours are stored as channels from 0 to 255 and used as 0 to 1: 153 / 255 = 0.6. The
  // tolerance covers float rounding.
  EXPECT_NEAR(GameObject::Find("Point light")->GetComponent<engine::Light>()->color.r, 153 / 255.0f, 1e-5f);
  ASSERT_NE(engine::RenderSettings::skybox(), nullptr);
  EXPECT_TRUE(GameObject::Find("Effect/breaker")->GetComponent<engine::Animation>()->IsPlaying("breaker_01"));
  // The scene's weather shows the rain again when the stage is re-lit.
  GameObject::Find("Weather")->GetComponent<Weather>()->Reset();
  EXPECT_NE(GameObject::Find("Weather/Rain"), nullptr);
  // Find passes over hidden objects. The scene does contain Weather/Snow, so null here means it is
  // switched off, not missing.
  EXPECT_EQ(GameObject::Find("Weather/Snow"), nullptr);
}

}  // namespace
}  // namespace sessiontest
