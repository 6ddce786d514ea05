#include "app/InstallApp.h"

#include <memory>

#include "app/AppSubsystem.h"
#include "app/GameSaver.h"
#include "app/assets/AssetLoad.h"
#include "app/assets/LoadMainStageGround.h"
#include "app/assets/PlayAssetBundleAnimation.h"
#include "app/platform/AndroidComBase.h"
#include "app/platform/ForceVib.h"
#include "app/platform/NGCM.h"
#include "app/platform/NPluginController.h"
#include "core/interfaces/Subsystems.h"
#include "platform/ComponentRegistry.h"

void RegisterAppComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<AssetLoad>("AssetLoad");
  ComponentRegistry::Register<LoadMainStageGround>("LoadMainStageGround")
      .Field("stagename", &LoadMainStageGround::stagename);
  ComponentRegistry::Register<PlayAssetBundleAnimation>("PlayAssetBundleAnimation")
      .Field("_actorname", &PlayAssetBundleAnimation::_actorname);
  ComponentRegistry::Register<AndroidComBase>("AndroidComBase");
  ComponentRegistry::Register<NGCM>("NGCM");
  ComponentRegistry::Register<NPluginController>("NPluginController").Field("NGCM", &NPluginController::NGCM);
  ComponentRegistry::Register<ForceVib>("ForceVib").Field("vibID", &ForceVib::vibID);
}

void InstallApp() {
  RegisterAppComponents();
  Subsystems::Install<IApp>(std::make_unique<AppSubsystem>());
}

void ResetAppState() {
  GameSaver::ResetForTests();
  AssetLoad::ResetForTests();
}
