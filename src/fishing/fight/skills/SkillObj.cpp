/*
 * Runs the cool-downs of the three skill buttons from one table, kSlots, so the same code serves
 * jerk, side attack and pumping. CoolDownStart stores a start time and a length and locks the
 * button; Update then compares them with the clock and either rewrites the countdown or frees the
 * button and plays its charge effect. Start has to run before a button changes its look, since it
 * fills in the sprite names SetButton uses. A missing button is skipped while its timing goes on.
 */
#include "fishing/fight/skills/SkillObj.h"

#include "core/records/SkillDataInfo.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/widgets/UISpriteAnimationEx.h"
#include "data/tables/SkillTable.h"
#include "fishing/fight/hud/ShowIfChanged.h"
#include "platform/Input.h"
#include "platform/NetNumber.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using fightui::Show;

namespace {

float Now() { return static_cast<float>(engine::Time::time()); }

// Takes the table index, which starts at 1, not the position in kSlots; anything but 1 or 2 gives
// the pumping level.
const std::string& Level(int index) {
  return index == 1   ? SkillDataInfo::m_UpSkillLev
         : index == 2 ? SkillDataInfo::m_LarSkillLev
                      : SkillDataInfo::m_DownSkillLev;
}

struct SpriteNames {
  const char* ready;
  const char* cooling;
};
constexpr SpriteNames kNames[3] = {
    {"S_jerk", "S_jerk_off"}, {"S_LRatk", "S_LRatk_off"}, {"S_pumping", "S_pumping_off"}};

}  // namespace

// The order must match the Skill enum and kNames, because Start casts the position to Skill and
// the start methods pick entries by position. The last column is one higher: pumping sits at
// kSlots[2] and passes 3 to SkillTable.
const SkillObj::Slot SkillObj::kSlots[3] = {
    {&SkillObj::up, &SkillObj::m_UpCharge, &SkillObj::bUpSkill, &SkillObj::fUpSkillCoolTime,
     &SkillObj::fUpSkillStartTime, &SkillObj::_strSkill1_on, &SkillObj::_strSkill1_off, "Sprite_jerk", 1},
    {&SkillObj::side, &SkillObj::m_SideCharge, &SkillObj::bSideSkill, &SkillObj::fSideSkillCoolTime,
     &SkillObj::fSideSkillStartTime, &SkillObj::_strSkill2_on, &SkillObj::_strSkill2_off, "Sprite_lratk", 2},
    {&SkillObj::down, &SkillObj::m_DownCharge, &SkillObj::bDownSkill, &SkillObj::fDownSkillCoolTime,
     &SkillObj::fDownSkillStartTime, &SkillObj::_strSkill3_on, &SkillObj::_strSkill3_off, "Sprite_pumping",
     3},
};

SkillObj* SkillObj::Find() {
  GameObject* holder = GameObject::Find("SkillObj");
  return holder ? holder->GetComponent<SkillObj>() : nullptr;
}

std::string SkillObj::ReadySprite(Skill skill, bool store) {
  const std::string name = kNames[static_cast<int>(skill)].ready;
  return store ? name + "_Keyboard" : name;
}

std::string SkillObj::CoolingSprite(Skill skill, bool store) {
  const std::string name = kNames[static_cast<int>(skill)].cooling;
  return store ? name + "_Keyboard" : name;
}

// With start 10, length 8 and now 12 a quarter has passed, so (1 - 0.25) * 8 gives "6.0".
std::string SkillObj::CountdownText(float now, float start, float length) {
  // A length of 0 has nothing left to count.
  const float left = length > 0 ? (1.0f - (now - start) / length) * length : 0.0f;
  return engine::FormatNumber(left, "f1");
}

void SkillObj::Start() {
  const bool store = GLOBAL::IsRunningWSAStore();
  for (int k = 0; k < 3; ++k) {
    const Slot& slot = kSlots[k];
    if (GameObject* button = (this->*slot.button).get()) Show(button->Child("Label_CoolTime"), false);
    this->*slot.onName = ReadySprite(static_cast<Skill>(k), store);
    this->*slot.offName = CoolingSprite(static_cast<Skill>(k), store);
  }
}

