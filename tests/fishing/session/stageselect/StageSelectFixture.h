#pragma once
// The stage-select screen as the player meets it: the client up to the fishing session from the
// real persistent scene and the real "Scene_stage", a fake of the progress layer, and a game
// server of the test's own (answering "<id>_ok" unless a case scripts it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/SceneManager.h"
#include "character/basic/CharacterInfoEx.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/stageselect/Stage.h"
#include "main/ClientRoot.h"
#include "net/transport/NetworkManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "support/SceneSteps.h"
#include "support/fakes/FakeProgress.h"
#include "testpeers/ScriptedGameServer.h"

namespace stageselecttest {

using engine::GameObject;

inline const std::string kPanel = "UI Root (2D)/Camera/Anchor/Panel";

/// The path of map `map`'s button.
inline std::string MapButton(int map) {
  const bool first = map >= 1 && map <= 4;
  return kPanel + (first ? "/Panel_stage/stage" : "/Panel_stage_world2/stage") + std::to_string(map);
}
/// The path of item `n` (1 to 4) of map `map`'s stage window.
inline std::string ItemPath(int map, int n) {
  const std::string m = std::to_string(map);
  return "UI Root (2DStageSelect)/Camera/Anchor - Center/Window Root" + m + "/Panel/UIPanel (Clipped View)" +
         m + "/UIGrid/Stage_Item" + std::to_string(n);
}

class StageSelectTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(6);
    NetworkManager::GetInstance()->SetGameServerSource([h = server.host(), p = server.port()] {
      return GameServerChoice{h, p, false};
    });
    progress = &testenv::InstallFake<testenv::FakeProgress>();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    engine::Runtime::Get().StepSeconds(1.1);
    Session().m_IsTutorial = false;
  }

  static SharedObject2& Session() { return *SharedObject2::GetInstance(); }
  static GameDataObject& Data() { return *GameDataObject::GetInstance(); }

  /// Opens the stage-select screen for a player of level text `level` and waits for its requests.
  bool Open(const std::string& level) {
    CharacterInfoEx::Find()->lvl = level;
    Session().NextScene = "Scene_stage";
    SceneManager::GetInstance()->MoveLoadingScene(false);
    for (int i = 0; i < 120; ++i) {
      if (engine::Scenes::activeSceneName() == "Scene_stage" && !Session().IsSceneMove)
        return StepUntilAnswered();
      Step();
    }
    return false;
  }
  static bool StepUntilAnswered() { return testenv::StepUntilAnswered(); }
  static void Click(const std::string& path) { testenv::ClickAsPlayer(path); }
  static GameObject* Obj(const std::string& path) { return testenv::ObjectAt(path); }
  static bool ActiveSelf(const std::string& path) {
    GameObject* o = Obj(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeSelf();
  }
  static std::string Text(const std::string& path) {
    GameObject* o = Obj(path);
    auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
    EXPECT_NE(label, nullptr) << path;
    return label ? label->text : std::string();
  }
  /// The request ids the client has sent the server so far, in order.
  std::vector<std::string> SentIds() {
    std::vector<std::string> ids;
    for (const std::string& text : server.Received()) {
      const auto at = text.find("\"req_id\":\"");
      if (at == std::string::npos) continue;
      const auto start = at + 10;
      ids.push_back(text.substr(start, text.find('"', start) - start));
    }
    return ids;
  }
  static Stage& StageList() { return *Stage::Find(); }

 public:
  testpeers::ScriptedGameServer server;
  testenv::FakeProgress* progress = nullptr;
};

}  // namespace stageselecttest
