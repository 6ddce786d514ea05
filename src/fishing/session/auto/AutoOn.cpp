#include "fishing/session/auto/AutoOn.h"

#include <string>

#include "character/requests/CharacterPackets.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/worn/ItemCount.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IReel.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/auto/AutoFishingPanel.h"
#include "fishing/session/ingame/Ingame.h"
#include "net/dispatch/GenericPopup.h"
#include "platform/OptString.h"

using engine::GameObject;
using P = AutoFishingPanel;
using S = eIngameState;

namespace {

constexpr const char* kBasicBait = "B3010_2_Bait_1";
constexpr const char* kBasicLine = "B1000_1_Fishinggut_1";

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

/// The shown object at `path` below the shown root `root`, or null: as a lookup by path finds.
GameObject* Under(std::string_view root, std::string_view path) {
  GameObject* top = GameObject::Find(root);
  GameObject* obj = top ? top->Child(path) : nullptr;
  return obj && obj->activeInHierarchy() ? obj : nullptr;
}

/// The rod or the float is worn out.
bool RodOrFloatWornOut() {
  const ItemCount& count = *ItemCount::GetInstance();
  return engine::TextOrEmpty(count.RodCount) == "0" || engine::TextOrEmpty(count.FloatCount) == "0";
}

/// The saved bait passes the switch's check: an auto bait with some quantity.
bool SavedBaitPasses() {
  const SharedObject2& so = Shared();
  return P::IsAutoBait(so.SavedBaitID) && P::HasQty(so.SavedBaitQty) && so.SavedBaitQty != "-1";
}

void CopyWornBaitQty() {
  const std::string& qty = engine::TextOrEmpty(FishingSupplyInfo::m_BaitQty);
  if (P::HasQty(qty)) Shared().SavedBaitQty = qty;
}

/// The tutorial's guided start of auto fishing: the guide gives way to its text box.
void ShowGuideStart() {
  P::ShowChild(GameObject::Find("Tutorial"), "Camera/Anchor_Left/guide_Autofishing/guide_Autofishing1",
               false);
  Subsystems::Get<ITutorial>().OpenTutorial("73");
}

}  // namespace

void AutoOn::OnClick() {
  SharedObject2& so = Shared();
  // 1. The tutorials keep the switch to their own steps.
  const std::string& step = so.g_CurTutorialIndex;
  if ((!step.empty() && step != "0" && step != "6") || so.m_IsTutorial) {
    P::ShowChild(GameObject::Find("Tutorial"), "Camera/Anchor/guide_Autofishing/guide_Autofishing_Popup",
                 true);
    return;
  }
  // 2. A worn-out rod or float asks for the repair first.
  if (RodOrFloatWornOut()) {
    CharacterPackets::SendAllRepairItem();
    return;
  }
  // 3. The failed-landing screen has its own switch and no banner.
  const S phase = P::Phase();
  GameObject* panel = phase == S::eIngameState_LandingX ? P::LandingXPanel() : P::Panel();
  GameObject* banner = phase == S::eIngameState_LandingX ? nullptr : P::Banner();
  // 4. The bait.
  if (!so.g_RaidStart && !so.g_AutoGuide) {
    if (banner) P::RefreshBannerCount();
    if (!SavedBaitPasses()) {
      if (phase == S::eIngameState_Ready && !so.g_Retry) {
        P::ShowNotice("98");
      } else if (phase == S::eIngameState_Ready || phase == S::eIngameState_Fighting) {
        GlobalFunc::LocalLanguagePopup("112");
      }
      return;
    }
  }
  // 5. A super raid runs by hand; its popup holds the reel still.
  if (so.g_RaidStart) {
    if (GameObject* popup = GameObject::Find("Popup_Basic"))
      generic_popup::SetPopupAfter(*popup, "Event_AutoFishing_Raid");
    GlobalFunc::LocalLanguagePopup("111");
    return;
  }
  // 6. The tutorial's guided start.
  if (so.g_AutoGuideStart) {
    ShowGuideStart();
    return;
  }
  // 7.
  so.bAutoCastingBar = true;
  Subsystems::Get<IFeedback>().StopVibe();
  // 8. The switch's face on the screen that is up.
  if (phase == S::eIngameState_Landing || phase == S::eIngameState_LandingR) {
    const bool landing = phase == S::eIngameState_Landing;
    P::ShowChild(panel, "Button_off_Success", landing);
    P::ShowChild(panel, "Button_on_Success", false);
    if (!landing) {
      P::ShowChild(panel, "Button_off_Release", true);
      P::ShowChild(panel, "Button_on_Release", false);
    }
    P::ShowChild(panel, "Button_off", false);
    P::ShowChild(panel, "Button_on", false);
  } else {
    P::ShowFace(panel, true);
  }
  // 9.
  so.AutoPopupCount = 0;
  // 10. By phase.
  if (P::InLandingPhase(phase)) {
    if (phase == S::eIngameState_LandingX) {
      if (GameObject* landingX = P::LandingXPanel()) {
        P::StartCountdown(*landingX);
        P::ShowFace(landingX, true);
      }
    } else if (panel &&
               (phase == S::eIngameState_LandingR ||
                !Under("UI Root (2D)", "Camera_ui/Anchor_Right/ResultPanel/Result_btn/Button_Item Take"))) {
      P::StartCountdown(*panel);
    }
    so.currentAuto = true;
  } else if (phase == S::eIngameState_Fighting) {
    if (Under("UI Root (2D)", "Camera_ui/Anchor_Right/Panel_1/Reel_BG"))
      Subsystems::Get<IReel>().ReelFishingRelease();
    P::RefreshBannerCount();
    if (!P::IsAutoBait(so.SavedBaitID)) return;
    so.currentAuto = true;
    CopyWornBaitQty();
    P::RefreshBannerCount();
    P::ShowBanner(true);
    P::ShowFace(panel, true);
  } else {
    AutoStart();
  }
  // 11. The banner follows the worn bait.
  if (panel && banner && banner->activeInHierarchy()) {
    so.SavedBaitQty = engine::TextOrEmpty(FishingSupplyInfo::m_BaitQty);
    P::RefreshBannerCount();
  }
  // 12.
  P::Show(Under("UI Root (2D)", "UI Root (2D)/Anchor/Panel_1/Button_casting"), false);
}

