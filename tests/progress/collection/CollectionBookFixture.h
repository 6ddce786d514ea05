/*
 * Gives the collection book's tests a started client and short ways to drive it. SetUp opens the
 * book and leaves two things for the tests: the analyzer that Answer feeds with server rows, and
 * the requests the opening sent. Outgoing requests are read from the shared send queue, and the
 * Take helpers empty it as they read, so a check sees what was sent since the last take. Screen
 * state is read back by object path, and the helpers step the runtime's clock themselves where a
 * click or a model load needs time to pass.
 */
#pragma once
// The whole client, the persistent scene from the shipped content, a character "c1" at level 1
// and the collection book opened on a stepped clock, its opening request taken.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "character/basic/CharacterInfoEx.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/ButtonManager.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Models.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

namespace collectiontest {

using nlohmann::json;

// The later paths are built from earlier ones, so the order of these definitions counts: a string
// used above its own definition would be read before it is constructed.
inline const std::string kAnchor = "BackGround/Camera/IndexAnchor";
inline const std::string kList = kAnchor + "/main_list";
inline const std::string kListGrid = kList + "/Scroll View/UIGrid";
inline const std::string kNext = kList + "/PanelInfo/PanelNext";
inline const std::string kFishList = kAnchor + "/PopupFishlist";
inline const std::string kFishGrid = kFishList + "/Window Root/UIPanel (Clipped View)/UIGrid";
inline const std::string kCover = kFishList + "/Window Root/UIPanel (Window)/Front_Fake_Fish";
inline const std::string kInfo = kAnchor + "/PopupFishInfo";
inline const std::string kCube = kInfo + "/PanelFishImage/Cube";
inline const std::string kHome = kAnchor + "/Panel_back/Panel_topright_btn/btn3";

class CollectionBookTest : public testenv::ClientTest {
 protected:
  // The player id and the character's values are set before the scene loads, because the opening
  // request carries "c1" and the header shows these values. A failed ASSERT here ends SetUp, and
  // gtest then skips the test body.
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
    if (CharacterInfoEx* character = CharacterInfoEx::Find()) {
      character->lvl = "1";
      character->char_id = "c1";
      character->exp = "100";
      character->gold = "1,000";
      character->cash = "30";
    }
    analyzer =
        engine::GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
    ASSERT_NE(analyzer, nullptr);
    // Drops whatever was queued before the book loads, so `opening` holds the book's own requests.
    so().m_SendPacketList.clear();
    ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_indexbook"));
    opening = TakeSentTexts();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static engine::GameObject* At(const std::string& path) { return testenv::At(path); }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  static bool Shown(const std::string& path) {
    // Asks whether the object is active together with its parents, while ShownSelf looks at its
    // own flag. A path that finds nothing counts as not shown.
    engine::GameObject* o = At(path);
    return o && o->activeInHierarchy();
  }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  static std::string SpriteOf(const std::string& path) {
    engine::GameObject* obj = At(path);
    auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    // The marker keeps a missing object or component apart from a sprite whose name is empty,
    // which one record case expects.
    return sprite ? sprite->spriteName : "<no sprite>";
  }
  static std::vector<std::string> TakeSentTexts() {
    std::vector<std::string> texts;
    for (const PacketData& p : so().m_SendPacketList) texts.push_back(p.m_PackData);
    so().m_SendPacketList.clear();
    return texts;
  }
  static std::vector<std::string> TakeSentIds() {
    std::vector<std::string> ids;
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    so().m_SendPacketList.clear();
    return ids;
  }
  // A missing path gives the same empty list as an object without children.
  static std::vector<std::string> Children(const std::string& path) {
    std::vector<std::string> names;
    if (engine::GameObject* g = At(path))
      for (engine::GameObject* c : g->children()) names.push_back(c->name());
    return names;
  }
  void Answer(const std::string& resId, json body = json::object(),
              std::optional<eScene> scene = std::nullopt) {
    // A failed ASSERT leaves this helper, not the test that called it, so the test's later checks
    // still run.
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, std::move(body), scene));
  }
  /// Clicks the handler `kind` on the object at `path`, past the click debounce.
  static void Click(const std::string& path, const char* kind) {
    engine::Runtime::Get().StepSeconds(1);
    engine::GameObject* obj = At(path);
    ASSERT_NE(obj, nullptr) << path;
    auto* handler = dynamic_cast<ButtonManager*>(obj->GetComponentByName(kind));
    ASSERT_NE(handler, nullptr) << path << " " << kind;
    handler->OnClick();
  }
  /// A "collection_list" row.
  static json Collection(const std::string& id, const std::string& now, const std::string& max,
                         const std::string& reward = "N", const std::string& qty = "10") {
    // The numbers are strings, as the list compares and shows them as written. The name and
    // description are language keys: "col_000_nm" appears on screen as "Harbor Shallows".
    return {{"collection_id", id},          {"collection_nm", id + "_nm"}, {"desc", id + "_desc"},
            {"curr_collect", now},          {"max_collect", max},          {"enable_reward", reward},
            {"reward_exp", "50"},           {"reward_gold", "300"},        {"reward_cash", "5"},
            {"reward_item_id", "bait_004"}, {"reward_item_qty", qty},      {"reward_grade", "2"},
            {"reward_ctg", "supply"}};
  }
  void AnswerList(const std::vector<json>& rows) {
    Answer("collection_list_ok", {{"collection_list", rows}});
  }
  /// A "collection_status" entry.
  static json Fish(const std::string& id, const std::string& collected) {
    return {{"fish_id", id}, {"collected", collected}};
  }
  /// The book's fish list for `fish`, its models loaded to the end and the cover gone.
  void OpenFishList(const std::string& collection, const std::vector<json>& fish) {
    // The status body carries no collection id, so the open collection has to be set beforehand.
    so().g_CollectionID = collection;
    Answer("collection_status_ok", {{"collection_status", fish}}, eScene::SCENE_INDEX_BOOK);
    // The wait grows with the list: one fish gets 10 frames, three get 22.
    engine::Runtime::Get().StepFrames(6 * static_cast<int>(fish.size()) + 4);
    engine::Runtime::Get().StepSeconds(1.2);
  }
  // The renderer sits on a child that has the model's own name. Only exact opaque black counts,
  // and a missing model, child, renderer or material gives false.
  static bool Black(engine::GameObject* model) {
    if (!model) return false;
    engine::GameObject* body = model->FindChild(model->name());
    auto* renderer = body ? body->GetComponent<engine::Renderer>() : nullptr;
    return renderer && renderer->material() && renderer->material()->color == engine::Color{0, 0, 0, 1};
  }
  // Takes the holder's first child, or null when the holder is missing or empty.
  static engine::GameObject* ModelIn(const std::string& holder) {
    engine::GameObject* h = At(holder);
    return h && h->childCount() > 0 ? h->GetChild(0) : nullptr;
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
  std::vector<std::string> opening;
};

}  // namespace collectiontest
