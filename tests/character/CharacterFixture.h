#pragma once
// The client wired through the composition root up to the character layer, with the persistent
// scene loaded, a selected character "c1" and the character state back at its start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/legacy/MyInfoRecvItemList.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "main/ClientRoot.h"
#include "net/transport/NetworkManager.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"

namespace chartest {

class CharacterTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(5);
    // Wait for the title the scene manager opens, so it cannot replace what a test builds.
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
  }
  static std::vector<std::string> Sent() {
    std::vector<std::string> texts;
    for (const auto& p : SharedObject2::GetInstance()->m_SendPacketList) texts.push_back(p.m_PackData);
    return texts;
  }
  /// Loads `scene` from its file in place of the title.
  bool Open(const char* scene) {
    auto op = engine::Scenes::LoadSceneAsync(scene);
    for (int i = 0; i < 10 && !op->isDone; ++i) Step();
    return op->succeeded;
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
