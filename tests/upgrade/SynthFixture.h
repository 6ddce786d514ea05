/*
 * Drives the synthesis screen from a test: SetUp seeds the text table, the item list and the
 * selected sequence, a press on the detail popup's button opens the screen, and JSON built by Info
 * and Prob is handed to the answer handlers. Requests and Sent drain the shared send list, so each
 * read covers just what was sent since the one before. Paths under the synthesis and transcendence
 * screens are resolved by SynthTest::At from the live screen object. TearDown fails a test that
 * logged a missing scene object on the way.
 */
#pragma once
// The my-info screen with the item upgrades installed, a rod's detail popup open with its
// synthesis button, sample answers of the synthesis screen and readers of what it and the
// transcendence screen show.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "character/basic/CharacterInfoEx.h"
#include "character/worn/equipSelectInfo.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/records/TotalInfo.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Log.h"
#include "platform/UIControls.h"
#include "support/HandlerCall.h"
#include "support/LoopSounds.h"
#include "upgrade/UpgradeMyInfoFixture.h"
#include "upgrade/synth/CSynthPenal.h"
#include "upgrade/synth/CTransPenal.h"
#include "upgrade/synth/ClickGoToSynthBtn.h"

namespace synthtest {

using nlohmann::json;

inline const std::string kScreen = "UI/Camera/Anchor/Panel_Synth";
// The trailing slash matters: At matches this prefix and cuts it off, while `kScreen` alone does
// not match and goes through the ordinary scene lookup.
inline const std::string kS = kScreen + "/";
inline const std::string kMain = kS + "Panel_SynthItem_Info/Panel_MainItem_Info/";
inline const std::string kProb = kS + "Panel_SynthItem_Info/Panel_ProbItem_Info/";
inline const std::string kInfo = kS + "Panel_Synth_Info/";
inline const std::string kGains = kInfo + "Panel_Synth_Stat/UIGrid_SynthStat";
inline const std::string kList = kS + "Panel_Synth_ProbList/UIGrid_Synth";
inline const std::string kDetail = kS + "Panel_Synth_ItemDetail/";
inline const std::string kStat = kDetail + "Window Root1/UIPanel (Clipped View)/UIGrid/STAT/";
inline const std::string kT = "UI/Camera/Anchor/Panel_Trans/";
inline const std::string kTList = kT + "Panel_Trans_ProbList/UIGrid_Trans";
inline const std::string kBasicText = "Popup_Basic/Camera/Anchor/popup_a-1/text";
inline const std::string kGoldLabel = "UI/Camera/Anchor/Panel_userdata/Label_gold";

/// One candidate material.
inline json Prob(const std::string& seq, const std::string& id, const std::string& lvl,
                 const std::string& grade, const std::string& synth = "1", const std::string& succ = "0.25") {
  // Numbers travel as strings, and the name is built from the id, so "rod_a" is called
  // "name_rod_a".
  return {{"issue_seq", seq},  {"item_id", id},      {"item_nm", "name_" + id}, {"item_grade", grade},
          {"succ_prob", succ}, {"synth_lvl", synth}, {"enchant_lvl", "0"},      {"req_lvl", lvl}};
}

/// "synth_info_ok" for the main rod at synthesis level `lvl`, with `probs`.
inline json Info(const std::string& lvl, json probs, const std::string& cost = "1000") {
  // The sequence "m1" is the one SetUp selects. The next level stays "4" whatever `lvl` is, so "3"
  // gives consecutive levels.
  json info = {{"issue_seq", "m1"},    {"item_id", "rod_tide"}, {"item_nm", "name_rod_tide"},
               {"item_grade", "2"},    {"synth_lvl", lvl},      {"next_synth_lvl", "4"},
               {"max_synth_lvl", "5"}, {"enchant_lvl", "3"},    {"req_lvl", "10"},
               {"bonus_prob", "0.05"}, {"synth_cost", cost}};
  // Now and next start out equal, so the sample describes no gain until a test overwrites one of
  // these values.
  for (const char* s :
       {"attack", "reel_speed", "critical", "tension_recovery", "exp_inc", "gold_inc", "time_enhance"}) {
    info[std::string("curr_") + s] = "1.00";
    info[std::string("next_") + s] = "1.00";
  }
  return {{"synth_info", info}, {"synth_prob", std::move(probs)}};
}

// Ordered by required level these are p2, p1, p3 (3, 5, 7), ordered by grade p1, p2, p3 (0, 1, 2),
// so a test can tell the two orders apart.
inline json ThreeProbs() {
  return json::array(
      {Prob("p1", "rod_a", "5", "0"), Prob("p2", "float_b", "3", "1"), Prob("p3", "rod_c", "7", "2")});
}

class SynthTest : public upgradetest::UpgradeMyInfoTest {
 protected:
  void SetUp() override {
    UpgradeMyInfoTest::SetUp();
    // A fatal assertion in the base set-up only returns from that function, so it has to be
    // checked here before its results are used.
    if (HasFatalFailure()) return;
    // Loop sounds with a clip each, so a test sees which ones play.
    if (SoundScript* scene = SoundScript::Find()) engine::DestroyImmediate(scene->gameObject());
    // The scene's own script is gone by now, so Find can return this one; it is kept across scene
    // loads.
    engine::DontDestroyOnLoad(testenv::MakeLoopSounds()->gameObject());
    // The texts carry the table key, so key 125 reads "stat125"; the enchant fixture counts its
    // texts from 0 instead.
    for (int i = 0; i < 7; ++i)
      CConvertKorean::KoreaHashTable[std::to_string(122 + i)] = "stat" + std::to_string(122 + i);
    for (const char* t : {"90", "172", "173", "174", "175", "176", "177", "179"})
      CConvertKorean::KoreaHashTable[t] = std::string("text") + t;
    // The list lives in shared state, so it is emptied before the main rod and the three materials
    // of ThreeProbs go in.
    so().equipListEx.clear();
    for (const char* id : {"rod_tide", "rod_a", "float_b", "rod_c"}) {
      TotalInfo row;
      row.ItemId = id;
      row.KName = std::string("K ") + id;
      row.ItemIcon = std::string("icon_") + id;
      so().equipListEx.push_back(row);
    }
    so().SelectItemSeq = "m1";
    CMyItemDetailInfo::mSeq = "m1";
    // The worn sequences differ from "m1" and from the sample materials' "p1" to "p3", so none of
    // those is the worn item.
    equipSelectInfo::mRodSeq = "w_rod";
    equipSelectInfo::mFloatSeq = "w_float";
    // Written with a thousands separator, unlike the plain "1000" that Info gives as the cost.
    if (CharacterInfoEx* c = CharacterInfoEx::Find()) c->gold = "5,000";
    ASSERT_NE(At("UI/Camera/PanelpopupEq"), nullptr);
    At("UI/Camera/PanelpopupEq")->SetActive(true);
    At("UI/Camera/PanelpopupEq/ButtonSynth")->SetActive(true);
  }
  // Every object the screen's steps look up lies in the scene and the screen's templates.
  void TearDown() override {
    // Checked before the base class tears down, so lookups made while it does so are not counted.
    EXPECT_EQ(log.Count("missing scene object"), 0);
    UpgradeMyInfoTest::TearDown();
  }
  /// The requests sent since the last call, whole.
  static std::vector<json> Requests() {
    // A body that is not valid JSON throws here and fails the test.
    std::vector<json> sent;
    for (const PacketData& p : so().m_SendPacketList) sent.push_back(json::parse(p.m_PackData));
    so().m_SendPacketList.clear();
    return sent;
  }
  // Empties the same list as Requests, so after one of them the other finds nothing. A packet
  // without a "req_id" gives an empty string.
  static std::vector<std::string> Sent() {
    std::vector<std::string> ids;
    for (const json& r : Requests()) ids.push_back(r.value("req_id", ""));
    return ids;
  }
  void SetButtonSprite(const std::string& sprite) {
    At("UI/Camera/PanelpopupEq/ButtonSynth/Background")->GetComponent<engine::UISprite>()->spriteName =
        sprite;
  }
  /// Presses the synthesis button with `sprite` on its background.
  void PressOpen(const std::string& sprite = "Btn_Synth_Active") {
    SetButtonSprite(sprite);
    Press(*At("UI/Camera/PanelpopupEq/ButtonSynth")->GetComponent<ClickGoToSynthBtn>());
  }
  /// The screen opened and its first information answer drawn.
  void OpenWith(json info) {
    PressOpen();
    // The assertion leaves only this helper; a test that must not go on without the screen has to
    // check for the failure itself.
    ASSERT_NE(CSynthPenal::Find(), nullptr);
    // Drops what the opening asked for, so the test's next read starts after it.
    Sent();
    Answer("synth_info_ok", std::move(info));
  }
  // Usable only while the screen exists, so call it after PressOpen or OpenWith.
  static CSynthPenal& Screen() { return *CSynthPenal::Find(); }
  // The scene keeps a hidden stand-in under the screen's path, so paths into the screen start
  // from the shown screen itself.
  static engine::GameObject* At(const std::string& path) {
    // For example, `kInfo` is looked up as "Panel_Synth_Info/" below the screen. With no screen
    // open the result is null, which the readers below turn into their "not there" values.
    if (path.starts_with(kS)) {
      CSynthPenal* screen = CSynthPenal::Find();
      return screen ? screen->gameObject()->Child(path.substr(kS.size())) : nullptr;
    }
    if (path.starts_with(kT)) {
      CTransPenal* screen = CTransPenal::Find();
      return screen ? screen->gameObject()->Child(path.substr(kT.size())) : nullptr;
    }
    return testenv::At(path);
  }
  // Reads the object's own flag, so it can be true below a hidden parent; a missing object counts
  // as not shown.
  static bool ShownSelf(const std::string& path) {
    engine::GameObject* o = At(path);
    return o && o->activeSelf();
  }
  // A missing object or label gives a marker text, so a wrong path cannot pass for an empty label.
  static std::string Text(const std::string& path) {
    engine::GameObject* o = At(path);
    auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text : "<no label>";
  }
  static std::string Sprite(const std::string& path) {
    engine::GameObject* o = At(path);
    auto* sprite = o ? o->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName : "<no sprite>";
  }
  static void Press(ButtonManager& button) {
    // Time moves on before the click, so two presses in a row are at least 0.6 s apart.
    engine::Runtime::Get().StepSeconds(0.6);
    button.OnClick();
  }
  /// Clicks the component `H` on the object at `path`.
  template <class H>
  void Click(const std::string& path) {
    engine::GameObject* o = At(path);
    ASSERT_NE(o, nullptr) << path;
    H* h = o->GetComponent<H>();
    ASSERT_NE(h, nullptr) << path;
    Press(*h);
  }
  /// The list's blocks' names in order.
  static std::vector<std::string> Blocks(const std::string& list = kList) {
    // A missing grid gives the same empty list as a grid without blocks.
    std::vector<std::string> names;
    if (engine::GameObject* grid = At(list))
      for (engine::GameObject* b : grid->children()) names.push_back(b->name());
    return names;
  }
  static bool LoopPlaying() {
    SoundScript* s = SoundScript::Find();
    engine::AudioSource* src = s ? s->Source(6) : nullptr;
    return src && src->isPlaying();
  }
  // Gives -1 when the popup or its bar is missing, which keeps that case apart from an empty bar
  // at 0.
  static float Bar() {
    engine::GameObject* bar = At(kS + "popup_Synth_Progress(Clone)/Progress Bar_Inchant");
    auto* b = bar ? bar->GetComponent<engine::UIProgressBar>() : nullptr;
    return b ? b->value() : -1.0f;
  }
  // With the default frame length, four frames make one second.
  static void Frames(int n, float dt = 0.25f) { engine::Runtime::Get().StepFrames(n, dt); }

  // A member, so it exists before SetUp runs and the check in TearDown covers the set-up too.
  engine::LogCapture log;
};

}  // namespace synthtest
