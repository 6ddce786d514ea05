/*
 * Fills and runs the screen shown when a catch is released, with its size, grade and stars, the
 * fish model, and the experience each worn costume part gained. SetReleaseFishScene is the entry:
 * it fills the labels, then has SetGrowItemInfo turn the growth entries into bar state and
 * SetReleaseFishObj ask for the model, which SetReleaseFish later sizes and places. From then on
 * Update steps the auto-fishing countdown and the growth bars, both kept going by flags on the
 * shared object and on this component. The table kParts ties each part code to its own panel, bar
 * and numbers, so the same code serves all four parts.
 */
#include "fishing/fight/release/ClickFishReleaseBtn.h"

#include <cmath>
#include <string_view>

#include "character/ui/Widgets.h"
#include "character/worn/cosSelectInfo.h"
#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/IUpgrade.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/fish/FishSizeTable.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/results/ResultCountdown.h"
#include "fishing/session/auto/AutoChecker.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/AssetArchive.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Time.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

// One costume part's row. The pointers to members let SetGrowItemInfo and StepBars loop over the
// parts while each part keeps its numbers in its own fields of the component.
struct ClickFishReleaseBtn::Part {
  std::string_view code;  ///< the answer's "parts"
  const char* iconChild;
  // Held by address, so SetGrowItemInfo reads the grade as it stands when the panel is filled, not
  // as it was when the table was built.
  const std::string* wornGrade;
  ObjectRef ClickFishReleaseBtn::*panel;
  ObjectRef ClickFishReleaseBtn::*bar;
  // This and beforExp are working values, not a record of the answer: StartExpAnimation moves them
  // forward until they reach the current level's numbers.
  float ClickFishReleaseBtn::*beforMaxExp;
  float ClickFishReleaseBtn::*beforExp;
  float ClickFishReleaseBtn::*curMaxExp;
  float ClickFishReleaseBtn::*curExp;
  // Full bars still to run before the last, partial one; counted down as the bar rolls over.
  int ClickFishReleaseBtn::*levUpCnt;
  // True once the bar has nothing left to run, either because the part is at its top level or
  // because its animation has ended. StepBars skips such a part and Update waits for these flags.
  bool ClickFishReleaseBtn::*growMax;
};

// In the order the bars run.
const ClickFishReleaseBtn::Part ClickFishReleaseBtn::kParts[4] = {
    {"5", "ItemHair", &cosSelectInfo::m_HairGrade, &ClickFishReleaseBtn::m_GrowHairObj,
     &ClickFishReleaseBtn::m_GrowHairProgress, &ClickFishReleaseBtn::m_HairBeforMaxExp,
     &ClickFishReleaseBtn::m_HairBeforExp, &ClickFishReleaseBtn::m_HairCurMaxExp,
     &ClickFishReleaseBtn::m_HairCurExp, &ClickFishReleaseBtn::m_HairLevUpCnt,
     &ClickFishReleaseBtn::m_HairGrowMax},
    {"8", "ItemAccesory", &cosSelectInfo::m_AccessoryGrade, &ClickFishReleaseBtn::m_GrowAccObj,
     &ClickFishReleaseBtn::m_GrowAccProgress, &ClickFishReleaseBtn::m_AccBeforMaxExp,
     &ClickFishReleaseBtn::m_AccBeforExp, &ClickFishReleaseBtn::m_AccCurMaxExp,
     &ClickFishReleaseBtn::m_AccCurExp, &ClickFishReleaseBtn::m_AccLevUpCnt,
     &ClickFishReleaseBtn::m_AccGrowMax},
    {"7", "ItemPants", &cosSelectInfo::m_PantsGrade, &ClickFishReleaseBtn::m_GrowPantsObj,
     &ClickFishReleaseBtn::m_GrowPantsProgress, &ClickFishReleaseBtn::m_PantsBeforMaxExp,
     &ClickFishReleaseBtn::m_PantsBeforExp, &ClickFishReleaseBtn::m_PantsCurMaxExp,
     &ClickFishReleaseBtn::m_PantsCurExp, &ClickFishReleaseBtn::m_PantsLevUpCnt,
     &ClickFishReleaseBtn::m_PantsGrowMax},
    {"6", "ItemUpper", &cosSelectInfo::m_UpperGrade, &ClickFishReleaseBtn::m_GrowUpperObj,
     &ClickFishReleaseBtn::m_GrowUpperProgress, &ClickFishReleaseBtn::m_UpperBeforMaxExp,
     &ClickFishReleaseBtn::m_UpperBeforExp, &ClickFishReleaseBtn::m_UpperCurMaxExp,
     &ClickFishReleaseBtn::m_UpperCurExp, &ClickFishReleaseBtn::m_UpperLevUpCnt,
     &ClickFishReleaseBtn::m_UpperGrowMax},
};

