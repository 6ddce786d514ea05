/*
 * Logs the click and asks the device service to quit.
 */
#include "app/launcher/OnAppQuit.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Services.h"

void OnAppQuit::OnClick() {
  engine::Log::Debug("Close app");
  engine::Services::Device()->Quit();
}
