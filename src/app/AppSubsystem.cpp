#include "app/AppSubsystem.h"

#include "app/GameSaver.h"

void AppSubsystem::MoveLoadingScene(bool loading) { IApp::StandIn().MoveLoadingScene(loading); }

void AppSubsystem::SendMainSceneInfo(eScene scene) { IApp::StandIn().SendMainSceneInfo(scene); }

void AppSubsystem::SetVibrator(const std::string& index) { IApp::StandIn().SetVibrator(index); }

LOCAL_LANGUAGE AppSubsystem::SavedLanguage() { return GameSaver::localLanguage(); }

void AppSubsystem::SetSavedLanguage(LOCAL_LANGUAGE language) { GameSaver::localLanguage(language); }
