/*
 * Connects the fishing session with the rest of the program at start-up. InstallFishingSession
 * first registers the component types under their names, then places one shared
 * FishingSessionSubsystem behind several interfaces, declares the roles that the running scene
 * fills itself, and finally registers the asking screens and binds the answers and round
 * reactions. ResetFishingSessionState clears round data between tests but undoes none of this
 * wiring.
 */
#include "fishing/session/InstallFishingSession.h"

#include <memory>
#include <string_view>

#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/ICasting.h"
#include "core/interfaces/IFishingPopups.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IFishingSceneObjects.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "fishing/session/FishingSessionSubsystem.h"
#include "fishing/session/answers/FishingAnswers.h"
#include "fishing/session/answers/FishingAskingScreen.h"
#include "fishing/session/answers/RoundReactions.h"
#include "fishing/session/auto/AskCashBuyNo.h"
#include "fishing/session/auto/AutoChecker.h"
#include "fishing/session/auto/AutoFishingEnd.h"
#include "fishing/session/auto/AutoForceEnd.h"
#include "fishing/session/auto/AutoOff.h"
#include "fishing/session/auto/AutoOn.h"
#include "fishing/session/auto/AutoRestart.h"
#include "fishing/session/auto/AutoStop.h"
#include "fishing/session/auto/CancelButton.h"
#include "fishing/session/cameras/CameraRotate.h"
#include "fishing/session/cameras/CameraRotate2.h"
#include "fishing/session/cameras/FightingCamera.h"
#include "fishing/session/casting/CastingCamera.h"
#include "fishing/session/casting/CastingPoint.h"
#include "fishing/session/casting/IngameInvoke.h"
#include "fishing/session/float/cFloatAnimation.h"
#include "fishing/session/float/cFloatBase.h"
#include "fishing/session/hud/BasicBaitPopup.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/landing/ControlGetGoldEffect.h"
#include "fishing/session/landing/Pick.h"
#include "fishing/session/nibble/ClickAutoNibble.h"
#include "fishing/session/nibble/ClickNibbleGiveUp.h"
#include "fishing/session/nibble/GoNibbleFising.h"
#include "fishing/session/stage/Weather.h"
#include "fishing/session/stage/cRod.h"
#include "fishing/session/stage/cRodAnimation.h"
#include "fishing/session/stage/cRodBase.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/stageselect/ClickZoneBtnLeftSelect.h"
#include "fishing/session/stageselect/ClickZoneBtnRightSelect.h"
#include "fishing/session/stageselect/Fish_info.h"
#include "fishing/session/stageselect/MapStageInfo.h"
#include "fishing/session/stageselect/MonsterFishCheck.h"
#include "fishing/session/stageselect/SelectMap.h"
#include "fishing/session/stageselect/SelectStage.h"
#include "fishing/session/stageselect/SelectStageBtn.h"
#include "fishing/session/stageselect/Stage.h"
#include "fishing/session/stageselect/StageBossSelectBtn.h"
#include "fishing/session/stageselect/StageGetableItem.h"
#include "fishing/session/stageselect/StageRaidSelectBtn.h"
#include "fishing/session/stageselect/ToolTipSpeech.h"
#include "fishing/session/stageselect/Tooltip.h"
#include "fishing/session/state/CheckFishingState.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/ComponentRegistry.h"

