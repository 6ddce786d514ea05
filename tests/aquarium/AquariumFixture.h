#pragma once
// The client wired up to the aquarium (subsystems 1 to 11), the persistent scene loaded from the
// shipped content, a selected character "c1", and the aquarium scene opened on a stepped clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "aquarium/AquaEnums.h"
#include "aquarium/scene/AquariumManager.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"
#include "support/SceneSteps.h"

namespace aquatest {

using nlohmann::json;

inline constexpr const char* kTanks =
    "AquariumList/Camera/Anchor/popup/Anchor - Center/Window Root/Scroll View/AquariumGrid";
inline constexpr const char* kFishRows = "fish_list/Camera/Anchor - Center/Window Root/Scroll View/FishGrid";
inline constexpr const char* kPictures = "fish_list/Camera/Anchor - Center";
inline constexpr const char* kHavest = "UI Root (2D)/Camera/Anchor/havest";

class AquariumTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(11);
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
    analyzer =
        engine::GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
    ASSERT_NE(analyzer, nullptr);
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }

  /// Loads the aquarium in place of the title, stepping until its first frame has run.
  bool Open() {
    so().m_SendPacketList.clear();
    return testenv::LoadSceneAndStart("Scene_Aquarium") && AquariumManager::Find();
  }
  static AquariumManager& Manager() { return *AquariumManager::Find(); }
  static engine::GameObject* At(const std::string& path) { return testenv::At(path); }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  static std::string Tank(const std::string& seq, const std::string& child) {
    return std::string(kTanks) + "/" + seq + (child.empty() ? "" : "/" + child);
  }
  /// The request ids sent since the list was last cleared.
  static std::vector<std::string> SentIds() {
    std::vector<std::string> ids;
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    return ids;
  }
  static std::vector<json> Sent() {
    std::vector<json> sent;
    for (const PacketData& p : so().m_SendPacketList) sent.push_back(json::parse(p.m_PackData));
    return sent;
  }
  /// The names of the rows under `grid`, in order.
  static std::vector<std::string> Rows(const std::string& grid) {
    std::vector<std::string> names;
    if (engine::GameObject* g = At(grid)) {
      for (engine::GameObject* row : g->children()) {
        if (!row->destroyed()) names.push_back(row->name());
      }
    }
    return names;
  }

  /// One tank of an "aquarium_list_ok".
  static json TankOf(const std::string& seq, const std::string& base = "N", const std::string& gold = "120",
                     const std::string& max = "150", const std::string& perSec = "10",
                     const std::string& id = "aqua_001") {
    return {{"aquarium_id", id},           {"max_fish_cnt", "10"}, {"max_gold", max},
            {"aquarium_seq", seq},         {"curr_fish_cnt", "2"}, {"curr_gold", gold},
            {"gold_per_sec", perSec},      {"base_yn", base},      {"sell_cost", "500"},
            {"aquarium_nm", "aqua_001_nm"}};
  }
  /// One fish of an "aquarium_fish_list_ok".
  static json FishOf(const std::string& seq, const std::string& id = "1001",
                     const std::string& height = "30") {
    return {
        {"fishing_seq", seq},    {"fish_id", id},          {"weight", "1.2"},      {"clear_dt", "2026-01-01"},
        {"base_cost", "10"},     {"rarity", "2"},          {"sell_cost", "40"},    {"height", height},
        {"ex_cost", "0"},        {"grade", "3"},           {"max_clone_qty", "0"}, {"curr_clone_qty", "0"},
        {"gold_per_hour", "36"}, {"k_name", "unknown_key"}};
  }
  void AnswerTanks(const std::vector<json>& tanks) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "aquarium_list_ok", {{"aquarium_list", tanks}}));
  }
  void AnswerFish(const std::string& seq, const std::vector<json>& fish, const std::string& id = "aqua_001") {
    json tank = TankOf(seq, "Y", "120", "150", "10", id);
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "aquarium_fish_list_ok",
                                        {{"aquarium_info", tank}, {"fish_list", fish}}));
  }
  /// Clicks the handler `kind` on the object at `path`, past the click debounce.
  static void Click(const std::string& path, const char* kind) { testenv::ClickHandler(path, kind); }
  /// Steps until the loader has placed the models of the last fish list (bounded).
  void LoadModels() {
    for (int i = 0; i < 200 && (so().AquaFishLoading || so().g_IsAquarium); ++i) Step();
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

}  // namespace aquatest
