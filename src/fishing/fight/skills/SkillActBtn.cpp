/*
 * Fires the three fight skills: up, side and down. Button messages and, in the store build, the
 * keys Z, X and C end in the same three click handlers. Each handler asks its IsReady check first,
 * then plays feedback, cools the button, applies the effect to the fish and tells SkillObj which
 * skill has started. SkillObj's flags and the tutorial flags in SharedObject2 decide whether a
 * press is accepted. Missing HUD or scene objects are skipped, so a skill carries on with what is
 * there.
 */
#include "fishing/fight/skills/SkillActBtn.h"

#include "character/model/cCharacter.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/SkillDataInfo.h"
#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/tables/SkillTable.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/fight/hud/ShowIfChanged.h"
#include "fishing/fight/rage/RageSystem.h"
#include "fishing/fight/reel/cReel2.h"
#include "fishing/fight/skills/SideSkillQuests.h"
#include "fishing/fight/skills/SkillObj.h"
#include "platform/Animation.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using fightui::Show;
using State = eFightingFishState;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

void PlayAnimation(GameObject* obj, const std::string& name) {
  if (auto* animation = obj ? obj->GetComponent<engine::Animation>() : nullptr) animation->Play(name);
}

void PlayCharacterAnimation(int index) {
  if (cCharacter* character = GameDataObject::GetInstance()->m_MyCharacter.get())
    character->PlayAnimation(index);
}

// The arrow is looked up under the tutorial object by name; outside the tutorial there may be
// none, and then nothing changes.
void HideTutorialArrow(const char* arrow) {
  GameObject* tutorial = GameObject::Find("Tutorial");
  Show(tutorial ? tutorial->Child(std::string("Camera/Anchor_Left/popup_skill/") + arrow) : nullptr, false);
}

