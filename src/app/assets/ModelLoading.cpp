#include "app/assets/ModelLoading.h"

#include "platform/Log.h"

// Until the model routines are built, each request ends after its usual first step.
namespace ModelLoading {

namespace {

engine::Routine NotInstalled(std::string routine, std::string fileName) {
  co_await engine::NextFrame();
  engine::Log::Warning(routine + ": model loading is not installed; " + fileName + " is not loaded");
}

}  // namespace

engine::Routine LoadFish(AssetLoad&, std::string fileName) {
  return NotInstalled("LoadFish", std::move(fileName));
}

engine::Routine LoadFish2Param(AssetLoad&, Param2 param) {
  return NotInstalled("LoadFish2Param", std::move(param.filename));
}

engine::Routine LoadCharacter(AssetLoad&, std::string fileName) {
  return NotInstalled("LoadCharacter", std::move(fileName));
}

engine::Routine LoadFloat(AssetLoad&, std::string fileName) {
  return NotInstalled("LoadFloat", std::move(fileName));
}

float FishScale(float) { return 1; }

}  // namespace ModelLoading
