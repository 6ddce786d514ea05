/*
 * Picks one of two child panels by platform when it starts; without a device service iPhone is
 * false, so Panel_Android shows.
 */
#include "core/display/DeviceCover.h"

#include "platform/Device.h"
#include "platform/Services.h"

void DeviceCover::Start() {
  auto device = engine::Services::Device();
  const bool iPhone = device && device->Platform() == engine::RuntimePlatform::IPhonePlayer;
  if (engine::GameObject* android = gameObject()->FindChild("Panel_Android")) android->SetActive(!iPhone);
  if (engine::GameObject* ios = gameObject()->FindChild("Panel_iOS")) ios->SetActive(iPhone);
}