namespace {

// Used twice: InScene finds the component by this name, and Update runs only on an object that
// bears it. Renaming the scene object without changing this stops both.
constexpr std::string_view kSceneObject = "Release";

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

// Only a change is made: the step re-asserts the same state on many frames.
void Show(GameObject* obj, bool shown) {
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}

// Like the helpers around it, passes over a null object or one without the widget, so callers can
// hand in a lookup's result unchecked.
void SetSprite(GameObject* obj, std::string_view name) {
  if (!obj) return;
  if (auto* sprite = obj->GetComponent<engine::UISprite>()) {
    if (sprite->spriteName != name) sprite->spriteName = name;
  }
}

void SetText(GameObject* obj, const std::string& text) {
  if (!obj) return;
  if (auto* label = obj->GetComponent<engine::UILabel>()) {
    if (label->text != text) label->text = text;
  }
}

void SetBar(GameObject* bar, float value) {
  if (!bar) return;
  if (auto* slider = bar->GetComponent<engine::UIProgressBar>()) slider->SetValue(value);
}

/// The growth answer's whole numbers; what is not one reads 0, logged once per field.
int WholeOr0(const std::string& text, std::string_view field) {
  if (auto value = engine::TryParseInt32(text)) return *value;
  kitui::WarnOnce("release: a growth entry's \"" + std::string(field) +
                  "\" is not a whole number; it reads 0");
  return 0;
}
float DecimalOr0(const std::string& text, std::string_view field) {
  const auto value = engine::TryParseFloat(text);
  // Infinity and NaN are refused as well as unreadable text, since either would spread through the
  // bar's sums and its fill.
  if (value && std::isfinite(*value)) return *value;
  kitui::WarnOnce("release: a growth entry's \"" + std::string(field) + "\" is not a number; it reads 0");
  return 0;
}

/// A bar's fill; a bar without a full size counts as full, so no NaN reaches it.
float Ratio(float value, float fullSize) { return fullSize > 0 ? value / fullSize : 1.0f; }

/// The costume table's icon for an item id; an id the index lacks shows the first row's.
std::string CostumeIcon(const std::string& itemId) {
  const SharedObject2& so = Shared();
  int row = 0;
  // Two different fallbacks follow: an unknown id or an unreadable row number ends at row 0, while
  // a row outside the list, which with an empty list is every row, gives no icon.
  if (const auto at = so.HashTableCos.find(itemId); at != so.HashTableCos.end())
    row = engine::TryParseInt32(at->second).value_or(0);
  if (row < 0 || static_cast<std::size_t>(row) >= so.costumeList.size()) {
    kitui::WarnOnce("release: the costume table has no row for item \"" + itemId + "\"; no icon is shown");
    return {};
  }
  return engine::TextOrEmpty(so.costumeList[static_cast<std::size_t>(row)].ItemIcon);
}

void StopRollSound() {
  if (SoundScript* loops = SoundScript::Find()) loops->StopSound(ClickFishReleaseBtn::kRollSound);
}

}  // namespace

ClickFishReleaseBtn* ClickFishReleaseBtn::InScene() {
  GameObject* release = scenelookup::Required("Ingame", kSceneObject);
  return release ? scenelookup::RequiredComponent<ClickFishReleaseBtn>(*release, "ClickFishReleaseBtn")
                 : nullptr;
}