/// The button's sprite child shows its cooling name and the button takes no touches.
void CoolButton(GameObject* button, const char* spriteChild, const std::string& coolingName) {
  if (!button) return;
  if (GameObject* sprite = button->Child(spriteChild))
    if (auto* widget = sprite->GetComponent<engine::UISprite>()) widget->spriteName = coolingName;
  if (auto* collider = button->GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

// Text that is no number becomes level 0, so the table lookup still gets a valid integer.
int Level(const std::string& text) { return engine::TryParseInt32(text).value_or(0); }

// Unreadable text becomes 0, which turns the effect or the damage into nothing instead of stopping
// the skill.
float Number(const std::string& text) { return engine::TryParseFloat(text).value_or(0.0f); }

}  // namespace

// The three buttons' click actions, set in the scene, reach the skills by message.
SkillActBtn::SkillActBtn() {
  RegisterMessage("onSkill1Click", [this](const engine::Value&) { onSkill1Click(); });
  RegisterMessage("onSkill2Click", [this](const engine::Value&) { onSkill2Click(); });
  RegisterMessage("onSkill3Click", [this](const engine::Value&) { onSkill3Click(); });
}

void SkillActBtn::Start() {
  // Decides which set of sprite names is used, for the ready and the cooling face alike.
  const bool store = GLOBAL::IsRunningWSAStore();
  using Skill = SkillObj::Skill;
  // This array and the next run in parallel, and their index is also cast to SkillObj::Skill, so
  // the order up, side, down must stay the same in all three.
  const ObjectRef* sprites[] = {&_sprSkill1, &_sprSkill2, &_sprSkill3};
  std::string* offNames[] = {&_strSkill1_off, &_strSkill2_off, &_strSkill3_off};
  for (int k = 0; k < 3; ++k) {
    const auto skill = static_cast<Skill>(k);
    *offNames[k] = SkillObj::CoolingSprite(skill, store);
    // The cooling name is stored even when the sprite is missing, because CoolButton needs it
    // later for the button's own child.
    if (GameObject* sprite = sprites[k]->get())
      if (auto* widget = sprite->GetComponent<engine::UISprite>())
        widget->spriteName = SkillObj::ReadySprite(skill, store);
  }
}

std::string SkillActBtn::SkillValue(int index) {
  // Index 1 is up and 2 is side; any other index reads the down skill's level.
  const std::string& level = index == 1   ? SkillDataInfo::m_UpSkillLev
                             : index == 2 ? SkillDataInfo::m_LarSkillLev
                                          : SkillDataInfo::m_DownSkillLev;
  return SkillTable::GetSkillValue(index, Level(level));
}

// Called at the top of each IsReady check, before its conditions, so refused presses are reported
// too.
void SkillActBtn::ReportRageEvent() {
  if (RageSystem* rage = RageSystem::Find())
    rage->CalculationRageGageByWallWays("Fish_SkillAttack_Rage_Inc", 0);
}

void SkillActBtn::StateVibration(const char* index) {
  SharedObject2& so = Shared();
  // The index is stored before the flag beside it is raised, and the same index goes to the
  // vibrator at once.
  so.m_StateVibIndex = index;
  so.m_StateVib = true;
  Subsystems::Get<IFeedback>().SetVibrator(index);
}

void SkillActBtn::ShowBanner(int index, const std::string& text, float seconds) {
  IngameFightUI* hud = IngameFightUI::Find();
  // Without the HUD there is neither a text to show nor a timer to set.
  if (!hud) return;
  // Clears the three texts first, so the banner of a skill fired moments ago does not overlap the
  // new one.
  for (const ObjectRef* banner : {&hud->SkillEffectUpTxt, &hud->SkillEffectSideTxt, &hud->SkillEffectDownTxt})
    Show(banner->get(), false);
  const ObjectRef& effect = index == 1   ? hud->SkillEffectUp
                            : index == 2 ? hud->SkillEffectSide
                                         : hud->SkillEffectDown;
  const ObjectRef& label = index == 1   ? hud->SkillEffectUpTxt
                           : index == 2 ? hud->SkillEffectSideTxt
                                        : hud->SkillEffectDownTxt;
  Show(effect.get(), true);
  Show(label.get(), true);
  if (GameObject* text2 = label ? label->Child("Label2") : nullptr)
    if (auto* widget = text2->GetComponent<engine::UILabel>()) widget->text = text;
  // Each skill has its own timer in the HUD, and only the one that fired is set; the others keep
  // running as they were.
  if (index == 1) hud->SetUpSkillEffectTime(seconds);
  if (index == 2) hud->SetSideSkillEffectTime(seconds);
  if (index == 3) hud->SetDownSkillEffectTime(seconds);
}

// Not a plain query: each call also reports a rage event, so an extra call adds an extra report.
bool SkillActBtn::IsReady_Skill_1() {
  ReportRageEvent();
  const SharedObject2& so = Shared();
  // In the tutorial the skill needs m_UseSkill1 and no skill action in progress under
  // m_TutorialSkillAct; outside it neither flag counts.
  if (so.m_IsTutorial && (so.m_TutorialSkillAct || !so.m_UseSkill1)) return false;
  const SkillObj* skills = SkillObj::Find();
  // Without a SkillObj nothing can hold the skill back, so it counts as ready.
  return !(skills && skills->bUpSkill);
}

bool SkillActBtn::IsReady_Skill_2() {
  ReportRageEvent();
  const SharedObject2& so = Shared();
  // As for the first skill, with the tutorial's step "3" blocked as well.
  if (so.m_IsTutorial && (so.m_TutorialSkillAct || !so.m_UseSkill2 || so.g_TutorialNum == "3")) return false;
  const SkillObj* skills = SkillObj::Find();
  return !(skills && skills->bSideSkill);
}

bool SkillActBtn::IsReady_Skill_3() {
  ReportRageEvent();
  const SharedObject2& so = Shared();
  if (so.m_IsTutorial && so.m_TutorialSkillAct) return false;
  // Happens ahead of the bDownSkill test, so a press sets AutoTensionUp on the reel even when that
  // test then refuses the skill.
  if (GameObject* reelBG = GameObject::Find("Reel_BG"))
    if (cReel2* reel = reelBG->GetComponent<cReel2>()) reel->AutoTensionUp = true;
  const SkillObj* skills = SkillObj::Find();
  if (skills && skills->bDownSkill) return false;
  // Outside the tutorial the skill is ready here; inside it m_UseSkill3 must be set and the step
  // must not be "3".
  return !so.m_IsTutorial || (so.m_UseSkill3 && so.g_TutorialNum != "3");
}

void SkillActBtn::onSkill1Click(GameObject*) {
  if (!IsReady_Skill_1()) return;
  SharedObject2& so = Shared();
  StateVibration("12");
  SkillObj* skills = SkillObj::Find();
  if (IngameFightUI* hud = IngameFightUI::Find()) hud->ShowUpSkillTouchUI(false);
  if (skills) CoolButton(skills->up.get(), "Sprite_jerk", _strSkill1_off);
  StartSkillEffectByString("Skill_Camera_jerk");
  StartSkillReelEffectByString("Skill_Rill_jerk");
  PlayCharacterAnimation(32);
  Subsystems::Get<IFeedback>().PlayEffectSound(65);

  GameObject* fightingFish = GameObject::Find("FightingFish");
  // The rest works on the fish's object; the vibration, animation and sound above do not depend on
  // it.
  if (!fightingFish) return;
  // Kept as text because the banner shows it unchanged, while the fish gets it as a number for the
  // distance effect.
  const std::string value = SkillValue(1);
  if (skills) skills->ResetCoolTimeAniByName("UP");
  if (auto* behaviour = fightingFish->GetComponent<cFightingFish>())
    behaviour->StartSkillEffectDistance(Number(value));
  ShowBanner(1, value, 3);
  if (skills) {
    // Exactly one of the three calls gets true, here and in the other two handlers, so SkillObj is
    // told of a single skill at a time.
    skills->UpSkillStart(true);
    skills->SideSkillStart(false);
    skills->DownSkillStart(false);
  }
  // m_Skill1Use works as a latch: m_Skill1 is raised by the first use and not again while the
  // latch holds.
  if (!so.m_Skill1Use) {
    so.m_Skill1 = true;
    so.m_Skill1Use = true;
  }
  HideTutorialArrow("anim_arrow1");
}

void SkillActBtn::onSkill2Click(GameObject*) {
  if (!IsReady_Skill_2()) return;
  SharedObject2& so = Shared();
  StateVibration("13");
  StartSkillReelEffectByString("Skill_Rill_atk");
  SkillObj* skills = SkillObj::Find();
  if (skills) skills->ResetCoolTimeAniByName("SIDE");

  cFish* fish = GameDataObject::GetInstance()->m_Fish.get();
  // The camera pair follows the side the fish is on.
  if (fish && fish->m_FightingObject) so.FightingFishX = fish->GetFightingFishPos().x;
  // A position right of 0 picks the left-hand clip and animation 29; 0 or less picks the
  // right-hand pair. With no fish object, the last stored position decides.
  const bool left = so.FightingFishX > 0;
  PlayCharacterAnimation(left ? 29 : 30);
  StartSkillEffectByString(left ? "Skill_Camera_Latk" : "Skill_Camera_Ratk");
  Subsystems::Get<IFeedback>().PlayEffectSound(63);
  IngameFightUI* hud = IngameFightUI::Find();
  if (hud) hud->ShowLeftRightSkillTouchUI(false, true);
  if (skills) CoolButton(skills->side.get(), "Sprite_lratk", _strSkill2_off);

  const float value = Number(SkillValue(2));
  const float atk = Number(engine::TextOrEmpty(CCharacterStatusInfo::Total.Atk));
  // A skill value of 1.5 and an attack of 200 make 300 damage. Against 250 life that leaves -50,
  // which is then raised to 0 while the fish goes into the Grogy state.
  const float damage = value * atk;
  if (fish) {
    stFightingInfo& info = fish->m_FightingFishInfo;
    info.m_fRemainStrength -= damage;
    // Called before the state can change, so the HUD receives the state the fish was in when it
    // was hit.
    if (hud) hud->SetFishHealthUI(fish->GetFightingFishState(), info.m_fRemainStrength, damage, false, true);
    if (info.m_fRemainStrength < 0) {
      info.m_fRemainStrength = 0;
      fish->SetFightingFishState(State::eFightingFishState_Grogy);
      // The pattern display is set separately, as the health call above was made with the earlier
      // state.
      if (hud) hud->SetFishPatternUI(State::eFightingFishState_Grogy);
    }
  }
  // The side banner shows the damage dealt, whereas the other two show the value from the skill
  // table.
  ShowBanner(2, engine::FormatNumber(atk * value, "0"), 3);
  if (!so.m_Skill2Use) {
    so.m_Skill2 = true;
    so.m_Skill2Use = true;
  }
  HideTutorialArrow("anim_arrow2");

  // Sent for each accepted use, whether or not there was a fish to hit.
  sideskillquest::Report(Subsystems::Get<IQuests>());
  if (skills) {
    skills->UpSkillStart(false);
    skills->SideSkillStart(true);
    skills->DownSkillStart(false);
  }
}

void SkillActBtn::onSkill3Click(GameObject*) {
  if (!IsReady_Skill_3()) return;
  SharedObject2& so = Shared();
  StateVibration("14");
  SkillObj* skills = SkillObj::Find();
  if (IngameFightUI* hud = IngameFightUI::Find()) hud->ShowDownSkillTouchUI(false);
  if (skills) CoolButton(skills->down.get(), "Sprite_pumping", _strSkill3_off);
  // Cleared before the new camera clip is started.
  so.g_SkillAniPlaying = false;
  StartSkillEffectByString("Skill_Camera_pumping");
  PlayCharacterAnimation(31);
  Subsystems::Get<IFeedback>().PlayEffectSound(64);
  if (skills) skills->ResetCoolTimeAniByName("DOWN");

  const std::string value = SkillValue(3);
  // Only the effect on the fish depends on this object; the banner and the skill start below
  // happen without it.
  if (GameObject* fightingFish = GameObject::Find("FightingFish"))
    if (auto* behaviour = fightingFish->GetComponent<cFightingFish>())
      behaviour->SetSkillEffectTime(Number(value));
  // The table value serves both as text and as duration: a value of "5" shows 5 and keeps the
  // banner for 5 seconds, matching the time given to the fish.
  ShowBanner(3, value, Number(value));
  if (!so.m_Skill3Use) {
    so.m_Skill3 = true;
    so.m_Skill3Use = true;
  }
  HideTutorialArrow("anim_arrow3");
  if (skills) {
    skills->UpSkillStart(false);
    skills->SideSkillStart(false);
    skills->DownSkillStart(true);
  }
}

void SkillActBtn::Update() {
  // Keys are read in the store build alone; elsewhere the button messages are the way in.
  if (!GLOBAL::IsRunningWSAStore()) return;
  auto shown = [](const ObjectRef& panel) { return panel && panel->activeInHierarchy(); };
  using engine::Input;
  using engine::KeyCode;
  // The chain handles at most one key per frame, Z before X before C, and a key counts only while
  // its panel is visible in the scene. Acting on release gives one use per press, however long the
  // key is held.
  if (shown(_Skill1_Panel) && Input::GetKeyUp(KeyCode::Z)) {
    if (IsReady_Skill_1()) onSkill1Click();
  } else if (shown(_Skill2_Panel) && Input::GetKeyUp(KeyCode::X)) {
    if (IsReady_Skill_2()) onSkill2Click();
  } else if (shown(_Skill3_Panel) && Input::GetKeyUp(KeyCode::C) && IsReady_Skill_3()) {
    onSkill3Click();
  }
}

void SkillActBtn::StartSkillEffectByString(const std::string& name) {
  // Plays nothing when the fight camera is absent or has no Animation component.
  PlayAnimation(GameObject::Find("FightingCamera"), name);
}

void SkillActBtn::StartSkillReelEffectByString(const std::string& name) {
  // Uses the reel's full path, unlike the third skill's check, which finds it by its short name.
  PlayAnimation(GameObject::Find("UI Root (2D)/Camera_ui/Anchor_Right/Panel_1/Reel_BG"), name);
}
