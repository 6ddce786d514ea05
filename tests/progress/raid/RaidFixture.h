#pragma once
// The whole client on the main menu's scene: the persistent scene from the shipped content, a
// selected character "c1" at level 12, the main menu opened on a stepped clock and its own
// requests forgotten. Answers go to the handlers their rows name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/basic/CharacterInfoEx.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "progress/raid/ClickRaidFishListBtn.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"
#include "support/SceneSteps.h"

namespace raidtest {

using nlohmann::json;

inline const std::string kRaidButton = "UI/Camera/Anchor/Panel_mainbutton/ButtonSuperRaid";
inline const std::string kWindow = "UI/Camera/Anchor/Window Root_Request";
inline const std::string kFake = kWindow + "/UIPanel (Window)/Front_Fake_List";
inline const std::string kGrid = kWindow + "/UIPanel (Clipped View)/UIGrid";
inline const std::string kRecordWindow = "UI/Camera/Anchor/Window Root_Fish";

/// One raid of a list answer; the fields the tests do not name keep these values.
inline json Raid(const std::string& seq, const std::string& remainHp = "3200",
                 const std::string& remainSec = "600", const std::string& grade = "4",
                 const std::string& fishId = "1003") {
  return {{"super_raid_seq", seq}, {"owner_id", "Mika"}, {"fish_id", fishId},       {"max_hp", "5000"},
          {"remain_hp", remainHp}, {"height", "88.5"},   {"weight", "7.5"},         {"grade", grade},
          {"rarity", "2"},         {"factor", "1.0"},    {"remain_sec", remainSec}, {"enable_reward_yn", "N"},
          {"region_id", "1"},      {"stage_id", "2"},    {"time_limit", "8"},       {"max_sec", "7200"},
          {"fish_class", "4"}};
}

class RaidTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
    CharacterInfoEx* me = CharacterInfoEx::Find();
    ASSERT_NE(me, nullptr);
    me->char_id = "Tide";
    me->lvl = "12";
    analyzer =
        engine::GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
    ASSERT_NE(analyzer, nullptr);
    ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_main"));
    // The main-scene information shows the button; its handler wakes then.
    At(kRaidButton)->SetActive(true);
    so().m_SendPacketList.clear();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static engine::GameObject* At(const std::string& path) { return testenv::At(path); }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  static std::string Sprite(const std::string& path) {
    engine::GameObject* obj = At(path);
    auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName : "<no sprite>";
  }
  static ClickRaidFishListBtn& Raids() { return *At(kRaidButton)->GetComponent<ClickRaidFishListBtn>(); }

  static std::vector<std::string> SentTexts() {
    std::vector<std::string> sent;
    for (const PacketData& p : so().m_SendPacketList) sent.push_back(p.m_PackData);
    return sent;
  }
  static std::vector<std::string> SentIds() {
    std::vector<std::string> ids;
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    return ids;
  }
  static std::string SentText(const std::string& reqId) {
    for (const PacketData& p : so().m_SendPacketList)
      if (p.m_ReqID == reqId) return p.m_PackData;
    return "";
  }
  /// The names of the live rows under `grid`, in order.
  static std::vector<std::string> Rows(const std::string& grid) {
    std::vector<std::string> names;
    if (engine::GameObject* g = At(grid)) {
      for (engine::GameObject* row : g->children()) {
        if (!row->destroyed()) names.push_back(row->name());
      }
    }
    return names;
  }

  void Answer(const std::string& resId, const json& body) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, body));
  }
  void List(const std::vector<json>& raids) { Answer("super_raid_list_ok", {{"super_raid_list", raids}}); }
  /// Steps one frame at a time until the list's placeholder is gone (at most `frames`).
  static void BuildList(int frames = 20) {
    for (int i = 0; i < frames && ShownSelf(kFake); ++i) Step();
    Step();
  }
  static void Step(float dt = 1.0f / 60) { engine::Runtime::Get().Step(dt); }
  /// Clicks the handler `kind` on `obj`, past the click debounce.
  static void Click(const std::string& path, const char* kind) { testenv::ClickHandler(path, kind); }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

}  // namespace raidtest
