#pragma once
// The client wired up to the my-info screen (subsystems 1 to 5 and 8), the persistent scene
// loaded from the shipped content, a selected character "c1", and the tutorial tips of a
// recording fake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/ButtonManager.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"
#include "support/fakes/FakeProgress.h"

namespace invtest {

class MyInfoTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(8);
    progress = &testenv::InstallFake<testenv::FakeProgress>();
    progress->showTutorial = [this](const std::string& id, engine::GameObject& label) {
      tips.push_back(id);
      SharedObject2::GetInstance()->m_TutorialIndex = id;
      if (auto* l = label.GetComponent<engine::UILabel>()) l->text = "tip " + id;
    };
    testenv::UseBuiltInContent();  // the shipped tables: "Loading_Time" is 1.5 s
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }

  /// Loads the my-info scene in place of the title, stepping until its first frame has run.
  bool Open() { return testenv::LoadSceneAndStart("Scene_Myinfo_RE") && cMyRoomPanel::Find(); }
  static cMyRoomPanel& Panel() { return *cMyRoomPanel::Find(); }
  static engine::GameObject* At(const std::string& path) { return testenv::At(path); }
  /// Clicks `handler` once `after` seconds have passed (by default its debounce); the requests the
  /// click sent.
  static std::vector<std::string> ClickSending(ButtonManager& handler, double after = 0.6) {
    engine::Runtime::Get().StepSeconds(after);
    so().m_SendPacketList.clear();
    handler.OnClick();
    std::vector<std::string> sent;
    for (const PacketData& p : so().m_SendPacketList) sent.push_back(p.m_PackData);
    return sent;
  }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  static std::string Sprite(const std::string& path) {
    engine::GameObject* o = At(path);
    auto* sprite = o ? o->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName : "<no sprite>";
  }

  testenv::FakeProgress* progress = nullptr;
  std::vector<std::string> tips;
};

}  // namespace invtest
