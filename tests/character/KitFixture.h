#pragma once
// The character layer with the higher screens as recording fakes, and a fishing scene made of
// the templates the kit handlers look into: "Ingame", "Main Camera", the worn-item panel, the
// ground-bait model (the tutorial overlays come with the persistent scene).
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "character/CharacterFixture.h"
#include "core/state/SharedObject2.h"
#include "platform/Scenes.h"
#include "support/fakes/FakeFishingSession.h"
#include "support/fakes/FakeInventory.h"
#include "support/fakes/FakeProgress.h"
#include "support/fakes/FakeShop.h"

namespace chartest {

class KitTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    ResetKitFlags();
    fishing = &testenv::InstallFake<testenv::FakeFishingSession>();
    inventory = &testenv::InstallFake<testenv::FakeInventory>();
    shop = &testenv::InstallFake<testenv::FakeShop>();
    progress = &testenv::InstallFake<testenv::FakeProgress>();
  }
  void TearDown() override {
    ResetKitFlags();
    CharacterTest::TearDown();
  }

  /// The session flags the kit handlers read and write, back at their start values.
  static void ResetKitFlags() {
    SharedObject2* so = SharedObject2::GetInstance();
    so->NetErrorCasting = false;
    so->g_FishingNotAuto = false;
    so->g_CastingFailAniFlage = false;
    so->SetParts = false;
    so->rod_ID = so->hair_ID = so->upper_ID = so->pants_ID = "";
    so->g_IsNibbleFising = false;
    so->g_RaidGoBtn = false;
    so->FirstEnterIngame = false;
    so->IngameBaitChange = false;
    so->currentAuto = false;
    so->SavedBaitID = so->SavedBaitQty = "";
    so->RecvLastBait = so->LastBait = so->LastBaitRelease = false;
    so->g_LastBait = so->g_LastGBait = so->g_LastGBaitFlage = so->g_LastLineFlage = false;
    so->g_LastBaitID = so->g_LastBaitGrade = so->g_LastGBaitID = so->g_LastGBaitGrade = "";
    so->g_LastLineID = so->g_LastLineGrade = "";
    so->g_UseBait = so->g_StageBait = so->g_BasicBaitPopUp = so->g_UseGBait = false;
    so->g_UseBaitID = so->g_UseBaitGrade = so->g_UseGBaitID = so->g_UseGBaitGrade = "";
    so->g_CurrChumID = "";
    so->g_BeforChumID = "NoChum";
    so->g_ChumOnFlage = true;
    so->g_ChumEmptyFlage = false;
    so->SelectItemIcon = so->g_GBaitEffectID = "";
    so->m_LastLineID = so->m_LastBaitID = "";
    so->g_AutoGuide = so->g_AutoGuideStart = so->g_GbaitGuide = so->g_SuperRaidGuide = false;
    so->g_SuperRaidGuideCasting1 = true;
    so->g_CurTutorialIndex = "";
    so->SelectItemCtg = so->SelectItemID = "-1";
    so->selectItemNowCount = so->selectItemMaxCount = so->SelectItemQty = "";
    so->useList.clear();
    so->HashTableUse.clear();
  }

  /// A copy of the template `path` ("2D/Prefebs/...") as a root of the scene.
  static engine::GameObject* FromTemplate(const std::string& path, const std::string& name) {
    engine::Template t = engine::LoadTemplate(path);
    return t ? engine::Instantiate(t, nullptr, name) : nullptr;
  }
  /// The fishing scene's objects the kit handlers look for.
  void BuildFishingScene(bool withMainCamera = true) {
    engine::GameObject::Create("Ingame");
    if (withMainCamera) engine::GameObject::Create("Main Camera");
    FromTemplate("2D/Prefebs/PanelItem", "PanelItem");
    FromTemplate("2D/Prefebs/Gbait", "Gbait");
  }

  /// The 66 members of a worn-equipment block: every part's fields named "<prefix><suffix>"
  /// with the value "<prefix><suffix>" itself, changed by `overrides`.
  static nlohmann::json EquipBlock(const std::vector<std::pair<std::string, std::string>>& overrides = {}) {
    nlohmann::json b = nlohmann::json::object();
    for (const char* p : {"rod_", "bob_", "hair_", "top_", "pants_", "accessory_"}) {
      for (const char* s : {"id", "seq", "dur", "max_dur", "grade", "enchant_lvl", "growth", "max_growth",
                            "grow_or_ench", "synth_lvl", "max_synth"})
        b[std::string(p) + s] = std::string(p) + s;
    }
    for (const auto& [k, v] : overrides) b[k] = v;
    return b;
  }
  static std::string EquipAnswer(const nlohmann::json& block) {
    return nlohmann::json{{"res_id", "equip_info_ok"}, {"category", "Fnd"}, {"equip_info", block}}.dump();
  }

  /// A supply block; every slot empty unless given.
  static nlohmann::json SupplyBlock(const std::vector<std::pair<std::string, std::string>>& values = {}) {
    nlohmann::json b = nlohmann::json::object();
    for (const char* k : {"line_id", "line_grade", "line_qty", "bait_id", "bait_grade", "bait_qty", "chum_id",
                          "chum_grade", "chum_qty"})
      b[k] = "";
    for (const auto& [k, v] : values) b[k] = v;
    return b;
  }
  static std::string SupplyAnswer(const nlohmann::json& block) {
    return nlohmann::json{{"res_id", "supply_info_ok"}, {"category", "Fnd"}, {"supply_info", block}}.dump();
  }

  /// The pending requests as "<req_id>@<scene number>" ("<req_id>" when it named none).
  static std::vector<std::string> Pending() {
    std::vector<std::string> out;
    for (const PacketData& p : SharedObject2::GetInstance()->m_SendPacketList)
      out.push_back(p.m_ReqID + (p.m_Scene ? "@" + std::to_string(static_cast<int>(*p.m_Scene)) : ""));
    return out;
  }
  static void ClearPending() { SharedObject2::GetInstance()->m_SendPacketList.clear(); }

  testenv::FakeFishingSession* fishing = nullptr;
  testenv::FakeInventory* inventory = nullptr;
  testenv::FakeShop* shop = nullptr;
  testenv::FakeProgress* progress = nullptr;
};

}  // namespace chartest
