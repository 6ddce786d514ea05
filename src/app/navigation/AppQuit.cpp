/*
 * Logs the click, then quits through the device service; without that service nothing further
 * happens.
 */
#include "app/navigation/AppQuit.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Services.h"

void AppQuit::OnClick() {
  engine::Log::Debug("App Quit");
  if (auto device = engine::Services::Device()) device->Quit();
}
