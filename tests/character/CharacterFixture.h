#pragma once
// The client wired through the composition root up to the character layer, with the persistent
// scene loaded, a selected character "c1" and the character state back at its start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/InstallCharacter.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "main/ClientRoot.h"
#include "net/NetworkManager.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"
#include "support/EngineTest.h"

namespace chartest {

class CharacterTest : public testenv::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetState();
    InstallClient(5);
    auto op = engine::Scenes::LoadSceneAsync("SceneManager");
    for (int i = 0; i < 10 && !op->isDone; ++i) Step();
    ASSERT_TRUE(op->succeeded);
    Step();
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
  }
  void TearDown() override {
    engine::Runtime::Reset();
    ResetState();
    EngineTest::TearDown();
  }
  static void ResetState() {
    UninstallClient();
    ResetCharacterState();
    CConvertKorean::KoreaHashTable.clear();
    NetworkManager::GetInstance()->m_SocketList.clear();
    NetworkManager::GetInstance()->m_PacketList->Clear();
    SharedObject2* so = SharedObject2::GetInstance();
    so->m_SendPacketList.clear();
    so->SendScene = eScene::SCENE_DEFAULT;
    so->g_ItemTutorial = false;
    so->g_ExpBonus = false;
    so->g_GoldBonus = false;
  }

  static std::vector<std::string> Sent() {
    std::vector<std::string> texts;
    for (const auto& p : SharedObject2::GetInstance()->m_SendPacketList) texts.push_back(p.m_PackData);
    return texts;
  }
  /// Queues `text` as received and runs one frame, so the dispatcher hands it on.
  void Receive(const std::string& text) {
    NetworkManager::GetInstance()->m_PacketList->Add(text);
    Step();
  }
  /// A copy of the status panel template under a new root, shown.
  static engine::GameObject* StatusPanel() {
    engine::Template t = engine::LoadTemplate("2D/Prefebs/Panel_info");
    return t ? engine::Instantiate(t, nullptr, std::string("Panel_info")) : nullptr;
  }
  static std::string Label(engine::GameObject* root, const std::string& path) {
    engine::GameObject* o = root ? root->Child(path) : nullptr;
    auto* l = o ? o->GetComponent<engine::UILabel>() : nullptr;
    return l ? l->text : "<no label>";
  }
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* o = root ? root->Child(path) : nullptr;
    return o && o->activeSelf();
  }
};

}  // namespace chartest
