#pragma once
// The my-info screen with the item upgrades installed as the client installs them, the growth
// answers built from a few stats, and readers of the owned item's growth popup.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "character/stats/CCharacterStatusInfo.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/UIControls.h"
#include "support/HandlerCall.h"
#include "upgrade/UpgradeMyInfoFixture.h"

namespace growthtest {

using nlohmann::json;

inline const std::string kMyInfoPopup = "UI/Camera/Panel_UpgradeCloth/";
inline const std::string kMyInfoButton = "UI/Camera/PanelpopupEq/Button_upcloth";
inline const std::string kIngamePopup = "UI Root (2D)/Camera_ui/Anchor_Right/Panel_UpgradeCloth/";
inline const std::string kIngameButton = "UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq/Button_upcloth";
inline const std::string kStatRows = "Window Root1/UIPanel (Clipped View)/UIGrid/STAT/";

/// A growth block at level `growth` whose attack and gold bonus are `attack` and `gold`.
inline json Block(const std::string& growth, const std::string& attack, const std::string& gold = "0") {
  return {{"growth", growth},    {"next_growth", growth}, {"max_growth", "30"}, {"next_exp", "0"},
          {"ability", ""},       {"attack", attack},      {"reel_speed", "0"},  {"tension_recovery", "0"},
          {"time_enhance", "0"}, {"critical", "0"},       {"gold_inc", gold},   {"exp_inc", "0"},
          {"fish_move_jam", "0"}};
}

/// "myitem_growth_info_ok" for the item `itemId` at level `growth` with `exp` of `nextExp`, the
/// next level 11 and the highest 30.
inline json OwnedAnswer(const std::string& itemId, const std::string& growth, const std::string& exp,
                        const std::string& nextExp) {
  json current = Block(growth, "5");
  current["item_id"] = itemId;
  current["exp"] = exp;
  current["next_exp"] = nextExp;
  return {{"curr_growth", current},
          {"next_growth", Block("11", "7", "2")},
          {"max_growth", Block("30", "40", "9")}};
}

/// The names of the two stats the blocks carry, as the stat rows write them.
inline void NameTheStats() {
  CConvertKorean::KoreaHashTable["0"] = "Atk";
  CConvertKorean::KoreaHashTable["5"] = "Gold";
}

/// The texts of the shown stat rows under `rows` that have one, "|"-joined.
inline std::string ShownRows(const std::string& rows) {
  std::string out;
  for (int i = 0; i < 10; ++i) {
    const std::string path = rows + "LabelStat" + std::to_string(i);
    if (!testenv::ShownSelf(path) || testenv::LabelText(path).empty()) continue;
    out += (out.empty() ? "" : "|") + testenv::LabelText(path);
  }
  return out;
}

inline float BarOf(const std::string& path) {
  engine::GameObject* bar = testenv::At(path);
  auto* progress = bar ? bar->GetComponent<engine::UIProgressBar>() : nullptr;
  return progress ? progress->value() : -1.0f;
}

class MyInfoGrowth : public upgradetest::UpgradeMyInfoTest {
 protected:
  void SetUp() override {
    UpgradeMyInfoTest::SetUp();
    if (HasFatalFailure()) return;
    NameTheStats();
  }
  static std::string Popup(const std::string& part) { return kMyInfoPopup + part; }
};

}  // namespace growthtest
