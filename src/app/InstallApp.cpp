#include "app/InstallApp.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "app/AppSubsystem.h"
#include "app/GameSaver.h"
#include "app/assets/AssetLoad.h"
#include "app/assets/LoadMainStageGround.h"
#include "app/assets/PlayAssetBundleAnimation.h"
#include "app/backkey/BackBtn.h"
#include "app/backkey/BackBtnObjDecrease.h"
#include "app/backkey/BackBtnPress.h"
#include "app/launcher/Launcher.h"
#include "app/launcher/OnAppQuit.h"
#include "app/launcher/OnMoveToStore.h"
#include "app/launcher/OnWifiRecomend.h"
#include "app/launcher/WebNetTest.h"
#include "app/loading/AsyncLoading.h"
#include "app/loading/FakeLoading.h"
#include "app/loading/LoadingBG.h"
#include "app/loading/LuncherTip.h"
#include "app/navigation/MoveStageBtn.h"
#include "app/navigation/NavigationButtons.h"
#include "app/navigation/SceneMoveButton.h"
#include "app/platform/AndroidComBase.h"
#include "app/platform/ForceVib.h"
#include "app/platform/NGCM.h"
#include "app/platform/NPluginController.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/Touch_Block_Check.h"
#include "core/interfaces/Subsystems.h"
#include "platform/ComponentRegistry.h"

namespace {

using engine::ComponentRegistry;

template <std::size_t... Row>
void RegisterNavigationRows(std::index_sequence<Row...>) {
  ((void)ComponentRegistry::Register<SceneMoveButtonOf<Row>>(std::string(kNavigationRows[Row].button))
       .Field("IsMission", static_cast<bool SceneMoveButtonOf<Row>::*>(&SceneMoveButton::IsMission))
       .Field("AutoShopMove", static_cast<bool SceneMoveButtonOf<Row>::*>(&SceneMoveButton::AutoShopMove)),
   ...);
}

void RegisterScenesAndBackKey() {
  ComponentRegistry::Register<SceneManager>("SceneManager").Field("m_bLog", &SceneManager::m_bLog);
  ComponentRegistry::Register<Touch_Block_Check>("Touch_Block_Check");
  ComponentRegistry::Register<BackBtnPress>("BackBtnPress");
  ComponentRegistry::Register<BackBtn>("BackBtn")
      .Field("object1", &BackBtn::object1)
      .Field("object2", &BackBtn::object2)
      .Field("object3", &BackBtn::object3);
  ComponentRegistry::Register<BackBtnObjDecrease>("BackBtnObjDecrease");
}

void RegisterLoadingScreens() {
  ComponentRegistry::Register<FakeLoading>("FakeLoading")
      .Field("RandomCount", &FakeLoading::RandomCount)
      .Field("Tips", &FakeLoading::Tips);
  ComponentRegistry::Register<LoadingBG>("LoadingBG");
  ComponentRegistry::Register<LuncherTip>("LuncherTip")
      .Field("_tip", &LuncherTip::_tip)
      .Field("_fileInfo", &LuncherTip::_fileInfo)
      .Field("_verInfo", &LuncherTip::_verInfo);
  ComponentRegistry::Register<AsyncLoading>("AsyncLoading").Field("obj", &AsyncLoading::obj);
}

void RegisterNavigation() {
  RegisterNavigationRows(std::make_index_sequence<kNavigationRows.size()>());
  ComponentRegistry::Register<MoveStageBtn>("MoveStageBtn");
  ComponentRegistry::Register<MovePlayStore>("MovePlayStore");
  ComponentRegistry::Register<MoveToFriendAquaFishing>("MoveToFriendAquaFishing");
  ComponentRegistry::Register<MoveToFriendInfo>("MoveToFriendInfo")
      .Field("m_FirendShipState", &MoveToFriendInfo::m_FirendShipState);
  ComponentRegistry::Register<AppQuit>("AppQuit");
  ComponentRegistry::Register<MainScene>("MainScene");
  ComponentRegistry::Register<Logo>("Logo");
}

void RegisterAssetLoaders() {
  ComponentRegistry::Register<AssetLoad>("AssetLoad");
  ComponentRegistry::Register<LoadMainStageGround>("LoadMainStageGround")
      .Field("stagename", &LoadMainStageGround::stagename);
  ComponentRegistry::Register<PlayAssetBundleAnimation>("PlayAssetBundleAnimation")
      .Field("_actorname", &PlayAssetBundleAnimation::_actorname);
}

void RegisterPlatformServices() {
  ComponentRegistry::Register<AndroidComBase>("AndroidComBase");
  ComponentRegistry::Register<NGCM>("NGCM");
  ComponentRegistry::Register<NPluginController>("NPluginController").Field("NGCM", &NPluginController::NGCM);
  ComponentRegistry::Register<ForceVib>("ForceVib").Field("vibID", &ForceVib::vibID);
}

void RegisterLauncher() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Launcher>("Launcher")
      .Field("clean_cache", &Launcher::clean_cache)
      .Field("clean_playerprefs", &Launcher::clean_playerprefs)
      .Field("_JoinServer", &Launcher::_JoinServer)
      .Field("progressBar", &Launcher::progressBar)
      .Field("updateNumber", &Launcher::updateNumber)
      .Field("luncherTip", &Launcher::luncherTip)
      .Field("resourceScheme", &Launcher::resourceScheme)
      .Field("languageConfigBy", &Launcher::languageConfigBy)
      .Field("languageOnManual", &Launcher::languageOnManual)
      .Field("checkExtraConditionForSceneLoad", &Launcher::checkExtraConditionForSceneLoad);
  ComponentRegistry::Register<OnWifiRecomend>("OnWifiRecomend");
  ComponentRegistry::Register<OnMoveToStore>("OnMoveToStore");
  ComponentRegistry::Register<OnAppQuit>("OnAppQuit");
  ComponentRegistry::Register<WebNetTest>("WebNetTest");
}

}  // namespace

void RegisterAppComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterPlatformServices();
  RegisterAssetLoaders();
  RegisterScenesAndBackKey();
  RegisterLoadingScreens();
  RegisterNavigation();
  RegisterLauncher();
}

void InstallApp() {
  RegisterAppComponents();
  Subsystems::Install<IApp>(std::make_unique<AppSubsystem>());
}

void ResetAppState() {
  GameSaver::ResetForTests();
  AssetLoad::ResetForTests();
}
