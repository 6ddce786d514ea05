#include <gtest/gtest.h>

#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "support/ClientTest.h"

namespace {

using ClientScene = testenv::ClientTest;

// As the client binary starts: the root installs everything, then the persistent scene loads
// with the real assets and the dispatcher runs on it every frame.
TEST_F(ClientScene, PersistentSceneLoadsAndTheDispatcherStepsWithIt) {
  engine::LogCapture log;
  InstallClient();
  auto op = engine::Scenes::LoadSceneAsync("SceneManager");
  for (int i = 0; i < 10 && !op->isDone; ++i) Step();
  ASSERT_TRUE(op->succeeded);
  EXPECT_EQ(log.Count("unknown component type"), 0);

  engine::GameObject* holder = engine::GameObject::Find("SceneManager/PacketAnalyzer");
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(holder->GetComponent<PacketAnalyzer_fishing>(), nullptr);

  // A pending request: the dispatcher's frames count the wait and take down the indicator.
  SharedObject2* so = SharedObject2::GetInstance();
  so->m_SendPacketList.push_back(PacketData{"login", "{}", true});
  for (int i = 0; i < 4; ++i) engine::Runtime::Get().Step(0.25f);
  EXPECT_FLOAT_EQ(so->m_PacketWaitTime, 1.0f);
  EXPECT_FALSE(so->m_ShowIndicator);
}

}  // namespace
