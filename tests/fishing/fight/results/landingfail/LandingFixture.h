#pragma once
// The shipped fishing scene with the real fight, a lost catch in the shared state, and the
// failed-landing screen opened the way the fishing controller opens it: the fish screen shown,
// filled through the fight's role, then "Ingame/LandingX" and its main panel shown.
#include <gtest/gtest.h>

#include <string>

#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/LANDINGFAIL.h"
#include "data/fishing/AutoBaitTable.h"
#include "fishing/fight/results/ResultFixture.h"
#include "fishing/fight/results/landingfail/LandingX.h"
#include "fishing/session/stage/cStage.h"
#include "net/transport/NetworkManager.h"
#include "platform/Time.h"

namespace landingtest {

using engine::GameObject;

inline const std::string kRoot = "Ingame/LandingX/";
inline const std::string kMain = kRoot + "UI Root (2D)/Camera/Anchor/Panel/Panel/";
inline const std::string kPopups = kMain + "Panel_FailPopup/";
inline const std::string kAuto = kRoot + "Panel_Autofishing/";
inline const std::string kCount = kAuto + "Panel_Count/";

class LandingTest : public resulttest::ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    screen = At(kRoot + "landing_ani_1") ? At(kRoot + "landing_ani_1")->GetComponent<LandingX>() : nullptr;
    ASSERT_NE(screen, nullptr);
    so().curFishSeq = "4711";
    so().curFishRetryCost = "30";
    so().LandingFail = LANDINGFAIL::LANDINGFAIL_DEFAULT;
    AutoBaitTable::ResetForTests();
    so().m_SendPacketList.clear();
  }
  void TearDown() override {
    AutoBaitTable::ResetForTests();
    ResultTest::TearDown();
  }

  /// Opens the fish screen as the fishing controller does.
  void Open() {
    GameObject* holder = screen->gameObject();
    holder->SetActive(true);
    Subsystems::Get<IAfterFight>().SetLandingXFish(*holder);
    At("Ingame/LandingX")->SetActive(true);
    At(kMain.substr(0, kMain.size() - 1))->SetActive(true);
  }
  /// The saved bait is an auto bait with `qty` left.
  void AutoBait(const char* qty) {
    AutoBaitInfo row;
    row.ID = std::string("bait7");
    AutoBaitTable::AddForTests(row);
    so().SavedBaitID = "bait7";
    so().SavedBaitQty = qty;
  }
  /// Queues an answer as the server would send it and runs one frame.
  void Receive(const std::string& text) {
    NetworkManager::GetInstance()->m_PacketList->Add(text);
    Step();
  }
  /// "1" for each shown, "0" for each hidden object of `names` under `prefix`.
  static std::string Shown(const std::string& prefix, std::initializer_list<const char*> names) {
    std::string out;
    for (const char* name : names) out += ShownSelf(prefix + name) ? '1' : '0';
    return out;
  }
  /// The countdown's digits 1 to 5, "1" for shown.
  static std::string Digits() {
    return Shown(kCount, {"Sprite (size_1)", "Sprite (size_2)", "Sprite (size_3)", "Sprite (size_4)",
                          "Sprite (size_5)"});
  }
  /// The five reason popups, in the order tension over, its second face, low, range, time.
  static std::string Reasons() {
    return Shown(kPopups, {"Panel_popup_Nup_tension", "Panel_popup_Nup_tension2", "Panel_popup_Ndown_tension",
                           "Panel_popup_Nrange", "Panel_popup_Ntime"});
  }
  static bool ScreenShown() { return ShownSelf("Ingame/LandingX"); }
  static bool MainPanelShown() { return ShownSelf(kMain.substr(0, kMain.size() - 1)); }
  static void SetText(GameObject* obj, const std::string& text) {
    if (auto* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr) label->text = text;
  }

  LandingX* screen = nullptr;
};

}  // namespace landingtest
