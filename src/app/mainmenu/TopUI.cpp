/*
 * Copies the current character's basic facts into labels, level digits and the experience bar.
 * ResetUserData writes to two places: the panel held by the "UserData" object and the bar this
 * component sits on. The level digits go through SetLevelSprite, which clears them with
 * InitLevelSprite before ShowDigit puts up the ones needed. Numbers arrive as text; one that
 * cannot be used is logged and not drawn.
 */
#include "app/mainmenu/TopUI.h"

#include <optional>
#include <string>

#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/Subsystems.h"
#include "core/options/UserData.h"
#include "core/ui/SceneLookup.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

namespace {

using engine::GameObject;

constexpr int kFriendAquariumIndex = 6;
constexpr int kMainMenuIndex = 11;
constexpr const char* kOneDigit = "Sprite (Lv.1)";
constexpr const char* kTens = "Sprite (Lv.10_1)";
constexpr const char* kUnits = "Sprite (Lv.10_2)";

void ShowDigit(GameObject& bar, const char* sprite, int digit) {
  GameObject* obj = bar.Child(sprite);
  if (!obj) return;
  obj->SetActive(true);
  if (auto* s = obj->GetComponent<engine::UISprite>()) s->spriteName = "font_level_" + std::to_string(digit);
}

// A server number where an empty text counts as 0; nothing for any other text.
std::optional<float> ZeroIfEmpty(const std::string& text) {
  if (text.empty()) return 0.0f;
  return engine::TryParseFloat(text);
}

}  // namespace

void TopUI::Start() {
  // iLevel comes from OnLevelWasLoaded; if that has not run yet it is still 0, and the refresh
  // takes place.
  if (iLevel != kFriendAquariumIndex && iLevel != kMainMenuIndex) ResetUserData();
}

void TopUI::ResetUserData() {
  GameObject* holder = GameObject::Find("UserData");
  UserData* userData = holder ? holder->GetComponent<UserData>() : nullptr;
  GameObject* panel = userData ? userData->Panel_userdata.get() : nullptr;
  if (!panel) return;
  const CharacterBasicInfo info = Subsystems::Get<ICharacterFacts>().BasicInfo();
  scenelookup::SetLabel(*panel, "Label_gold", info.gold);
  scenelookup::SetLabel(*panel, "Label_cash", info.cash);
  scenelookup::SetLabel(*panel, "Label_coupon", info.ench);

  GameObject& bar = *gameObject();
  // A bar without the one-digit sprite shows its level through the text label only.
  if (bar.Child(kOneDigit)) SetLevelSprite();
  scenelookup::SetLabel(bar, "userData/Label_level", info.lvl);
  scenelookup::SetLabel(bar, "userData/Label_id", info.char_id);

  // An empty experience counts as 0 and gives an empty bar, but an empty maximum also becomes 0
  // and is refused below, so nothing is divided by zero. Writing the test as !(x > 0) refuses NaN
  // as well.
  const auto exp = ZeroIfEmpty(info.exp);
  const auto maxExp = ZeroIfEmpty(info.m_MaxExp);
  // Without a maximum the share is undefined: the bar and its percentage keep what they show.
  if (!exp || !maxExp || !(*maxExp > 0)) {
    engine::Log::Warning("TopUI: experience \"" + info.exp + "\" of \"" + info.m_MaxExp +
                         "\" cannot be shown");
    return;
  }
  UserData::ShowExperience(bar, *exp / *maxExp);
}

void TopUI::InitLevelSprite() {
  for (const char* sprite : {kOneDigit, kTens, kUnits}) {
    if (GameObject* obj = gameObject()->Child(sprite)) obj->SetActive(false);
  }
}

void TopUI::SetLevelSprite() {
  const std::string lvl = Subsystems::Get<ICharacterFacts>().BasicInfo().lvl;
  if (lvl.empty()) return;
  // Hidden before the text is parsed, so an unreadable or negative level leaves no digits instead
  // of stale ones. An empty level has already returned and keeps the old digits.
  InitLevelSprite();
  const auto level = engine::TryParseInt32(lvl);
  if (!level || *level < 0) {
    engine::Log::Warning("TopUI: level \"" + engine::BoundedForLog(lvl) + "\" cannot be drawn");
    return;
  }
  GameObject& bar = *gameObject();
  // Level 7 uses the single-digit sprite; level 47 is split into 47 / 10 = 4 and 47 % 10 = 7.
  if (*level < 10) {
    ShowDigit(bar, kOneDigit, *level);
  } else {
    ShowDigit(bar, kTens, *level / 10);
    ShowDigit(bar, kUnits, *level % 10);
  }
}
