/*
 * Shows the level-up popup from digit sprites, prepares the stage-open popup and forwards the
 * attendance and hot-time requests. The level is checked before anything is played or opened, and
 * the popup's digits are hidden before the right ones are set.
 */
#include "progress/quest/RewardPopups.h"

#include <optional>
#include <string>

#include "character/basic/CharacterInfoEx.h"
#include "core/sound/SoundScript.h"
#include "core/sound/eSound.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"
#include "progress/attendance/AttendancePackets.h"

using engine::GameObject;
using engine::Log;

namespace {

constexpr const char* kIcons = "Camera/Anchor/popup_LvUp/Panel_Icon/";
constexpr const char* kOneDigit = "Sprite (Event_level_font_1Mat)";
constexpr const char* kTens = "Sprite (Event_level_font_2Mat)";
constexpr const char* kUnits = "Sprite (Event_level_font_3Mat)";

// Turns one sprite on and picks its picture by name: digit 7 gives "Event_level_font_7". The digit
// has to be 0 to 9.
void ShowDigit(GameObject& popup, const char* sprite, int digit) {
  GameObject* obj = scenelookup::Required(popup, std::string(kIcons) + sprite);
  if (!obj) return;
  obj->SetActive(true);
  if (auto* art = scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite"))
    art->spriteName = "Event_level_font_" + std::to_string(digit);
}

}  // namespace

void RewardPopups::ShowLevelPopUp(bool landing) {
  CharacterInfoEx* info = CharacterInfoEx::Find();
  // A missing character gives empty text, which is no number, so the return below also protects
  // the later use of info.
  const std::string text = info ? engine::TextOrEmpty(info->lvl) : std::string();
  const std::optional<int> parsed = engine::TryParseInt32(text);
  if (!parsed) {
    Log::Error("level-up popup: the character level \"" + text + "\" is not a number; not shown");
    return;
  }
  if (SoundScript* sounds = SoundScript::Find())
    sounds->ManagedPlaySound(static_cast<unsigned>(eSound::_27), false);
  GameObject* popup = GameObject::Find("Popup_LevUp");
  if (!popup) {
    Log::Error("level-up popup: no \"Popup_LevUp\" in this scene; not shown");
    return;
  }
  // Going from level 9 to 10 changes from the one-digit sprite to the other two; without this step
  // the old 9 would stay visible beside them.
  for (const char* sprite : {kOneDigit, kTens, kUnits}) {
    if (GameObject* obj = scenelookup::Required(*popup, std::string(kIcons) + sprite)) obj->SetActive(false);
  }
  info->lvl = std::to_string(*parsed);
  // With a stored "9" this shows 10, or 9 when landing. The stored level itself is not raised.
  int level = landing ? *parsed : *parsed + 1;
  scenelookup::SetActive(*popup, "Camera", true);
  scenelookup::SetActive(*popup, "Camera/Anchor/popup_LvUp", true);
  if (level >= 100) {
    Log::Warning("level-up popup: level " + std::to_string(level) +
                 " has three digits; its last two are shown");
    // Level 112 becomes 12 and is drawn as 1 and 2.
    level %= 100;
  }
  if (level <= 9) {
    ShowDigit(*popup, kOneDigit, level < 0 ? 0 : level);
  } else {
    ShowDigit(*popup, kTens, level / 10);
    ShowDigit(*popup, kUnits, level % 10);
  }
  // Cleared only after the popup is opened; the early returns above leave it set.
  SharedObject2::GetInstance()->levelUp = false;
}

void RewardPopups::NewStagePopup(int lv) {
  if (lv < 3 || lv > 31 || lv % 2 == 0) return;
  // Each step of two levels moves one text on: level 3 takes text 68, level 5 text 69 and level 31
  // text 82.
  const std::string text = CConvertKorean::GetText(std::to_string(68 + (lv - 3) / 2));
  if (GameObject* popup = scenelookup::Required("Popup_NewStage"))
    scenelookup::SetLabel(*popup, "Camera/Anchor/popup_NewStage/text_StageName", text);
  SharedObject2::GetInstance()->m_PopupList.push_back("StageOpen");
}

void RewardPopups::SendAttendanceInfo() { AttendancePackets::SendAttendanceInfo(); }

void RewardPopups::SendHottimeInfo() { AttendancePackets::SendHottimeInfo(); }
