#pragma once
// The my-info screen with the item upgrades installed, the worn rod's detail open as the enchant
// button finds it, and readers of the requests sent and of the enchant popups.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/UIControls.h"
#include "support/HandlerCall.h"
#include "upgrade/UpgradeMyInfoFixture.h"
#include "upgrade/enchant/EnchantGo.h"

namespace enchanttest {

using nlohmann::json;

inline const std::string kContainer = "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/";
inline const std::string kItem = kContainer + "popup_Enchant_Item/";
inline const std::string kSkill = kContainer + "popup_Enchant/";
inline const std::string kProgress = kContainer + "popup_Enchant_Progress/";
inline const std::string kSuccess = kContainer + "popup_Enchant_success/";
inline const std::string kFail = kContainer + "popup_Enchant_fail/";

/// "myitem_enchant_cost_ok"'s "cost" at level `lvl`, every stat "0" but those in `stats`
/// (key without its "curr_"/"next_" prefix, value now, value after).
inline json Cost(const std::string& lvl, const std::string& next,
                 const std::vector<std::tuple<std::string, std::string, std::string>>& stats) {
  json cost = {{"curr_ench_lvl", lvl},
               {"next_ench_lvl", next},
               {"cost_gold", "1200"},
               {"cost_ench", "2"},
               {"user_ench", "5"}};
  for (const char* s :
       {"attack", "reel_speed", "tension_recovery", "critical", "gold_inc", "exp_inc", "time_enhance"}) {
    cost[std::string("curr_") + s] = "0";
    cost[std::string("next_") + s] = "0";
  }
  for (const auto& [key, now, after] : stats) {
    cost["curr_" + key] = now;
    cost["next_" + key] = after;
  }
  return {{"cost", cost}};
}

class EnchantTest : public upgradetest::UpgradeMyInfoTest {
 protected:
  void SetUp() override {
    UpgradeMyInfoTest::SetUp();
    if (HasFatalFailure()) return;
    for (int i = 0; i < 7; ++i)
      CConvertKorean::KoreaHashTable[std::to_string(122 + i)] = "stat" + std::to_string(i);
    CConvertKorean::KoreaHashTable["90"] = "more gold?";
    CConvertKorean::KoreaHashTable["92"] = "more coupons?";
    CConvertKorean::KoreaHashTable["41"] = "Jerk";
    so().SelectItemSeq = "s7";
    so().SelectMyItemIcon = "rod_tide";
    so().m_SelectMyItemName = "Tide Rod";
    so().g_SlecetMyItemGrade = "2";
    Panel().mSelectedCategory = "0";
  }
  /// The "req_id"s sent since the last call.
  static std::vector<std::string> Sent() {
    std::vector<std::string> ids;
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    so().m_SendPacketList.clear();
    return ids;
  }
  template <class H>
  static H& Handler(const std::string& path) {
    H* h = At(path) ? At(path)->GetComponent<H>() : nullptr;
    EXPECT_NE(h, nullptr) << path;
    return *h;
  }
  static void Click(ButtonManager& b) {
    engine::Runtime::Get().StepSeconds(0.6);
    b.OnClick();
  }
  static float Bar(const std::string& path) {
    auto* bar = At(path) ? At(path)->GetComponent<engine::UIProgressBar>() : nullptr;
    return bar ? bar->value() : -1.0f;
  }
  /// The item enchant up to the running bar: the popup priced, go pressed and answered.
  void StartItemEnchant(const std::string& prev, const std::string& curr) {
    At(kItem.substr(0, kItem.size() - 1))->SetActive(true);
    Answer("myitem_enchant_cost_ok", Cost("3", "4", {{"attack", "20", "25"}}));
    Click(Handler<EnchantGo>(kItem + "Button_go"));
    Answer("myitem_enchant_ok", {{"result", {{"prev_ench_lvl", prev}, {"curr_ench_lvl", curr}}}});
  }
  /// Steps 1.25 s frames: the bar is full on the second, the completion runs on the third.
  void RunBar() { Step(3, 1.25f); }
  void Step(int frames, float dt) { engine::Runtime::Get().StepFrames(frames, dt); }
};

}  // namespace enchanttest