void SkillObj::SetButton(const Slot& slot, bool ready) {
  GameObject* button = (this->*slot.button).get();
  if (!button) return;
  if (GameObject* sprite = button->Child(slot.sprite))
    if (auto* widget = sprite->GetComponent<engine::UISprite>())
      widget->spriteName = ready ? this->*slot.onName : this->*slot.offName;
  // Handled apart from the sprite, so a button without its sprite child still stops taking
  // touches.
  if (auto* collider = button->GetComponent<engine::Collider>()) collider->SetEnabled(ready);
}

void SkillObj::RestartCharge(const Slot& slot) {
  GameObject* charge = (this->*slot.charge).get();
  if (auto* animation = charge ? charge->GetComponent<UISpriteAnimationEx>() : nullptr) animation->Reset();
}

void SkillObj::CoolDownStart(const Slot& slot, bool anicheck) {
  if (GameObject* button = (this->*slot.button).get()) Show(button->Child("Label_CoolTime"), true);
  this->*slot.cooling = true;
  SetButton(slot, false);
  // A level or cool-down that doesn't parse becomes 0; with length 0, Update frees the button as
  // soon as the clock passes the start time.
  const int level = engine::TryParseInt32(Level(slot.index)).value_or(0);
  this->*slot.length = engine::TryParseFloat(SkillTable::GetSkillCooltime(slot.index, level)).value_or(0.0f);
  this->*slot.start = Now();
  AniCheck = anicheck;
}

// Cools its own slot alone, so a use that blocks the three buttons has to call the three start
// methods.
void SkillObj::UpSkillStart(bool anicheck) { CoolDownStart(kSlots[0], anicheck); }
void SkillObj::SideSkillStart(bool anicheck) { CoolDownStart(kSlots[1], anicheck); }
void SkillObj::DownSkillStart(bool anicheck) { CoolDownStart(kSlots[2], anicheck); }

void SkillObj::Update() {
  // While this flag is set the countdowns stand still, but the start times are absolute: a
  // cool-down that ran out meanwhile ends on the first step after the flag clears.
  if (SharedObject2::GetInstance()->m_FishgSuccess) {
    for (const Slot& slot : kSlots) {
      RestartCharge(slot);
      Show((this->*slot.charge).get(), false);
    }
    return;
  }
  const float now = Now();
  for (const Slot& slot : kSlots) {
    if (!(this->*slot.cooling)) continue;
    GameObject* button = (this->*slot.button).get();
    GameObject* label = button ? button->Child("Label_CoolTime") : nullptr;
    // Strictly later: with start 10 and length 8 the button still cools at 18.0 and shows "0.0".
    if (now > this->*slot.start + this->*slot.length) {
      this->*slot.cooling = false;
      Show(label, false);
      if (GameObject* charge = (this->*slot.charge).get()) {
        Show(charge, true);
        if (auto* animation = charge->GetComponent<UISpriteAnimationEx>()) {
          animation->SetLoop(false);
          animation->Reset();
        }
      }
      SetButton(slot, true);
    } else if (auto* text = label ? label->GetComponent<engine::UILabel>() : nullptr) {
      text->text = CountdownText(now, this->*slot.start, this->*slot.length);
    }
  }
}

// Clearing the flag makes Update pass the slot by, so no charge effect plays, unlike a cool-down
// that runs out.
void SkillObj::ResetCoolTime() {
  for (const Slot& slot : kSlots) {
    this->*slot.cooling = false;
    SetButton(slot, true);
    if (GameObject* button = (this->*slot.button).get()) Show(button->Child("Label_CoolTime"), false);
  }
}

// The cooling flags stay set, so Update still does the freeing, charge effect included.
void SkillObj::SetSkillCoolTime() {
  for (const Slot& slot : kSlots) this->*slot.length = 0;
}

void SkillObj::OnSkillCChargeEffect() {
  for (const Slot& slot : kSlots) Show((this->*slot.charge).get(), true);
}

void SkillObj::ResetCoolTimeAniByName(const std::string& name) {
  const int k = name == "UP" ? 0 : name == "SIDE" ? 1 : name == "DOWN" ? 2 : -1;
  if (k < 0) return;
  for (const Slot& slot : kSlots) Show((this->*slot.charge).get(), false);
  RestartCharge(kSlots[k]);
}
