/*
 * Shared helpers that find the auto-fishing controls and switch them on or off. They hold no
 * state: objects are looked up anew through GameObject::Find or Ingame::Current(), while flags and
 * quantities live in SharedObject2. The finders may return null, and Show and ShowChild accept it,
 * so a control absent from the present scene is simply skipped. StartCountdown is the one helper
 * that writes shared flags; the others read them or touch just the scene.
 */
#include "fishing/session/auto/AutoFishingPanel.h"

#include <string>

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "data/fishing/AutoBaitTable.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/stage/cStage.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

// Index i holds the digit i + 1, so the 5 a countdown starts from is kDigits[4].
constexpr const char* kDigits[] = {"Sprite (size_1)", "Sprite (size_2)", "Sprite (size_3)", "Sprite (size_4)",
                                   "Sprite (size_5)"};

GameObject* CastButton() {
  Ingame* ingame = Ingame::Current();
  return ingame ? ingame->m_UIIngame.m_CastingBtn.get() : nullptr;
}

}  // namespace

bool AutoFishingPanel::IsAutoBait(std::string_view id) { return AutoBaitTable::IsAutoBait(id); }

// Only the empty text and exactly one blank fail; "0" passes, so a caller that needs a positive
// amount must also test QtyNumber, as AutoRestart does.
bool AutoFishingPanel::HasQty(std::string_view qty) { return !qty.empty() && qty != " "; }

// A result of 0 does not tell a real zero from unreadable text; code that must know the difference
// parses for itself, as RefreshBannerCount does.
int AutoFishingPanel::QtyNumber(std::string_view qty) { return engine::TryParseInt32(qty).value_or(0); }

bool AutoFishingPanel::SavedAutoBait() {
  const SharedObject2& so = Shared();
  return IsAutoBait(so.SavedBaitID) && !so.SavedBaitQty.empty();
}

eIngameState AutoFishingPanel::Phase() { return cStage::GetInstance().m_eGameState; }

bool AutoFishingPanel::InLandingPhase(eIngameState phase) {
  return phase == eIngameState::eIngameState_Landing || phase == eIngameState::eIngameState_LandingX ||
         phase == eIngameState::eIngameState_LandingR;
}

// The test uses the object's own flag, not its visibility in the hierarchy, so an object below a
// hidden parent still gets its flag set and appears once the parent does.
void AutoFishingPanel::Show(GameObject* obj, bool shown) {
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}

void AutoFishingPanel::ShowChild(GameObject* root, std::string_view path, bool shown) {
  if (root) Show(root->Child(path), shown);
}

// Each face is named after what its press does: "Button_off" switches auto fishing off, so it is
// the one on view while auto fishing runs.
void AutoFishingPanel::ShowFace(GameObject* panel, bool autoOn) {
  ShowChild(panel, "Button_off", autoOn);
  ShowChild(panel, "Button_on", !autoOn);
}

GameObject* AutoFishingPanel::Panel() { return GameObject::Find(kPanel); }

GameObject* AutoFishingPanel::LandingXPanel() {
  GameObject* ingame = GameObject::Find("Ingame");
  return ingame ? ingame->Child("LandingX/Panel_Autofishing") : nullptr;
}

// The outer banner object is found by name, but what gets shown and hidden is its child; hiding
// the child leaves the outer object in place, so a later ShowBanner(true) can reach it again.
GameObject* AutoFishingPanel::Banner() {
  GameObject* banner = GameObject::Find(kBanner);
  return banner ? banner->Child("Panel_TopText") : nullptr;
}

void AutoFishingPanel::ShowBanner(bool shown) { Show(Banner(), shown); }

void AutoFishingPanel::RefreshBannerCount() {
  GameObject* banner = Banner();
  GameObject* qty = banner ? banner->Child("QTY") : nullptr;
  auto* label = qty ? qty->GetComponent<engine::UILabel>() : nullptr;
  if (!label) return;
  const std::string& saved = Shared().SavedBaitQty;
  if (const auto number = engine::TryParseInt32(saved)) {
    label->text = std::to_string(*number);
  } else {
    // An empty quantity clears the label without a log line, since it just means that no bait is
    // saved; a single blank does get logged.
    if (!saved.empty())
      engine::Log::Warning("auto fishing: bait quantity \"" + saved + "\" is no number; shown as sent");
    label->text = saved;
  }
}

void AutoFishingPanel::ShowCastButton() {
  // While the flag is set the request is dropped, not remembered: clearing the flag later does not
  // bring the button back without another call.
  if (!Shared().g_RetryBtnClick) Show(CastButton(), true);
}

void AutoFishingPanel::HideCastButton() { Show(CastButton(), false); }

void AutoFishingPanel::HideCatchButton() {
  if (Ingame* ingame = Ingame::Current()) Show(ingame->m_UIIngame.m_CatchBtn.get(), false);
}

// The collection alarm is held as a count and the two aqua alarms as text, where anything other
// than "Y" hides the badge.
void AutoFishingPanel::RestoreBadges() {
  const SharedObject2& so = Shared();
  GameObject* root = GameObject::Find("UI Root (2D)");
  if (!root) return;
  ShowChild(root, "Camera_ui/Anchor/Panel_Alarm/Alarm_Collection", so.g_AlarmCollection > 0);
  ShowChild(root, "Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Fish", so.g_AlarmAquaFish == "Y");
  ShowChild(root, "Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Gold", so.g_AlarmAquaGold == "Y");
}

// The alarm values in SharedObject2 stay untouched, which is what lets RestoreBadges bring the
// right badges back.
void AutoFishingPanel::HideBadges() {
  GameObject* root = GameObject::Find("UI Root (2D)");
  if (!root) return;
  ShowChild(root, "Camera_ui/Anchor/Panel_Alarm/Alarm_Collection", false);
  ShowChild(root, "Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Fish", false);
  ShowChild(root, "Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Gold", false);
}

void AutoFishingPanel::StartCountdown(GameObject& panel) {
  GameObject* count = scenelookup::Required(panel, "Panel_Count");
  // Without "Panel_Count" neither the start time nor the running flag is set, so no countdown runs
  // unseen.
  if (!count) return;
  Show(count, true);
  ResetCountdownDigits(panel);
  SharedObject2& so = Shared();
  so.AutoResultNumberCountTime = engine::Time::time();
  so.AutoResultNumberCount = true;
}

// Only the digits change here; the clock and the running flag stay as they are, so a caller that
// restarts the countdown must set AutoResultNumberCountTime too.
void AutoFishingPanel::ResetCountdownDigits(GameObject& panel) {
  GameObject* count = panel.Child("Panel_Count");
  if (!count) return;
  for (int i = 0; i < 4; ++i) ShowChild(count, kDigits[i], false);
  ShowChild(count, kDigits[4], true);
}

void AutoFishingPanel::ShowNotice(const char* number) {
  GameObject* popup = scenelookup::Required("Ingame_Popup", "Camera/Anchor/Panel/Panel_popup_Auto");
  if (!popup) return;
  popup->SetActive(true);
  // The number is a key into the game's texts, such as "98" or "112", and not an amount to
  // display.
  scenelookup::SetLabel(*popup, "LabelAutoBait", CConvertKorean::GetText(number));
}
