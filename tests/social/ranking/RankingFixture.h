/*
 * Prepares a client on a stepped clock for the ranking tests and gives them one way to act on it
 * and read it back. SetUp loads the persistent scene, then a test opens a scene with Open or
 * OpenEventAquarium. From there Click runs a button's handler and Answer feeds a server response
 * to the packet analyzer. Both empty the shared send queue before the handler runs, so Sent and
 * SentIds report what that last step queued. The path constants name objects in the loaded scenes,
 * and the lookup helpers read labels, sprites and rows through them.
 */
#pragma once
// The client wired up to the ranking scene (subsystems 1 to 12), the persistent scene loaded from
// the shipped content, a selected character "c1" whose basic values name "Tide" at level 12, and
// the ranking scene (or the event aquarium) opened on a stepped clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/basic/CharacterInfoEx.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/ButtonManager.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "social/ranking/scene/RankingDataInfo.h"
#include "social/ranking/scene/RankingManager.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

namespace rankingtest {

using nlohmann::json;

inline const std::string kTermGrid = "UI/Camera/Anchor/Panel_Term/Scroll View/RankingGrid";
inline const std::string kRewardGrid = "UI/Camera/Anchor/Panel_Term/Reward View/RewardGrid";
inline const std::string kMyRow = "UI/Camera/Anchor/UIPanel (Window)/Rank_My";
// Must stay above the two grid paths built from it, since they are initialized in the order
// written.
inline const std::string kStage = "UI/Camera/Anchor/StageParent";
inline const std::string kRecordGrid = kStage + "/Rank/Window Root/UIPanel (Clipped View)/RankGrid";
inline const std::string kFishGrid = kStage + "/fishList/Window Root/UIPanel (Clipped View)/FishGrid";
// This prefix and kTabs end in a slash, so a child's name is appended directly.
inline const std::string kRecord = "UI/Camera/Anchor/Panel_Record/";
inline const std::string kTabs = "UI/Camera/Anchor/Panel_tab/";
// The previous term's button and popup.
inline const std::string kBeforButton =
    "UI Root (2D)/Camera/Anchor/Rank/Window Root_Reward/UIPanel (Window)/Panel_btn/Panel_btnbeforrank";
inline const std::string kBeforPopup = "UI Root (2D)/Camera/Anchor/Panel_BeforRank";
inline const std::string kBeforGrid = kBeforPopup + "/Scroll View/Grid";
inline const std::string kBeforMine = kBeforPopup + "/Rank_MyBefor";
// The event aquarium's ranking button and popup.
inline const std::string kEventButton = "UI Root (Event)/Camera/Anchor/Button_Ranking";
inline const std::string kEventPopup = "EventPopuo_Rank/Camera";
inline const std::string kEventRank = kEventPopup + "/Anchor/Rank";
inline const std::string kEventGrid = kEventRank + "/Window Root_User/Scroll View/Grid";
inline const std::string kEventMine = kEventRank + "/Rank_My";
inline const std::string kEventWindow = kEventRank + "/Window Root_Reward/UIPanel (Window)";
inline const std::string kEventPrizes = kEventWindow + "/Scroll View/Grid";

class RankingTest : public testenv::ClientTest {
 protected:
  // The scene has to be loaded before the character and the analyzer are looked up in it. A fatal
  // failure here makes GoogleTest skip the test body.
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(12);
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
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }

  bool Open() {
    so().m_SendPacketList.clear();
    return testenv::LoadSceneAndStart("Scene_Ranking");
  }
  /// The aquarium opened straight into its event mode.
  bool OpenEventAquarium() {
    // Set before the load so that the scene already finds the flag when it starts.
    so().IsMissionAqua = true;
    so().m_SendPacketList.clear();
    return testenv::LoadSceneAndStart("Scene_Aquarium");
  }
  static RankingManager& Manager() { return *RankingManager::Find(); }
  static RankingDataInfo& Records() { return *RankingDataInfo::Find(); }
  static engine::GameObject* At(const std::string& path) { return testenv::At(path); }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  static std::string Sprite(const std::string& path) {
    // A missing object or component yields a marker text, so a comparison fails readably instead
    // of dereferencing null.
    engine::GameObject* obj = At(path);
    auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName : "<no sprite>";
  }

  // Uses ordered_json because some tests compare the order of the keys in a request, which plain
  // json would sort.
  static std::vector<nlohmann::ordered_json> Sent() {
    std::vector<nlohmann::ordered_json> sent;
    for (const PacketData& p : so().m_SendPacketList)
      sent.push_back(nlohmann::ordered_json::parse(p.m_PackData));
    return sent;
  }
  static std::vector<std::string> SentIds() {
    std::vector<std::string> ids;
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    return ids;
  }
  /// The names of the live rows under `grid`, in order.
  static std::vector<std::string> Rows(const std::string& grid) {
    // A missing grid gives the same empty list as a grid without rows.
    std::vector<std::string> names;
    if (engine::GameObject* g = At(grid)) {
      for (engine::GameObject* row : g->children()) {
        if (!row->destroyed()) names.push_back(row->name());
      }
    }
    return names;
  }
  /// The `index`-th live row under `grid`.
  static engine::GameObject* RowAt(const std::string& grid, std::size_t index) {
    // The counter moves on live rows alone: for children dead, a, b and index 1, dead is passed
    // over, a raises it to 1 and b is returned. The grid must exist; an index past the end gives
    // nullptr.
    std::size_t live = 0;
    for (engine::GameObject* row : At(grid)->children()) {
      if (!row->destroyed() && live++ == index) return row;
    }
    return nullptr;
  }

  void Answer(const std::string& resId, const json& body, eScene scene = eScene::SCENE_RANKING_INFO) {
    // Cleared here so that a later look at the queue shows what the response handler itself sent.
    so().m_SendPacketList.clear();
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, body, scene));
  }
  /// Clicks the handler `kind` on `obj`, past the click debounce.
  static void Click(engine::GameObject* obj, const char* kind) {
    engine::Runtime::Get().StepSeconds(1);
    ASSERT_NE(obj, nullptr);
    // The cast lets one helper click different handler classes, and gives null both for a missing
    // component and for one that is no ButtonManager.
    auto* handler = dynamic_cast<ButtonManager*>(obj->GetComponentByName(kind));
    ASSERT_NE(handler, nullptr) << obj->name() << " " << kind;
    // Cleared after the clock step, so requests sent during that second are not taken for the
    // click's.
    so().m_SendPacketList.clear();
    handler->OnClick();
  }
  static void Click(const std::string& path, const char* kind) { Click(At(path), kind); }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

}  // namespace rankingtest
