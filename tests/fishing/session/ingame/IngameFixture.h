#pragma once
// The shipped fishing scene with its controller: the client up to the fishing session, fakes of
// the fight and of the quests, the shipped persistent scene (request-side state, asset loader, the
// sample settings, the loop sounds); one map of two stages whose grounds exist. Requests are read
// from the pending list, with the screen that asked.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/assets/AssetLoad.h"
#include "character/basic/CharacterInfoEx.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/language/LocalHelper.h"
#include "core/records/cTimeStageInfo.h"
#include "core/resources/ResourceFixture.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/tables/SettingTable.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlRecords.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/state/CheckFishingState.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "support/LoopSounds.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"
#include "support/fakes/FakeFight.h"
#include "support/fakes/FakeProgress.h"

namespace ingametest {

using engine::GameObject;

inline constexpr int kMap = 7;

class IngameTest : public testenv::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    RegisterBuiltinFolders();
    LocalHelper::Init(LOCAL_LANGUAGE::EN);
    SharedObject2::GetInstance()->SetResourceScheme(ResourceManagementScheme::RESOURCES);
    InstallClient(6);
    fight = &testenv::InstallFake<testenv::FakeFight>();
    progress = &testenv::InstallFake<testenv::FakeProgress>();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    // Loop sounds with a clip each, so a test sees which ones play.
    engine::DestroyImmediate(SoundScript::Find()->gameObject());
    loops = testenv::MakeLoopSounds();
    engine::DontDestroyOnLoad(loops->gameObject());
    AddMap();
    GameDataObject& data = *GameDataObject::GetInstance();
    data.m_iMapID = kMap;
    data.m_iSelectedStage = 1;
    so().CharacterGender = "M";
    // Signed in past the opening tutorial.
    so().m_IsTutorial = false;
    so().m_StopIngame = false;
  }
  void TearDown() override {
    CCharacterStatusInfo::Total = {};
    ResourceTest::TearDown();
  }

  static SharedObject2& so() { return *SharedObject2::GetInstance(); }

  /// Loads the fishing scene and runs its start; the scene's own requests are then forgotten
  /// unless `keepRequests`.
  Ingame& Open(bool keepRequests = false) {
    auto op = engine::Scenes::LoadSceneAsync("Scene_Ingame");
    for (int i = 0; i < 10 && !op->isDone; ++i) Step();
    EXPECT_TRUE(op->succeeded);
    Step();
    Ingame* ingame = Ingame::Current();
    EXPECT_NE(ingame, nullptr);
    if (!keepRequests) so().m_SendPacketList.clear();
    fight->calls.clear();
    return *ingame;
  }

  /// The pending requests as "req_id@scene" (just "req_id" when none was named).
  static std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList)
      out.push_back(p.m_Scene ? p.m_ReqID + "@" + std::to_string(static_cast<int>(*p.m_Scene)) : p.m_ReqID);
    return out;
  }
  static std::string LastRequestText(const std::string& reqId) {
    std::string text;
    for (const PacketData& p : so().m_SendPacketList)
      if (p.m_ReqID == reqId) text = p.m_PackData;
    return text;
  }

  static float Now() { return static_cast<float>(engine::Time::time()); }
  /// A start time `delay` seconds before now, exact in float, so that start + delay is now.
  static float StartedAgo(float delay) {
    const float now = Now();
    float start = now - delay;
    while (start + delay > now) start = std::nextafter(start, -std::numeric_limits<float>::infinity());
    while (start + delay < now) start = std::nextafter(start, std::numeric_limits<float>::infinity());
    EXPECT_EQ(start + delay, now) << "no exact start for a delay of " << delay;
    return start;
  }

  static bool Shown(const std::string& path) {
    GameObject* o = testenv::At(path);
    return o && o->activeInHierarchy();
  }
  /// The object at `path` whose root may be hidden (a root the scene's start hid).
  static GameObject* AnyAt(const std::string& path) {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (GameObject* root : engine::Runtime::Get().roots())
      if (root && root->name() == first)
        return slash == std::string::npos ? root : root->Child(path.substr(slash + 1));
    return nullptr;
  }

  testenv::FakeFight* fight = nullptr;
  testenv::FakeProgress* progress = nullptr;
  SoundScript* loops = nullptr;

 private:
  void AddMap() {
    auto map = std::make_shared<cMapInfo>();
    map->m_iIndex = kMap;
    for (int n = 1; n <= 2; ++n) {
      auto stage = std::make_shared<cTimeStageInfo>();
      stage->m_iIndex = n;
      stage->m_sGroundName = "Point light";  // an object of the scene stands for the ground
      stage->m_stWater = "water_1";
      map->m_TimeStageInfo[static_cast<size_t>(n - 1)] = stage;
    }
    XmlDatabase::GetInstance()->m_XmlStageList.push_back(map);
  }
};

}  // namespace ingametest
