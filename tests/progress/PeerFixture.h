#pragma once
// The whole client from its persistent scene against a test peer that answers from one of the
// sample answer sets in assets/peers/.
#include <gtest/gtest.h>

#include <string>

#include "main/ClientRoot.h"
#include "net/transport/NetworkManager.h"
#include "platform/Runtime.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "support/SceneSteps.h"
#include "testpeers/AnswerScript.h"
#include "testpeers/ScriptedGameServer.h"

namespace testenv {

class PeerTest : public ClientTest {
 protected:
  /// Starts the client against the answers of assets/peers/`answers`.
  void StartWith(const std::string& answers) {
    InstallClient();
    std::string error;
    ASSERT_TRUE(testpeers::LoadAnswerScript(server, std::string(TW_ASSETS_DIR) + "/peers/" + answers, error))
        << error;
    NetworkManager::GetInstance()->SetGameServerSource([h = server.host(), p = server.port()] {
      return GameServerChoice{h, p, false};
    });
    UseBuiltInContent();
    ASSERT_TRUE(LoadPersistentScene());
    engine::Runtime::Get().StepSeconds(1.1);
    ASSERT_TRUE(StepUntilAnswered());
  }

  testpeers::ScriptedGameServer server;
};

}  // namespace testenv
