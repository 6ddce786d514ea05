#pragma once
// The shipped fishing scene ready to cast, with an auto bait worn and saved ("B0001_2_bait_1",
// 12 left) and a fake of the raids; the auto switch, banner and driver at hand.
#include <string>

#include "character/supply/FishingSupplyInfo.h"
#include "data/CConvertKorean.h"
#include "data/fishing/AutoBaitTable.h"
#include "fishing/session/auto/AutoChecker.h"
#include "fishing/session/auto/AutoOff.h"
#include "fishing/session/auto/AutoOn.h"
#include "fishing/session/casting/CastingFixture.h"
#include "platform/UIWidgets.h"

namespace autotest {

using engine::GameObject;

inline constexpr const char* kAutoBait = "B0001_2_bait_1";
inline constexpr const char* kPanel = "UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame";
inline constexpr const char* kBanner =
    "UI Root (2D)/Camera_ui/Anchor_Right/Panel_Autofishing_Ingame2/Panel_TopText";
inline constexpr const char* kNotice = "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_Auto";

class AutoTest : public castingtest::CastingTest {
 protected:
  void SetUp() override {
    CastingTest::SetUp();
    AutoBaitTable::AddForTests({.ID = kAutoBait});
    FishingSupplyInfo::m_BaitID = kAutoBait;
    FishingSupplyInfo::m_BaitQty = "12";
    so().SavedBaitID = kAutoBait;
    so().SavedBaitQty = "12";
  }

  /// A fresh client and scene for the next case of a table.
  void NextCase() {
    FishingSupplyInfo::Reset();
    ItemCount::Reset();
    useSelectInfo::Reset();
    ResetClientState();
    engine::Runtime::Reset();
    SetUp();
  }

  static std::string Panel(const std::string& child) { return std::string(kPanel) + "/" + child; }
  template <class C>
  static C& On(const std::string& path) {
    return *AnyAt(path)->GetComponent<C>();
  }
  static AutoOn& OnButton() { return On<AutoOn>(Panel("Button_on")); }
  /// One auto start past the start's own debounce.
  static void Start() {
    OnButton()._current_time = Now() - 1;
    OnButton().AutoStart();
  }
  /// A press of "Button_on" whose start is past its debounce.
  static void PressOn() {
    OnButton()._current_time = Now() - 1;
    OnButton().OnClick();
  }
  static AutoChecker& Driver() { return On<AutoChecker>("AutoChecker"); }
  /// A click past the button's debounce, with no frame in between.
  template <class B>
  static void Click(B& button) {
    button._current_time = Now() - 1;
    button.OnClick();
  }
  static bool ShownSelf(const std::string& path) {
    GameObject* o = AnyAt(path);
    return o && o->activeSelf();
  }
  static std::string Label(const std::string& path) {
    GameObject* o = AnyAt(path);
    auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text : "<no label>";
  }
  static bool BasicPopupShows(const char* number) {
    return ShownSelf("Popup_Basic/Camera") &&
           Label("Popup_Basic/Camera/Anchor/popup_a-1/text") == CConvertKorean::GetText(number);
  }
  static bool NoticeShows(const char* number) {
    return ShownSelf(kNotice) &&
           Label(std::string(kNotice) + "/LabelAutoBait") == CConvertKorean::GetText(number);
  }
};

}  // namespace autotest