// Compares the exact text, so "01" counts as no grade and shows the same box as an unequipped
// slot.
const char* ClickFishReleaseBtn::GetGradeSpriteName(const std::string& grade) {
  if (grade == "0") return "itembox_normal";
  if (grade == "1") return "itembox_legend";
  if (grade == "2") return "itembox_rare";
  if (grade == "3") return "itembox_unique";
  return "noEquip";
}

// Grade 1 is "grade_d" and grade 5, at index 4, is "grade_s". Outside 1 to 5 the result is null,
// and SetReleaseFishScene then leaves the sprite as it was.
const char* ClickFishReleaseBtn::GradeSprite(int grade) {
  static constexpr const char* kGrades[5] = {"grade_d", "grade_c", "grade_b", "grade_a", "grade_s"};
  return grade >= 1 && grade <= 5 ? kGrades[grade - 1] : nullptr;
}

void ClickFishReleaseBtn::LeaveTutorialToMainMenu() {
  SharedObject2& so = Shared();
  so.m_IsTutorial = false;
  // The target is in place before the loading scene is asked for.
  so.NextScene = "Scene_main";
  Subsystems::Get<IScenes>().MoveLoadingScene(true);
  so.m_BeforScene = "Scene_main";
}

// ---- the release request ----

void ClickFishReleaseBtn::OnClick() {
  // A true result drops the click before anything is changed or sent.
  if (_check_delayTime()) return;
  SharedObject2& so = Shared();
  StopRollSound();
  // The fish loader hands the next model to this scene.
  so.g_ReleaseFish = true;
  Subsystems::Get<IUpgrade>().SendExecGorwCostome(engine::TextOrEmpty(so.curFishSeq));
  if (Ingame* ingame = Ingame::Current()) ingame->HideIngamePopup();
  so.g_TutorialQuestShow = true;
  so.g_NextQuestShowFlage = false;
}

// ---- the scene switch ----

void ClickFishReleaseBtn::SetReleaseFishScene() {
  const SharedObject2& so = Shared();
  scenelookup::SetActive("UI Root (2D)", "Camera_ui/Anchor_Right/ResultPanel", false);
  gameObject()->SetActive(true);
  GameObject* anchor = scenelookup::Required(*gameObject(), "UI Root (2D)/Camera/Anchor");
  if (!anchor) return;
  GameObject* rarity = scenelookup::Required(*anchor, "Panel_fishinfo/Panel_rarity");
  static constexpr const char* kStars[5] = {"Icon_full_1", "Icon_full_2", "Icon_full_3", "Icon_full_4",
                                            "Icon_full_5"};
  // All five stars go dark first, because the scene object is reused and a rarer catch before this
  // one would leave its extra stars lit.
  if (rarity)
    for (const char* star : kStars) Show(scenelookup::Required(*rarity, star), false);
  const std::shared_ptr<cFishInfo>& fish = so.m_FishInfo;
  if (!fish) {
    engine::Log::Warning("release: the catch has no fish record; the release scene stays empty");
    return;
  }
  // A rarity of 3 lights the first three stars; one outside 1 to 5 lights none.
  if (rarity && fish->m_iRarity >= 1 && fish->m_iRarity <= 5)
    for (int i = 0; i < fish->m_iRarity; ++i) Show(scenelookup::Required(*rarity, kStars[i]), true);
  scenelookup::SetLabel(*anchor, "Panel_fishsize/Label_num", engine::NumberText(so.curFishHeight));
  if (GameObject* grade = scenelookup::Required(*anchor, "Sprite (grade_s)")) {
    Show(grade, true);
    if (const char* sprite = GradeSprite(so.curFishGrade)) SetSprite(grade, sprite);
  }
  scenelookup::SetLabel(*anchor, "Panel_fishinfo/Label", fish->m_sKName.value_or(""));
  SetGrowItemInfo();
  SetReleaseFishObj();
}

// Run before the entries are read, so a part without a usable entry stays hidden instead of
// showing the last release's growth.
void ClickFishReleaseBtn::InitGrowItemPenal() {
  for (const Part& part : kParts)
    Show(scenelookup::Required(this->*part.panel, "a growth part panel"), false);
}

