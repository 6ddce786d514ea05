#include "app/InstallApp.h"

#include <memory>

#include "app/AppSubsystem.h"
#include "app/assets/AssetLoad.h"
#include "app/assets/LoadMainStageGround.h"
#include "app/assets/PlayAssetBundleAnimation.h"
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
}

void InstallApp() {
  RegisterAppComponents();
  Subsystems::Install<IApp>(std::make_unique<AppSubsystem>());
}
