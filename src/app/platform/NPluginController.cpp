#include "app/platform/NPluginController.h"

void NPluginController::StartVibe(const std::string& data) {
  if (::NGCM* bridge = NGCM.get()) bridge->StartVibe(data);
}

void NPluginController::StopVibe() {
  if (::NGCM* bridge = NGCM.get()) bridge->StopVibe();
}