void ClickFishReleaseBtn::SetGrowItemInfo() {
  SetText(scenelookup::Required(m_GrowPointObj, "m_GrowPointObj"),
          engine::TextOrEmpty(Shared().curFishSellCost));
  InitGrowItemPenal();
  for (const GrowCostumeData& entry : m_GrowCostumeDataList) {
    // Without a level from before there is nothing to compare or animate, so the part's panel
    // stays hidden.
    if (entry.m_PrevGrowth.empty()) continue;
    const Part* part = nullptr;
    for (const Part& candidate : kParts)
      if (candidate.code == entry.m_Parts) part = &candidate;
    if (!part) continue;
    GameObject* panel = (this->*part->panel).get();
    if (!panel) continue;  // logged by InitGrowItemPenal
    Show(panel, true);
    SetSprite(scenelookup::Required(*panel, part->iconChild), CostumeIcon(entry.m_ItemID));
    scenelookup::SetLabel(*panel, "Panel_step/Label_stepnum", entry.m_CurrGrowth);
    SetSprite(scenelookup::Required(*panel, "Sprite (itembox_unique)"), GetGradeSpriteName(*part->wornGrade));

    float& beforMax = this->*part->beforMaxExp;
    float& before = this->*part->beforExp;
    // The only one of these fields read as a decimal; the others must be whole numbers, so "12.5"
    // there would read 0.
    beforMax = DecimalOr0(entry.m_PrevMaxExp, "prev_max_exp");
    before = static_cast<float>(WholeOr0(entry.m_PrevExp, "prev_exp"));
    this->*part->curMaxExp = static_cast<float>(WholeOr0(entry.m_CurrMaxExp, "curr_max_exp"));
    this->*part->curExp = static_cast<float>(WholeOr0(entry.m_CurrExp, "curr_exp"));
    const int prevGrowth = WholeOr0(entry.m_PrevGrowth, "prev_growth");
    const int currGrowth = WholeOr0(entry.m_CurrGrowth, "curr_growth");
    const int maxGrowth = WholeOr0(entry.m_MaxGrowth, "max_growth");
    // Growing from level 3 to 5 gives 2: the bar fills to the end twice, then runs once more up to
    // the current experience.
    this->*part->levUpCnt = currGrowth - prevGrowth;

    GameObject* upgrade = scenelookup::Required(*panel, "Panel_upgrade");
    GameObject* levelUp = upgrade ? scenelookup::Required(*upgrade, "Sprite (icon_levelup)") : nullptr;
    if (prevGrowth < currGrowth) {
      Show(upgrade, true);
      Show(levelUp, true);
      SetSprite(levelUp, "icon_levelup");
    } else {
      Show(levelUp, false);
      Show(upgrade, false);
    }
    GameObject* bar = scenelookup::Required(this->*part->bar, "a growth bar");
    GameObject* maxText = bar ? scenelookup::Required(*bar, "Max_text") : nullptr;
    GameObject* percent = scenelookup::Required(*panel, "Label_num");
    GameObject* sign = scenelookup::Required(*panel, "Label_per");
    if (currGrowth < maxGrowth) {
      Show(maxText, false);
      Show(percent, true);
      Show(sign, true);
      // The bar starts from the state before the release; StepBars moves it on from here.
      const float ratio = Ratio(before, beforMax);
      SetBar(bar, ratio);
      SetText(percent, std::to_string(std::lrint(ratio * 100.0f)));  // halves to even
      this->*part->growMax = false;
    } else {
      // At the top level: a full bar that does not run.
      Show(upgrade, true);
      if (part->code == "5") Show(levelUp, false);
      SetBar(bar, 1.0f);
      Show(maxText, true);
      Show(percent, false);
      Show(sign, false);
      // Marks the bar as done from the start; otherwise Update would wait for a bar that is not
      // meant to run.
      this->*part->growMax = true;
    }
  }
  // Holds the bars at their old values for a moment before they move. StepBars counts this down
  // only while m_StartExpAni is false.
  delay_startExpAnimCnt = DELAY_START_EXP_ANIM;
}

