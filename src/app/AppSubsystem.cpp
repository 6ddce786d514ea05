#include "app/AppSubsystem.h"

#include "app/GameSaver.h"
#include "app/platform/NPluginController.h"
#include "app/platform/Vibration.h"

void AppSubsystem::MoveLoadingScene(bool loading) { IApp::StandIn().MoveLoadingScene(loading); }

void AppSubsystem::SendMainSceneInfo(eScene scene) { IApp::StandIn().SendMainSceneInfo(scene); }

void AppSubsystem::SetVibrator(const std::string& index) { Vibration::SetVibrator(index); }

void AppSubsystem::StopVibe() { NPluginController::Instance()->StopVibe(); }

void AppSubsystem::PlayEffectSound(int index) { IApp::StandIn().PlayEffectSound(index); }

LOCAL_LANGUAGE AppSubsystem::SavedLanguage() { return GameSaver::localLanguage(); }

void AppSubsystem::SetSavedLanguage(LOCAL_LANGUAGE language) { GameSaver::localLanguage(language); }
