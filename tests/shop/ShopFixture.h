#pragma once
// The client wired up to the shop (subsystems 1 to 8 and 10), the persistent scene loaded from the
// shipped content and a selected character "c1" of level 5.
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
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"
#include "shop/scene/CMyShopManager.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

namespace shoptest {

inline constexpr const char* kGrid = "UI/Camera/Anchor - Center/Window Root/UIPanel (Clipped View)/UIGrid";

class ShopTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(10);
    testenv::UseBuiltInContent();  // the shipped tables: "Loading_Time" is 1.5 s
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
    if (CharacterInfoEx* character = CharacterInfoEx::Find()) character->lvl = "5";
    analyzer =
        engine::GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
    ASSERT_NE(analyzer, nullptr);
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }

  /// Loads the shop in place of the title, stepping until its first frame has run.
  bool Open() {
    so().m_SendPacketList.clear();
    return testenv::LoadSceneAndStart("Scene_shop_RE") && CMyShopManager::Find();
  }
  static CMyShopManager& Shop() { return *CMyShopManager::Find(); }
  static engine::GameObject* At(const std::string& path) { return testenv::At(path); }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  static std::string Sprite(const std::string& path) {
    engine::GameObject* o = At(path);
    auto* sprite = o ? o->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName : "<no sprite>";
  }
  /// The requests sent since the list was last cleared, as JSON.
  static std::vector<nlohmann::json> Sent() {
    std::vector<nlohmann::json> sent;
    for (const PacketData& p : so().m_SendPacketList) sent.push_back(nlohmann::json::parse(p.m_PackData));
    return sent;
  }
  /// The requests sent since the list was last cleared, as sent (members in their order).
  static std::vector<std::string> SentTexts() {
    std::vector<std::string> sent;
    for (const PacketData& p : so().m_SendPacketList) sent.push_back(p.m_PackData);
    return sent;
  }
  /// One product of a "prod_list_ok".
  static nlohmann::json Product(const std::string& id, const std::string& parts, const std::string& level,
                                const std::string& grade, const std::string& currency = "1") {
    return {{"prod_id", id},     {"prod_nm", ""},    {"currency", currency}, {"price", "100"},
            {"desc", ""},        {"req_lvl", level}, {"item_grade", grade},  {"parts", parts},
            {"sale_price", "0"}, {"sale_per", "0"}};
  }
  /// Hands "prod_list_ok" with `products` to its handler as the dispatcher would, asked by no
  /// screen of its own (the scene slot decides).
  void AnswerList(const std::vector<nlohmann::json>& products) {
    nlohmann::json body = {{"category", "Fnd"}};
    body["prod_list"] = nlohmann::json(products);
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_list_ok", body));
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

}  // namespace shoptest