void ClickFishReleaseBtn::SetReleaseFishObj() {
  SharedObject2& so = Shared();
  // A one-time request: auto mode is switched back on for this release and the request is cleared.
  // It has to come before currentAuto is tested below.
  if (so.LastBaitRelease) {
    so.currentAuto = true;
    so.LastBaitRelease = false;
  }
  // Cleared before the countdown may be started, so without one StepCountdown keeps the digits
  // hidden.
  so.AutoResultNumberCount = false;
  if (GameObject* topText = scenelookup::Required("Panel_Autofishing_Ingame2"))
    Show(scenelookup::Required(*topText, "Panel_TopText"), false);
  GameObject* autoPanel = scenelookup::Required("Panel_Autofishing_Ingame");
  if (GameObject* count = autoPanel ? scenelookup::Required(*autoPanel, "Panel_Count") : nullptr) {
    if (so.currentAuto) {
      ResultCountdown::Start(*count);
    } else {
      Show(count, false);
    }
  }
  AutoChecker::ReleaseAutoBtn();

  // The last release's model is removed before the record is looked up, so a failure below leaves
  // the place empty and not with the wrong fish.
  if (GameObject* dummy = scenelookup::Required(m_ReleaseFishDummy, "m_ReleaseFishDummy"))
    engine::DestroyChildren(dummy);
  const int fishIndex = engine::TryParseInt32(engine::TextOrEmpty(so.curFishID)).value_or(0);
  const auto record = XmlDatabase::GetInstance()->GetFishInfo(fishIndex);
  if (!record) {
    engine::Log::Warning("release: no fish record " + std::to_string(fishIndex) + "; no model is shown");
    return;
  }
  const std::string file = record->m_sFileName.value_or("");
  // The name comes from the fish data and goes on to the asset loader, so one that is not a plain
  // file name ends the step here.
  if (!engine::IsPlainFileName(file)) {
    kitui::WarnOnce("release: the fish model \"" + file + "\" is not a plain file name; no model is loaded");
    return;
  }
  Subsystems::Get<IAssetLoading>().SetCoroutineFuntion("fish", file, -1, 0);
}

// Scales the model evenly by the catch's height, hangs it under the dummy that SetReleaseFishObj
// emptied, and passes it to the fought fish if there still is one.
void ClickFishReleaseBtn::SetReleaseFish(GameObject& fish) {
  const float scale = FishSizeTable::GetFishScale(Shared().curFishHeight);
  fish.transform.SetLocalScale({scale, scale, scale});
  if (GameObject* dummy = scenelookup::Required(m_ReleaseFishDummy, "m_ReleaseFishDummy"))
    fish.SetParent(dummy);
  if (const auto& fought = GameDataObject::GetInstance()->m_Fish) fought->SetLandingFish(fish);
}

// ---- the per-frame step ----

void ClickFishReleaseBtn::Update() {
  const SharedObject2& so = Shared();
  // The result button's copy has no scene of its own to run.
  if (!so.AutoRelease || gameObject()->name() != kSceneObject) return;
  StepCountdown();
  StepBars();
  // With all four bars done, the start delay is set again so that the next release also begins
  // with the pause.
  if (m_AccGrowMax && m_HairGrowMax && m_PantsGrowMax && m_UpperGrowMax) {
    m_StartExpAni = false;
    delay_startExpAnimCnt = DELAY_START_EXP_ANIM;
  }
  // Opens once, as the flag is cleared right after. The accessory bar is not waited for here.
  if (so.m_IsTutorial && m_HairGrowMax && m_PantsGrowMax && m_UpperGrowMax && m_TutorialReleaseFish) {
    Subsystems::Get<ITutorial>().OpenTutorial("47");
    m_TutorialReleaseFish = false;
  }
}