// Can be called on its own or through InstallFishingSession: the static flag makes repeated calls
// return at once, so a type isn't registered twice. The flag stays set for the life of the
// process, and ResetFishingSessionState doesn't clear it.
void RegisterFishingSessionComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<CheckFishingState>("CheckFishingState");
  // Each Field call pairs a name with a member pointer, so renaming a member in C++ leaves the
  // registered name as it was; the two strings and pointers have to be kept in step by hand.
  // Working flags such as AutoFishingRestart and m_bStartLanding, which FishingSessionSubsystem
  // uses, are not listed: they change during play.
  ComponentRegistry::Register<Ingame>("Ingame")
      .Field("m_MainCamera", &Ingame::m_MainCamera)
      .Field("m_FightingCamera", &Ingame::m_FightingCamera)
      .Field("m_LandingCamera", &Ingame::m_LandingCamera)
      .Field("m_LandingFishDummy", &Ingame::m_LandingFishDummy)
      .Field("m_IngamePopup", &Ingame::m_IngamePopup)
      .Field("ResultUI", &Ingame::ResultUI)
      .Field("UIRoot", &Ingame::UIRoot)
      .Field("_321", &Ingame::_321)
      .Field("TopUI", &Ingame::TopUI)
      .Field("fishtabbox", &Ingame::fishtabbox)
      .Field("m_PanelCatch", &Ingame::m_PanelCatch)
      .Field("m_FishLandingX", &Ingame::m_FishLandingX)
      .Field("m_TrashLandingX", &Ingame::m_TrashLandingX)
      .Field("m_Catch_Bar", &Ingame::m_Catch_Bar)
      .Field("m_LuckCatch_Bar", &Ingame::m_LuckCatch_Bar)
      .Field("m_PerfectHoldingGage", &Ingame::m_PerfectHoldingGage)
      .Field("m_LuckyCastingEffect", &Ingame::m_LuckyCastingEffect)
      .Field("m_TimeLimitObj", &Ingame::m_TimeLimitObj)
      .Field("m_RaidAlarmObj", &Ingame::m_RaidAlarmObj)
      .Field("m_Reel_BG", &Ingame::m_Reel_BG)
      .Field("CatchBtn", &Ingame::CatchBtn)
      .Field("eventBtn", &Ingame::eventBtn)
      .Field("RepairPopup", &Ingame::RepairPopup)
      .Field("questButton", &Ingame::questButton)
      .Field("sprOn", &Ingame::sprOn)
      .Field("sprOff", &Ingame::sprOff)
      .Field("questList", &Ingame::questList)
      .Field("itemSlot", &Ingame::itemSlot)
      .Field("userData", &Ingame::userData)
      .Field("progressBar", &Ingame::progressBar)
      .Field("labelExp", &Ingame::labelExp)
      .Field("labelExper", &Ingame::labelExper)
      .Field("labelLv", &Ingame::labelLv)
      .Field("m_SkillUpLevTex", &Ingame::m_SkillUpLevTex)
      .Field("m_SkillDownLevTex", &Ingame::m_SkillDownLevTex)
      .Field("m_SkillLefRigLevTex", &Ingame::m_SkillLefRigLevTex);
  // Without Field calls a type is registered by name alone; a member that is to be reached by name
  // needs its own entry.
  ComponentRegistry::Register<AutoOn>("AutoOn");
  ComponentRegistry::Register<AutoOff>("AutoOff");
  ComponentRegistry::Register<AutoFishingEnd>("AutoFishingEnd");
  ComponentRegistry::Register<AutoStop>("AutoStop");
  ComponentRegistry::Register<AutoRestart>("AutoRestart");
  ComponentRegistry::Register<AutoForceEnd>("AutoForceEnd");
  ComponentRegistry::Register<AskCashBuyNo>("AskCashBuyNo");
  ComponentRegistry::Register<CancelButton>("CancelButton");
  ComponentRegistry::Register<AutoChecker>("AutoChecker");
  ComponentRegistry::Register<ClickAutoNibble>("ClickAutoNibble");
  ComponentRegistry::Register<GoNibbleFising>("GoNibbleFising");
  ComponentRegistry::Register<ClickNibbleGiveUp>("ClickNibbleGiveUp");
  ComponentRegistry::Register<Pick>("Pick");
  ComponentRegistry::Register<ControlGetGoldEffect>("ControlGetGoldEffect");
  // The spelling varies between "PopUp" here and "Popup" in the check box's name; the strings
  // follow the class names letter for letter.
  ComponentRegistry::Register<ClickBasicBaitPopUp>("ClickBasicBaitPopUp");
  ComponentRegistry::Register<ClickBasicBaitPopUpExit>("ClickBasicBaitPopUpExit");
  ComponentRegistry::Register<ClickBasicBaitPopupCheckBox>("ClickBasicBaitPopupCheckBox");
  ComponentRegistry::Register<IngameInvoke>("IngameInvoke").Field("trigger", &IngameInvoke::trigger);
  // The name "m_fAcummTime" is spelled like its member; correcting the string alone would change
  // the registered name.
  ComponentRegistry::Register<CastingPoint>("CastingPoint")
      .Field("leftMax", &CastingPoint::leftMax)
      .Field("rightMax", &CastingPoint::rightMax)
      .Field("m_fAcummTime", &CastingPoint::m_fAcummTime);
  ComponentRegistry::Register<CastingCamera>("CastingCamera");
  // FishingSessionSubsystem::AttachFloatAnimation adds this type directly through AddComponent.
  // cFloatBase has no entry in this function; its header serves the reset at the end.
  ComponentRegistry::Register<cFloatAnimation>("cFloatAnimation");
  ComponentRegistry::Register<Weather>("Weather").Field("Rain", &Weather::Rain).Field("Snow", &Weather::Snow);
  // The three rod types are registered separately, cRodBase included, so each can be named on its
  // own.
  ComponentRegistry::Register<cRod>("cRod");
  ComponentRegistry::Register<cRodAnimation>("cRodAnimation");
  ComponentRegistry::Register<cRodBase>("cRodBase");
  ComponentRegistry::Register<CameraRotate>("CameraRotate")
      .Field("speed", &CameraRotate::speed)
      .Field("verticalFactor01", &CameraRotate::verticalFactor01)
      .Field("verticalFactor02", &CameraRotate::verticalFactor02);
  ComponentRegistry::Register<FightingCamera>("FightingCamera");
  ComponentRegistry::Register<CameraRotate2>("CameraRotate2").Field("speed", &CameraRotate2::speed);
  ComponentRegistry::Register<Stage>("Stage");
  // The order of the maps has no meaning, as with Map101 between Map19 and Map25: each name
  // travels with its own pointer.
  ComponentRegistry::Register<SelectStage>("SelectStage")
      .Field("Map1", &SelectStage::Map1)
      .Field("Map7", &SelectStage::Map7)
      .Field("Map13", &SelectStage::Map13)
      .Field("Map19", &SelectStage::Map19)
      .Field("Map101", &SelectStage::Map101)
      .Field("Map25", &SelectStage::Map25)
      .Field("Map31", &SelectStage::Map31);
  ComponentRegistry::Register<SelectMap>("SelectMap").Field("stagePopup", &SelectMap::stagePopup);
  ComponentRegistry::Register<ClickZoneBtnLeftSelect>("ClickZoneBtnLeftSelect");
  ComponentRegistry::Register<ClickZoneBtnRightSelect>("ClickZoneBtnRightSelect");
  ComponentRegistry::Register<SelectStageBtn>("SelectStageBtn");
  ComponentRegistry::Register<MonsterFishCheck>("MonsterFishCheck");
  ComponentRegistry::Register<StageBossSelectBtn>("StageBossSelectBtn");
  ComponentRegistry::Register<StageRaidSelectBtn>("StageRaidSelectBtn");
  ComponentRegistry::Register<StageGetableItem>("StageGetableItem")
      .Field("ListGrid", &StageGetableItem::ListGrid);
  ComponentRegistry::Register<ToolTipSpeech>("ToolTipSpeech");
  ComponentRegistry::Register<Tooltip>("Tooltip")
      .Field("NpcTip", &Tooltip::NpcTip)
      .Field("numberRegion", &Tooltip::numberRegion)
      .Field("uiCenterOnChild", &Tooltip::uiCenterOnChild);
  // "Stage" is a member of MapStageInfo here, unrelated to the component type Stage registered
  // above; the qualified pointer keeps the two apart.
  ComponentRegistry::Register<MapStageInfo>("MapStageInfo")
      .Field("Map", &MapStageInfo::Map)
      .Field("Stage", &MapStageInfo::Stage)
      .Field("RaidID", &MapStageInfo::RaidID);
  ComponentRegistry::Register<Fish_info>("Fish_info")
      .Field("fishinfo", &Fish_info::fishinfo)
      .Field("Missionfishinfo", &Fish_info::Missionfishinfo)
      .Field("FishPanel", &Fish_info::FishPanel)
      .Field("MissionFishPanel", &Fish_info::MissionFishPanel);
}

