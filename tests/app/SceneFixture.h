#pragma once
// The whole client up to the scene manager, started from the real persistent scene and the real
// scene files, with fakes for the subsystems above it. The session state starts afresh per test.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/backkey/BackBtnPress.h"
#include "app/scenes/SceneManager.h"
#include "core/language/LocalHelper.h"
#include "core/language/LocalTableList.h"
#include "core/language/LocalTableSetter.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/transport/NetworkManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "support/SceneSteps.h"
#include "support/fakes/FakeAquarium.h"
#include "support/fakes/FakeCharacter.h"
#include "support/fakes/FakeFishingSession.h"
#include "support/fakes/FakeProgress.h"
#include "testpeers/ScriptedGameServer.h"

namespace apptest {

class SceneTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(4);
    // The screens' requests go to a game server of the test's own, which answers "<id>_ok".
    NetworkManager::GetInstance()->SetGameServerSource([h = server.host(), p = server.port()] {
      return GameServerChoice{h, p, false};
    });
    character = &testenv::InstallFake<testenv::FakeCharacter>();
    fishing = &testenv::InstallFake<testenv::FakeFishingSession>();
    aquarium = &testenv::InstallFake<testenv::FakeAquarium>();
    progress = &testenv::InstallFake<testenv::FakeProgress>();
    character->basicInfo.lvl = "7";
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    // Past the back key's guard and the click debounce of the start.
    engine::Runtime::Get().StepSeconds(1.1);
  }

  static SharedObject2& Session() { return *SharedObject2::GetInstance(); }

  /// Steps until `scene` has arrived and been recorded (at most 2 s of frames) and the requests
  /// its start sent have been answered.
  bool StepUntilArrived(const std::string& scene) {
    for (int i = 0; i < 120; ++i) {
      if (engine::Scenes::activeSceneName() == scene && !Session().IsSceneMove) return StepUntilAnswered();
      Step();
    }
    return false;
  }
  /// Steps frames until no request waits for its answer (at most 30 s of wall time).
  bool StepUntilAnswered() { return testenv::StepUntilAnswered(); }
  /// A scene change as the game's callers make it, then its arrival.
  bool MoveTo(const std::string& scene, bool loading = false) {
    Session().NextScene = scene;
    SceneManager::GetInstance()->MoveLoadingScene(loading);
    return StepUntilArrived(scene);
  }
  /// The back key in the next frame, past the 1.0-second guard of the previous press.
  void PressBack() {
    engine::Runtime::Get().StepSeconds(1.0);
    engine::Input::KeyPress(engine::KeyCode::Escape);
    Step();
  }
  /// Clicks the object at `path` as the player does, then lets the half-second debounce pass.
  void Click(const std::string& path) { testenv::ClickAsPlayer(path); }

  static engine::GameObject* Obj(const std::string& path) { return testenv::ObjectAt(path); }
  static bool Shown(const std::string& path) { return engine::GameObject::Find(path) != nullptr; }
  static void Show(const std::string& path, bool on = true) {
    engine::GameObject* o = Obj(path);
    ASSERT_NE(o, nullptr) << path;
    o->SetActive(on);
  }
  static BackBtnPress& BackKey() {
    return *engine::GameObject::Find("SceneManager")->GetComponent<BackBtnPress>();
  }

 public:
  testpeers::ScriptedGameServer server;
  testenv::FakeCharacter* character = nullptr;
  testenv::FakeFishingSession* fishing = nullptr;
  testenv::FakeAquarium* aquarium = nullptr;
  testenv::FakeProgress* progress = nullptr;
};

}  // namespace apptest