void AutoOn::AutoStart() {
  // 1. One start per half second, however many callers.
  if (_check_delayTime()) return;
  SharedObject2& so = Shared();
  const S phase = P::Phase();
  // 2.
  const bool badges = phase == S::eIngameState_Ready;
  GameObject* panel = P::Panel();
  if (!panel) panel = GameObject::Find(P::kLandingXPanel);
  const std::string& step = so.g_CurTutorialIndex;
  // 3. No bait: auto fishing stops with an offer of the last bait.
  if (step != "6" && so.SavedBaitQty.empty()) {
    so.currentAuto = false;
    if (phase == S::eIngameState_Ready && GameObject::Find("Main Camera")) {
      P::ShowCastButton();
      P::RestoreBadges();
    }
    if (so.m_LastBaitID == kBasicBait) so.m_LastBaitID.clear();
    if (so.m_LastBaitID.empty()) {
      P::ShowNotice("112");
    } else {
      Subsystems::Get<IShop>().SendFastSupplyItemInfo(so.m_LastBaitID, "Bait");
    }
    P::ShowFace(panel, false);
    return;
  }
  // 4. With a bait.
  if (badges) P::HideBadges();
  P::HideCatchButton();
  if (so.RecvLastBait) so.LastBait = true;
  so.bAutoCastingBar = true;
  // 5. The auto-bait test.
  bool passed = false;
  if (so.g_AutoGuide) {
    if (step == "6") {
      P::ShowNotice("98");
      GameObject* tutorial = GameObject::Find("Tutorial");
      P::ShowChild(tutorial, "Camera/Anchor_Left/guide_Autofishing/guide_Autofishing1", false);
      P::ShowChild(tutorial, "Camera/Anchor_Center/guide_Autofishing2", true);
    }
  } else {
    passed = P::IsAutoBait(so.SavedBaitID);
    if (!passed) P::ShowNotice("98");
  }
  // 6. The cast.
  if (passed && !so.SavedBaitQty.empty()) {
    P::RefreshBannerCount();
    P::ShowBanner(true);
    so.currentAuto = true;
    if (!GameObject::Find("FightingCamera") && phase == S::eIngameState_Ready) {
      P::ShowFace(panel, true);
      P::HideCatchButton();
      so.m_CastingFlage = true;
    }
    if (RodOrFloatWornOut()) {
      CharacterPackets::SendAllRepairItem();
      return;
    }
    if (!P::HasQty(engine::TextOrEmpty(FishingSupplyInfo::m_LineQty))) {
      Subsystems::Get<IShop>().SendFastSupplyItemInfo(so.m_LastLineID.empty() ? kBasicLine : so.m_LastLineID,
                                                      "Line");
    } else if (Ingame* ingame = Ingame::Current()) {
      ingame->StartCasting();
    }
  }
  // 7. A super raid has come: auto fishing ends here.
  if (so.superraidautocancel) {
    if (!P::InLandingPhase(phase)) {
      P::ShowFace(panel, false);
      P::ShowBanner(false);
    }
    so.currentAuto = false;
    so.superraidautocancel = false;
  }
}