// Meant to run once at start-up. Just the component step guards itself against repetition: a
// second call would build another FishingSessionSubsystem and go through the installs, screen
// registrations and binds again.
void InstallFishingSession() {
  RegisterFishingSessionComponents();
  // One object stands behind four interfaces and the asking screen of three scenes, so the calls
  // meet in the same place whichever role they come through. The registrations receive shared
  // pointers, so the local variable may go at the end of the function.
  auto session = std::make_shared<FishingSessionSubsystem>();
  Subsystems::Install<IFishingState>(session);
  Subsystems::Install<IFishSale>(session);
  Subsystems::Install<IFloats>(session);
  // The fishing scene's controller Ingame binds itself.
  Subsystems::InstallLive<IFishingScene>("fishing scene");
  // Like the scene role above, these are declared with a label and no object, since Ingame exists
  // just while the fishing scene runs.
  Subsystems::InstallLive<ICasting>("fishing scene");
  Subsystems::InstallLive<IFishingPopups>("fishing scene");
  Subsystems::InstallLive<IFishingSceneObjects>("fishing scene");
  // Installed with an object although the stage list comes and goes: the session looks Stage up on
  // each call and copes with its absence.
  Subsystems::Install<IStagePanel>(session);
  // The three in-game scenes share the session as their asking screen, while the stage-info scene
  // gets a separate StageSelectAskingScreen.
  AskingScreens::Register({eScene::SCENE_IN_GAME, eScene::SCENE_INGAME_REPAIR, eScene::SCENE_INGAME_DETAIL},
                          session);
  AskingScreens::Register({eScene::SCENE_STAGE_INFO}, std::make_shared<StageSelectAskingScreen>());
  // The binds come last, when the subsystems and asking screens are already in place.
  fishinganswers::Bind();
  roundreactions::Bind();
}

// Gives a test a fresh start without a new process: it drops the current stage from GameDataObject
// and has three classes reset their own state. Component registrations, installed subsystems and
// binds remain, so InstallFishingSession need not run again afterwards. A class in this module
// that gains static round data needs its reset added here, or values carry over from one test to
// the next.
void ResetFishingSessionState() {
  GameDataObject::GetInstance()->m_MyStage.reset();
  CastingPoint::ResetForTests();
  cFloatBase::ResetForTests();
  ToolTipSpeech::ResetForTests();
}
