/*
 * Passes each feedback request on unchanged: starting a vibration goes through Vibration's pattern
 * lookup, stopping one through the plugin controller's vibrator bridge.
 */
#include "app/platform/DeviceFeedback.h"

#include "app/platform/NPluginController.h"
#include "app/platform/Vibration.h"
#include "app/scenes/SceneManager.h"

void DeviceFeedback::SetVibrator(const std::string& index) { Vibration::SetVibrator(index); }

void DeviceFeedback::StopVibe() { NPluginController::Instance()->StopVibe(); }

void DeviceFeedback::PlayEffectSound(int index) { SceneManager::GetInstance()->PlayEffectSound(index); }