void ClickFishReleaseBtn::StepCountdown() {
  SharedObject2& so = Shared();
  GameObject* autoPanel = GameObject::Find("Panel_Autofishing_Ingame");
  GameObject* count = autoPanel ? autoPanel->Child("Panel_Count") : nullptr;
  // Both flags are needed: auto mode, and a countdown that is running.
  if (!so.currentAuto || !so.AutoResultNumberCount) {
    Show(count, false);
    return;
  }
  if (!count) return;
  if (ResultCountdown::StepDigits(*count, so.AutoResultNumberCountTime, ResultCountdown::Now()) !=
      ResultCountdown::Step::Expired)
    return;
  if (so.m_IsTutorial) {
    LeaveTutorialToMainMenu();
  } else {
    if (Ingame* ingame = Ingame::Current()) ingame->FishingReady(false);
    gameObject()->SetActive(false);
  }
  StopRollSound();
  Show(count, false);
  // Makes the expiry act once; on the next frame the test at the top returns early.
  so.AutoResultNumberCount = false;
}

void ClickFishReleaseBtn::StepBars() {
  if (!m_StartExpAni) {
    // The pause is measured in seconds, while the bars advance by a fixed share per frame, so
    // their running time follows the frame rate. The frame that ends the pause moves no bar yet.
    if (delay_startExpAnimCnt > 0) delay_startExpAnimCnt -= engine::Time::deltaTime();
    if (delay_startExpAnimCnt <= 0) m_StartExpAni = true;
    return;
  }
  for (const Part& part : kParts) {
    if (this->*part.growMax) continue;
    // The last four arguments after the level count's place in the row include references into the
    // component, which is how progress carries over from frame to frame.
    StartExpAnimation((this->*part.bar).get(), (this->*part.panel).get(), this->*part.curExp,
                      this->*part.curMaxExp, this->*part.levUpCnt, this->*part.growMax, this->*part.beforExp,
                      this->*part.beforMaxExp);
  }
}

// Moves one bar by one frame. Example: 80 of 100 before, one level gained, now 30 of 200. The bar
// climbs from 80 in steps of 100 / kBarFrames until it is full, then restarts at 0 with size 200
// and the count at 0. It climbs again in steps of 200 / kBarFrames, is held at 30, shows "15.0"
// and sets the done flag.
void ClickFishReleaseBtn::StartExpAnimation(GameObject* progressObj, GameObject* partsObj, float partsCurExp,
                                            float partsCurMaxExp, int& partsLevCnt, bool& partsFlage,
                                            float& partsBeforeExp, float& partsBeforeMaxExp) {
  if (partsFlage) return;
  if (partsLevCnt < 1) {
    // Without a full size at the current level the bar could never reach its value.
    if (partsCurMaxExp <= 0) {
      partsBeforeExp = partsCurExp;
      partsFlage = true;
    } else {
      partsBeforeExp += partsCurMaxExp / kBarFrames;
      // The last step is cut back, so the bar ends exactly on the current experience whatever the
      // step size.
      if (partsBeforeExp > partsCurExp) {
        partsBeforeExp = partsCurExp;
        partsFlage = true;
      }
    }
  } else {
    // While levels remain, the step is a share of the size the bar is now drawn against. If that
    // size is 0, Ratio gives 1 and the level rolls over at once.
    partsBeforeExp += partsBeforeMaxExp / kBarFrames;
  }
  const float ratio = Ratio(partsBeforeExp, partsBeforeMaxExp);
  GameObject* percent = partsObj ? partsObj->Child("Label_num") : nullptr;
  // With a count of 0 the cut above keeps the value within the current experience, so the function
  // ends here, on the final frame too. A negative count, from a level that dropped, passes on and
  // is finished below after a single step.
  if ((partsLevCnt >= 1 && ratio < 1) || (partsLevCnt == 0 && partsBeforeExp <= partsCurExp)) {
    SetBar(progressObj, ratio);
    SetText(percent, engine::FormatComposite("{0:0.0}", ratio * 100.0f));
    return;
  }
  // A step can overshoot, so the full bar is shown as exactly 1 and "100.0".
  if (ratio >= 1) {
    SetBar(progressObj, 1.0f);
    SetText(percent, "100.0");
  }
  if (partsLevCnt < 1) {
    partsFlage = true;
  } else {
    partsBeforeExp = 0;
    // From the first rollover on, the current level's size is used. For a gain of two levels the
    // middle one is therefore drawn with the last level's size, as only the first and last sizes
    // are kept.
    partsBeforeMaxExp = partsCurMaxExp;
    --partsLevCnt;
  }
}
