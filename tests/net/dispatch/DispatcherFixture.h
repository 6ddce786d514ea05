#pragma once
// The persistent scene loaded from the real assets, with English texts, the client's state back
// at its start, and helpers to feed it answers.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/InstallApp.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/transport/NetworkManager.h"
#include "platform/Threads.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "support/fakes/FakeApp.h"
#include "support/fakes/FakeCharacter.h"
#include "support/fakes/FakeFishingSession.h"
#include "support/fakes/FakeSocial.h"

namespace nettest {

class DispatcherTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(3);
    app = &testenv::InstallFake<testenv::FakeApp>();
    character = &testenv::InstallFake<testenv::FakeCharacter>();
    fishing = &testenv::InstallFake<testenv::FakeFishingSession>();
    social = &testenv::InstallFake<testenv::FakeSocial>();
    // The persistent scene carries the scene manager's components; the app's interfaces stay the fake.
    RegisterAppComponents();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    // The numbered texts the popups use, whatever the sample table holds at those numbers.
    for (const char* n : {"24", "25", "26", "61", "83", "90", "91", "99", "136"}) {
      CConvertKorean::KoreaHashTable[n] = std::string("text ") + n;
    }
    analyzer =
        engine::GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
    ASSERT_NE(analyzer, nullptr);
  }
  /// Queues `texts` as received and runs one frame.
  void Receive(const std::vector<std::string>& texts) {
    for (const auto& t : texts) NetworkManager::GetInstance()->m_PacketList->Add(t);
    Step();
  }
  static void Pending(std::initializer_list<const char*> ids) {
    for (const char* id : ids)
      SharedObject2::GetInstance()->m_SendPacketList.push_back(PacketData{id, "{}", true});
  }
  static std::vector<std::string> PendingIds() {
    std::vector<std::string> ids;
    for (const auto& p : SharedObject2::GetInstance()->m_SendPacketList) ids.push_back(p.m_ReqID);
    return ids;
  }
  /// Steps frames (and lets the network and HTTPS threads run) until `done` holds.
  bool StepUntil(const std::function<bool()>& done, float dt = 0,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      engine::Runtime::Get().Step(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  /// Makes the objects of `path` that do not exist yet, each with a label at the end; returns the last.
  static engine::GameObject* Make(const std::string& path, bool active = true) {
    engine::GameObject* at = nullptr;
    size_t start = 0;
    for (;;) {
      const size_t slash = path.find('/', start);
      const std::string name =
          path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      engine::GameObject* next = at ? at->FindChild(name) : engine::GameObject::Find(name);
      if (!next) next = engine::GameObject::Create(name, at);
      at = next;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    if (!at->GetComponent<engine::UILabel>()) at->AddComponent<engine::UILabel>();
    at->SetActive(active);
    return at;
  }
  static engine::GameObject* Obj(const std::string& path) {
    const auto slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->Child(path.substr(slash + 1));
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* o = Obj(path);
    return o && o->activeInHierarchy();
  }
  static std::string Label(const std::string& path) {
    engine::GameObject* o = Obj(path);
    auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text : "<no label>";
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
  testenv::FakeApp* app = nullptr;
  testenv::FakeCharacter* character = nullptr;
  testenv::FakeFishingSession* fishing = nullptr;
  testenv::FakeSocial* social = nullptr;
};

}  // namespace nettest
