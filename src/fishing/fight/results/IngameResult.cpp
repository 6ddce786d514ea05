/*
 * Runs the screen shown after a landed catch. SetLandingInfo fills it from the catch held in
 * SharedObject2, picks the buttons, passes on the quests and arms the reveals, which Update then
 * plays frame by frame. The size digits roll on frame time and keep the experience block moving
 * while they do; their stop lets the popups begin once the landing flags are set. The grade, the
 * new-record mark and the guides follow on a separate real-time delay. Beside these, an
 * auto-fishing countdown may settle the catch without a click.
 */
#include "fishing/fight/results/IngameResult.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "character/basic/CharacterInfoEx.h"
#include "character/model/cCharacter.h"
#include "character/ui/Widgets.h"
#include "core/interfaces/IFishSale.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/IRewards.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/tables/ExpTable.h"
#include "data/tables/SettingTable.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/fight/results/CatchDisplay.h"
#include "fishing/fight/results/CatchKind.h"
#include "fishing/fight/results/LandingQuests.h"
#include "fishing/fight/results/ResultCountdown.h"
#include "fishing/fight/results/ResultSound.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

// Only a change is made: the reveal re-asserts the same state on many frames.
void Show(GameObject* obj, bool shown) {
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}
void Show(const IngameResult::ObjectRef& obj, bool shown) { Show(obj.get(), shown); }

void SetText(GameObject* obj, const std::string& text) {
  if (!obj) return;
  if (auto* label = obj->GetComponent<engine::UILabel>()) label->text = text;
}
void SetText(const IngameResult::ObjectRef& obj, const std::string& text) { SetText(obj.get(), text); }

void SetSprite(GameObject* obj, std::string_view name) {
  if (!obj) return;
  if (auto* sprite = obj->GetComponent<engine::UISprite>()) sprite->spriteName = name;
}

void MoveX(GameObject* obj, float x) {
  if (!obj) return;
  engine::Vector3 at = obj->transform.localPosition();
  at.x = x;
  obj->transform.SetLocalPosition(at);
}

/// A number the server sent as text; anything that is not a finite number reads 0.
float NumberOr0(const std::string& text) {
  // Infinity and NaN are turned into 0 here because the results are divided, compared and shown as
  // bar shares further on.
  const float value = engine::TryParseFloat(text).value_or(0.0f);
  return std::isfinite(value) ? value : 0.0f;
}
float NumberOr0(const engine::OptString& text) { return NumberOr0(engine::TextOrEmpty(text)); }
int IntegerOr0(const engine::OptString& text) {
  return engine::TryParseInt32(engine::TextOrEmpty(text)).value_or(0);
}

// A missing manager or table reads as 0, which callers take as a normal value: a popup wait of 0
// means no wait, and an experience step of 0 leaves the gain counter standing.
float Setting(const char* name) {
  GameObject* manager = GameObject::Find("SceneManager");
  const SettingTable* table = manager ? manager->GetComponent<SettingTable>() : nullptr;
  return table ? table->GetValueBySettingName(name) : 0.0f;
}

const CharacterInfoEx* CharacterTotals() {
  GameObject* manager = GameObject::Find("SceneManager");
  return manager ? manager->GetComponent<CharacterInfoEx>() : nullptr;
}

// Rarity 4 turns "Name" into "[ffcc00]Name[-]", where the "[-]" closes the colour again. A rarity
// without a colour leaves the name bare.
std::string NameInRarityColour(const std::string& name, int rarity) {
  const char* colour = catchdisplay::RarityColour(rarity);
  return colour ? colour + name + "[-]" : name;
}

// The digit sprites, made once so the roll assigns without building names.
const std::array<std::string, 10>& DigitSprites() {
  static const std::array<std::string, 10> names = [] {
    std::array<std::string, 10> out;
    for (int d = 0; d < 10; ++d) out[d] = "num_fish_" + std::to_string(d);
    return out;
  }();
  return names;
}

// Four whole digits and one decimal; SizeSprites and ShowFishSize both count on this split.
constexpr std::size_t kDigitPlaces = 5;
constexpr std::string_view kLargestSize = "9999.9";

}  // namespace

// The release scene has a scale of its own: grade 1 is "grade_c" here but "grade_d" there, so the
// two lookups cannot stand in for each other.
const char* IngameResult::GradeSprite(int grade) {
  static constexpr std::array<const char*, 5> kGrades = {"grade_c", "grade_b", "grade_a", "grade_s",
                                                         "grade_ss"};
  return grade >= 1 && grade <= 5 ? kGrades[grade - 1] : nullptr;
}

// Works on the text, not on a number, so the decimals are cut and not rounded: "45.37" gives the
// sprites 4, 5, 3, and "45" or "45." gives 4, 5, 0. An empty text gives a single 0.
std::vector<std::string> IngameResult::SizeSprites(std::string_view height) {
  const std::size_t point = height.find('.');
  std::string_view whole = height.substr(0, point);
  if (whole.size() > kDigitPlaces - 1) {
    kitui::WarnOnce("result: the size \"" + std::string(height) + "\" has more digits than the screen; " +
                    std::string(kLargestSize) + " is shown");
    // This recurses once at most, as the largest size has exactly four whole digits and passes the
    // test above.
    return SizeSprites(kLargestSize);
  }
  std::vector<std::string> names;
  names.reserve(whole.size() + 1);
  for (char c : whole) names.push_back("num_fish_" + std::string(1, c));
  const bool hasDecimal = point != std::string_view::npos && point + 1 < height.size();
  names.push_back("num_fish_" + std::string(1, hasDecimal ? height[point + 1] : '0'));
  return names;
}

// A treasure or raid catch waits for the player's click. "superRaid" is not held back, since
// IsRaid matches only "raid" and "riad"; SettleCountdown has a branch for it.
bool IngameResult::StartsCountdown(bool autoBaitEquip, std::string_view type, bool currentAuto) {
  return autoBaitEquip && type != "treasure" && !catchkind::IsRaid(type) && currentAuto;
}

void IngameResult::Start() {
  m_ExpAniValue = Setting("Exp_Ani");
  m_ExpProgressValue = Setting("Exp_progress");
  m_ShopPopUpTime = Setting("Popup_Acitve_Time");
}

// ---- the opening ----

void IngameResult::SetLandingInfo() {
  SharedObject2& so = Shared();
  const std::string type = engine::TextOrEmpty(so.curFishType);
  Ingame* ingame = Ingame::Current();

  // 1. The event button and its points.
  if (GameObject* eventBtn = ingame ? ingame->eventBtn.get() : nullptr) {
    // Points of "0" hide the button. With other points a raid catch gets the label but not the
    // button, which SetResultButtons hides for it later.
    if (so.eventFishpt == "0") {
      Show(eventBtn, false);
    } else {
      if (!catchkind::IsRaid(type)) Show(eventBtn, true);
      SetText(eventBtn->Child("Label_num"), so.eventFishpt);
    }
  }
  // 2. Auto flags.
  so.AutoResultNumberCount = false;
  // The catch made with the last bait still counts as an auto catch. This has to come before the
  // countdown test below, which reads currentAuto.
  if (so.LastBait) {
    so.currentAuto = true;
    so.LastBaitRelease = true;
    so.LastBait = false;
  }
  // 3.
  GameObject* autoPanel = scenelookup::Required("Panel_Autofishing_Ingame");
  if (autoPanel) {
    Show(autoPanel->Child("Button_off"), false);
    Show(autoPanel->Child("Button_on"), false);
  }
  if (GameObject* topText = scenelookup::Required("Panel_Autofishing_Ingame2"))
    Show(topText->Child("Panel_TopText"), false);
  // 4. The auto-sell countdown.
  if (ingame && autoPanel && StartsCountdown(ingame->GetAutoBaitEquip(), type, so.currentAuto)) {
    if (GameObject* count = scenelookup::Required(*autoPanel, "Panel_Count")) ResultCountdown::Start(*count);
  }
  // 5.
  if (GameObject* panel2 = scenelookup::Required("Panel_2")) Show(panel2->Child("Panel_TimeLimit"), false);
  so.InGameScreen = false;
  // 6. The landed fish's record, for the other screens.
  const int fishIndex = IntegerOr0(so.curFishID);
  auto record = XmlDatabase::GetInstance()->GetFishInfo(fishIndex);
  if (record) {
    // The other screens get a copy of their own. When no record is found the pointer is reset, so
    // that they do not go on showing the fish of the catch before.
    so.CurLandingFish = std::make_shared<cFishInfo>(*record);
  } else {
    engine::Log::Warning("result: no fish record " + std::to_string(fishIndex) + "; the name stays empty");
    so.CurLandingFish.reset();
  }
  // 7.
  SetResultButtons();
  // 8, 9.
  so.CurLandingFishGrade = so.curFishGrade;
  if (ingame) Show(ingame->fishtabbox, true);
  // 10. Landing quests and the friend's-aquarium marks.
  if (so.bFriendAqua) {
    if (record) FriendFishLandingQuest(*record, so.curFishGrade);
  } else if (!so.m_IsTutorial && record) {
    FishLandingSubQuest(*record, so.curFishGrade);
    FishLandingQuest(*record, so.curFishGrade);
  }
  catchdisplay::ShowFriendAquaMarks(so.bFriendAqua);
  // 11, 12. Sell cost and the best catch of this fish.
  Show(NewRecord, false);
  SetText(SellCost, engine::TextOrEmpty(so.curFishSellCost));
  SetText(FirstUserID, engine::TextOrEmpty(so.topUserID));
  SetText(FirstUserFishHeight, engine::TextOrEmpty(so.topUserFishHeight));
  if (GameObject* height = FirstUserFishHeight.get(); height && height->parent()) {
    const std::string& top = engine::TextOrEmpty(so.topUserGrade);
    // Only a one-character grade is read: "3" becomes 3 and shows "grade_a". An empty or longer
    // text becomes 0, for which GradeSprite gives null and the sprite stays as it is.
    const int topGrade = top.size() == 1 ? top[0] - '0' : 0;
    if (const char* sprite = GradeSprite(topGrade))
      SetSprite(height->parent()->Child("Sprite (grade_s)"), sprite);
  }
  // 13, 14.
  Show(Grade, false);
  SetText(fishname, NameInRarityColour(record ? record->m_sKName.value_or("") : "", so.curFishRarity));
  // 15.
  if (GameObject* rightBg = GameObject::Find("Panel_right_bg"))
    SetText(rightBg->Child("Label_fishpt"), engine::TextOrEmpty(so.g_UserRankPoint));
  // 16.
  SetExpInfo();
  // 17. The reveals.
  bResultShow = true;
  // StepGradeReveal measures its delay from this moment, while the size reveal adds up frame time
  // from the zeros set below.
  fResultStartTime = engine::Time::realtimeSinceStartup();
  m_ExpSizeAniStartTime = 0;
  m_ShowSizeTime = 0;
  m_InitFlage = true;
  m_ShowExpSizeFlage = true;
  // A level-up holds back the shop offers of its own catch only.
  m_LevFlage = false;
  Show(m_PanelBoss, false);
  Show(m_PanelRaid, false);
  // ShowFishSize appends to this list, so the digits of the catch before have to go first.
  m_FishHeightList.clear();
  // Forgetting the text last shown makes StepGradeReveal write the gold label anew for this catch.
  m_ShownGoldPerHour.clear();
  // 18.
  InitData();
  // 19. Stars; rarities above five show all five.
  const int stars = std::clamp(so.curFishRarity, 0, static_cast<int>(m_StarMakList.size()));
  for (int i = 0; i < stars; ++i) Show(m_StarMakList[i], true);
  // 20.
  if (const auto& character = GameDataObject::GetInstance()->m_MyCharacter) character->PlayAnimation(0);
}

// Picks one row of button states per kind of catch. The raid flag goes before the type and is used
// up here, so it shapes one result only. A type without a row, such as "superRaid", leaves all the
// buttons as they are.
void IngameResult::SetResultButtons() {
  SharedObject2& so = Shared();
  GameObject* panel = scenelookup::Required("ResultPanel");
  GameObject* buttons = panel ? scenelookup::Required(*panel, "Result_btn") : nullptr;
  if (!buttons) return;
  Ingame* ingame = Ingame::Current();
  GameObject* eventBtn = ingame ? ingame->eventBtn.get() : nullptr;
  // -1 leaves the button as it is.
  struct Row {
    int aqua, take, ok, sell, release, event;
  };
  Row row{};
  const std::string type = engine::TextOrEmpty(so.curFishType);
  if (so.g_RaidBtnSetFlage) {
    row = {0, 0, 1, 0, 0, 0};
    so.g_RaidBtnSetFlage = false;
  } else if (type == "fish") {
    // For a fish without points the event button is left alone, because SetLandingInfo has hidden
    // it already.
    row = {1, 0, 0, 1, 1, so.eventFishpt != "0" ? 1 : -1};
  } else if (type == "creep") {
    row = {0, 0, 1, 0, 0, 0};
  } else if (type == "treasure") {
    row = {0, 1, 0, 0, 0, -1};
  } else if (catchkind::IsRaid(type)) {
    row = {0, 1, 0, 0, -1, 0};
    so.raidFishItemGet = false;
  } else {
    return;
  }
  const auto set = [&](const char* name, int shown) {
    // The lookup is made only for a button that is to change, so a row with -1 does not ask the
    // scene for that button.
    if (shown >= 0) Show(scenelookup::Required(*buttons, name), shown == 1);
  };
  set("Button_Aqua", row.aqua);
  set("Button_Item Take", row.take);
  set("Button_OK", row.ok);
  set("Button_sell", row.sell);
  set("Button_release", row.release);
  if (row.event >= 0) Show(eventBtn, row.event == 1);
}

// Puts the screen back to its state before the reveals: digits, gain, stars and stamps hidden,
// counters at zero. It runs after SetExpInfo, which sets only the targets, so the bar and the gain
// counter start from 0 towards them.
void IngameResult::InitData() {
  m_FishSizeList = {fishsize1, fishsize2, fishsize3, fishsize4, fishsize5};
  for (const ObjectRef& digit : m_FishSizeList) Show(digit, false);
  Show(GainExp, false);
  Show(m_ExpPlusMark, false);
  m_CurExpProgress = 0;
  m_CurExpAni = 0;
  m_StarMakList = {m_StarMak1, m_StarMak2, m_StarMak3, m_StarMak4, m_StarMak5};
  m_StarEmptyMakList = {m_StarMakEmpty1, m_StarMakEmpty2, m_StarMakEmpty3, m_StarMakEmpty4, m_StarMakEmpty5};
  for (const ObjectRef& star : m_StarMakList) Show(star, false);
  for (const ObjectRef& star : m_StarEmptyMakList) Show(star, false);
  Show(m_PanelBoss, false);
  Show(m_PanelRaid, false);
  // Both flags belong to StepSizeReveal: the first lets the roll sound start once, the second
  // keeps the digits rolling until the size is shown.
  m_InitFlage = true;
  m_ShowFishSizeFlage = true;
  MoveX(NewRecord.get(), kNewRecordStampX);
  // With currentAuto off StepCountdown returns at once, so a countdown started earlier in this
  // opening does not settle the catch while the auto-fishing guide is due.
  if (Shared().g_AutoGuideStart) Shared().currentAuto = false;
}

// Shows all eight buttons first and then hides those that do not fit the catch. A creep keeps only
// its OK button, a treasure or raid the release and take buttons, and any other type keeps all
// eight.
void IngameResult::SetReleaseBtn() {
  const std::array<GameObject*, 8> all = {m_FishReleaseBtn.get(), m_AquaBtn.get(),   m_EventBtn.get(),
                                          m_ItemTakeBtn.get(),    m_ItemBtnOK.get(), m_ReleaseBtn.get(),
                                          m_ReleaseOffBtn.get(),  m_SellBtn.get()};
  for (GameObject* button : all) Show(button, true);
  SharedObject2& so = Shared();
  if (GameObject* release = m_FishReleaseBtn.get())
    SetText(release->Child("label_release"), engine::TextOrEmpty(so.curFishSellCost));
  const std::string type = engine::TextOrEmpty(so.curFishType);
  std::array<GameObject*, 2> keep{};
  if (type == "creep") {
    keep = {m_ItemBtnOK.get(), nullptr};
  } else if (type == "treasure" || catchkind::IsRaid(type)) {
    keep = {m_FishReleaseBtn.get(), m_ItemTakeBtn.get()};
  } else {
    return;
  }
  for (GameObject* button : all)
    if (button && button != keep[0] && button != keep[1]) Show(button, false);
}

void IngameResult::StempInit() {
  Show(m_PanelBoss, false);
  Show(m_PanelRaid, false);
  Show(m_PanelSuperRaid, false);
  Show(NewRecord, false);
}

// ---- the per-frame step ----

void IngameResult::Update() {
  StepCountdown();
  if (m_ExpAni) {
    StartExpAni();
    m_ExpAni = false;
  }
  if (m_ShowExpSizeFlage) StepSizeReveal();
  StepPopups();
  if (bResultShow) StepGradeReveal();
}

void IngameResult::StepCountdown() {
  SharedObject2& so = Shared();
  if (!so.currentAuto || !so.AutoResultNumberCount) return;
  GameObject* autoPanel = GameObject::Find("Panel_Autofishing_Ingame");
  GameObject* count = autoPanel ? autoPanel->Child("Panel_Count") : nullptr;
  if (!count) return;
  Show(count, true);
  // Until the countdown expires this call only redraws the digits; what follows runs on the
  // expiring frame.
  if (ResultCountdown::StepDigits(*count, so.AutoResultNumberCountTime, ResultCountdown::Now()) !=
      ResultCountdown::Step::Expired)
    return;
  // A refused settlement leaves AutoResultNumberCount set and the panel shown, so the same test is
  // made again on the next frame.
  if (!SettleCountdown()) return;
  resultsound::StopRoll();
  if (Ingame* ingame = Ingame::Current()) ingame->HideIngamePopup();
  Show(count, false);
  so.AutoResultNumberCount = false;
}

// Does what a click would have done for this kind of catch: a fish is sold, a creep or raid goes
// on to the next round, and a super raid goes there too or, after a raid-go fight, to the main
// scene. Any other type does nothing here but still returns true, so its countdown is put away.
bool IngameResult::SettleCountdown() {
  SharedObject2& so = Shared();
  const std::string type = engine::TextOrEmpty(so.curFishType);
  Ingame* ingame = Ingame::Current();
  const auto ready = [ingame] {
    if (ingame) ingame->FishingReady(false);
  };
  const auto moveTo = [&so](const char* scene, bool loading) {
    so.NextScene = scene;
    Subsystems::Get<IScenes>().MoveLoadingScene(loading);
  };
  if (type == "fish") {
    // The tutorial sells nothing; its countdown stays armed while the rest of the screen runs on.
    if (so.m_IsTutorial) return false;
    const std::string seq = engine::TextOrEmpty(so.curFishSeq);
    if (so.bFriendAqua) {
      // The sale is sent before the scene change is asked for.
      Subsystems::Get<IFishSale>().SendSellFish(seq);
      so.AquaStart = 1;
      so.FriendAquaBaseInfoSetFlag = true;
      moveTo("Scene_FriendAquarium", false);
    } else {
      so.AquaStart = 1;
      Subsystems::Get<IFishSale>().SendSellFish(seq);
    }
  } else if (type == "creep" || catchkind::IsRaid(type)) {
    ready();
  } else if (type == "superRaid") {
    if (so.g_RaidGoBtn) {
      so.m_BeforScene.clear();
      moveTo("Scene_main", true);
    } else {
      ready();
      resultsound::StopRoll();
    }
  }
  return true;
}

// Runs its body once per catch: it needs the flag StepSizeReveal sets at the end of the roll and
// both shared flags, then waits m_ShopPopUpTime, and clears all three at its end. Queued popups go
// first, then the level-up, then the shop offers.
void IngameResult::StepPopups() {
  SharedObject2& so = Shared();
  if (!m_ShowPopupFlage || !so.g_LandingPacketDone || !so.g_MainInfoIngameDone) return;
  m_ShowPopupTime += engine::Time::deltaTime();
  if (m_ShowPopupTime < m_ShopPopUpTime) return;
  std::vector<std::string>& queue = so.m_PopupList;
  if (!queue.empty() && queue.front() == "Quest") {
    if (so.QuestCompPopup) {
      if (GameObject* quest = scenelookup::Required("Popup_Quest")) {
        scenelookup::SetActive(*quest, "Camera", true);
        scenelookup::SetActive(*quest, "Camera/Anchor/popup_mainbasic", true);
        if (GameObject* grid = scenelookup::Required(
                *quest, "Camera/Anchor/popup_mainbasic/Window Root/UIPanel (Clipped View)/UIGrid_Quest"))
          so.ResetGrid(grid);
      }
    }
    // The entry leaves the queue even when the quest popup was not opened, so it does not block
    // the level-up test below.
    queue.erase(queue.begin());
    so.g_QuestComPupUp = true;
  }
  IRewards& rewards = Subsystems::Get<IRewards>();
  const CharacterInfoEx* totals = CharacterTotals();
  const int level = totals ? IntegerOr0(totals->lvl) : 0;
  // With an empty queue the level-up is shown at once and cleared, which makes the next test fail.
  // With popups waiting, only the next test applies and the level-up joins the end of the queue.
  if (queue.empty() && so.levelUp) {
    rewards.NewStagePopup(level);
    GLOBAL::iLevelUpValue = level;
    rewards.ShowLevelPopUp(true);
    m_LevFlage = true;
    so.levelUp = false;
  }
  if (so.levelUp) {
    // Behind the popups already queued; showing it clears the level-up.
    m_LevFlage = true;
    rewards.NewStagePopup(level);
    GLOBAL::iLevelUpValue = level;
    queue.emplace_back("LevUpPopUp");
  }
  if (so.m_ShowLevShop) {
    queue.emplace_back("LevShop");
    // Cleared as soon as it is queued, so that a repeat of this step during the tutorial does not
    // queue the level shop twice.
    so.m_ShowLevShop = false;
  }
  if (so.curFishRarity != 4 && so.curFishRarity != 5 && !m_LevFlage) {
    // These tutorial steps hold the offers back: the step runs again next frame.
    const std::string& step = so.g_CurTutorialIndex;
    if (step == "6" || step == "7" || step == "8") return;
    Ingame* ingame = Ingame::Current();
    // One offer per catch: when both flags are set, the target fish goes first and GreadFishFail
    // stays set for a later catch. With g_StageBait the target offer is dropped without a popup,
    // but its flag is still cleared.
    if (so.TargetFishFail) {
      if (!so.g_StageBait && ingame) ingame->ShowFishPopup("TargetFish");
      so.TargetFishFail = false;
    } else if (so.GreadFishFail) {
      if (ingame) ingame->ShowFishPopup("GreadFish");
      so.GreadFishFail = false;
    }
  }
  m_ShowPopupFlage = false;
  so.g_LandingPacketDone = false;
  so.g_MainInfoIngameDone = false;
  // The wait is set back only here. A step held by the tutorial keeps its time and so goes on
  // without a new wait.
  m_ShowPopupTime = 0;
  // The quest popup's own exit lifts the blocker while that popup is open.
  if (!so.QuestCompPopup || so.g_ClickQuestExitBtn) HideBlocker();
}

void IngameResult::SizeAni() {
  const auto& names = DigitSprites();
  // The upper bound is excluded, so the roll shows 1 to 9, which stays inside the ten names; each
  // digit draws its own number.
  for (const ObjectRef& digit : m_FishSizeList) SetSprite(digit.get(), names[engine::Random::Range(1, 10)]);
}

// Right-aligns the size in the five places. "45.3" gives three sprites, so lead is 2: places 0 and
// 1 are hidden and places 2, 3 and 4 show 4, 5 and 3. If the list were longer than five, its last
// five entries would be shown.
void IngameResult::ShowFishSize() {
  resultsound::StopRoll();
  for (std::string& name : SizeSprites(engine::TextOrEmpty(Shared().strHeight)))
    m_FishHeightList.push_back(name);
  const std::size_t n = std::min(m_FishHeightList.size(), kDigitPlaces);
  const std::size_t first = m_FishHeightList.size() - n;
  for (std::size_t place = 0; place < kDigitPlaces && place < m_FishSizeList.size(); ++place) {
    GameObject* digit = m_FishSizeList[place].get();
    const std::size_t lead = kDigitPlaces - n;
    if (place < lead) {
      Show(digit, false);
    } else {
      Show(digit, true);
      SetSprite(digit, m_FishHeightList[first + place - lead]);
    }
  }
}

// Goes through three stages on frame time: a wait of kSizeRollStart, a roll of kSizeRollLength
// with the looping sound, and the stop, which shows the real size and switches this step off.
void IngameResult::StepSizeReveal() {
  const float delta = engine::Time::deltaTime();
  m_ExpSizeAniStartTime += delta;
  if (m_ExpSizeAniStartTime < kSizeRollStart) return;
  if (m_InitFlage) {
    if (SoundScript* loops = SoundScript::Find()) loops->ManagedPlaySound(kRollSound, true);
    m_InitFlage = false;
  }
  if (m_ShowFishSizeFlage) {
    // All five places roll whatever the size is, so its length does not show early; ShowFishSize
    // hides the spare ones.
    for (const ObjectRef& digit : m_FishSizeList) Show(digit, true);
    SizeAni();
    m_ExpAni = true;
  }
  m_ShowSizeTime += delta;
  if (m_ShowSizeTime < kSizeRollLength || !m_ShowFishSizeFlage) return;
  ShowFishSize();
  // Opens the way for StepPopups, which follows in the same frame and starts its wait from there.
  m_ShowPopupFlage = true;
  m_ShowFishSizeFlage = false;
  m_ShowExpSizeFlage = false;
  const SharedObject2& so = Shared();
  // Rarity 5 gets the raid panel, or the super raid panel for that type, and rarity 4 the boss
  // panel. Lower rarities get no panel.
  if (so.curFishRarity == 5) {
    m_StempFlage = true;
    if (so.curFishType == "superRaid") {
      HideBlocker();
      Show(m_PanelSuperRaid, true);
    } else {
      Show(m_PanelRaid, true);
    }
  } else if (so.curFishRarity == 4) {
    m_StempFlage = true;
    Show(m_PanelBoss, true);
  }
}

// Runs on every frame until the delay is over, keeping the gold label current in case the value
// arrives late. What follows the delay runs once, because bResultShow is cleared there.
void IngameResult::StepGradeReveal() {
  SharedObject2& so = Shared();
  const std::string& gold = engine::TextOrEmpty(so.GoldPerHour);
  if (!gold.empty()) {
    // The cast drops the fraction, so "1234.5" is shown as 1234, and text that is no number as 0.
    const std::string shown = std::to_string(static_cast<long long>(NumberOr0(gold)));
    if (shown != m_ShownGoldPerHour) {
      m_ShownGoldPerHour = shown;
      SetText(m_GoldPerHour, shown);
    }
  }
  if (engine::Time::realtimeSinceStartup() - fResultStartTime <= kGradeDelay) return;
  Show(Grade, true);
  if (const char* sprite = GradeSprite(so.curFishGrade)) SetSprite(Grade.get(), sprite);
  GameObject* mark = NewRecord.get();
  if (so.bNewRecord) {
    const bool stamped = so.curFishRarity == 4 || so.curFishRarity == 5;
    if (stamped) m_StempFlage = false;
    // A catch of rarity 4 or 5 also shows a stamp panel, so its mark takes the other position.
    MoveX(mark, stamped ? kNewRecordStampX : kNewRecordX);
    Show(mark, true);
    if (mark) SetSprite(mark->Child("newrecord"), "icon_newrecord");
  }
  // Uses the same mark as the new record and comes after it, so a catch that is both ends up
  // showing "icon_newfish".
  if (so.bNewFish) {
    Show(mark, true);
    if (mark) SetSprite(mark->Child("newrecord"), "icon_newfish");
  }
  bResultShow = false;
  so.m_FishDone = false;
  ShowGuidePrompts();
}

void IngameResult::ShowGuidePrompts() {
  SharedObject2& so = Shared();
  // InitData reads this flag to switch auto-fishing off, so it may be cleared only now, after the
  // opening.
  if (so.g_AutoGuideStart) {
    Subsystems::Get<ITutorial>().OpenTutorial("74");
    scenelookup::SetActive("UI Root (2D)", "Camera_ui/Anchor/Panel_Autofishing_Ingame/Panel_Count", false);
    so.g_AutoGuideStart = false;
  }
  if (so.g_GBaitGuideStart) {
    Subsystems::Get<ITutorial>().OpenTutorial("78", {.portrait = TutorialOpening::Portrait::Second});
    so.g_GBaitGuideStart = false;
  }
  if (so.g_SuperRaidGuide) {
    // The flag stays: the failed-landing screen's tip reads it too.
    HideBlocker();
    Subsystems::Get<ITutorial>().OpenTutorial("81", {.portrait = TutorialOpening::Portrait::Second});
  }
  if (so.m_IsTutorial) {
    const std::string& step = so.g_TutorialNum;
    if (step == "3") {
      Subsystems::Get<ITutorial>().OpenTutorial("44", {.keepAlarms = true});
    } else {
      Subsystems::Get<ITutorial>().OpenTutorial(step == "2" ? "37" : "18", {.keepAlarms = true});
      so.m_TutorialAquaBtn = true;
    }
  }
}

void IngameResult::HideBlocker() {
  scenelookup::SetActive("UI Root (2D)", "Camera_ui/Anchor_Right/ResultPanel/Sprite (blank)", false);
}

// ---- the landing's quests ----

void IngameResult::FishLandingQuest(const cFishInfo& fish, int grade) {
  LandingQuests::Main(LandingQuests::Of(fish, grade), Subsystems::Get<IQuests>());
}

void IngameResult::FishLandingSubQuest(const cFishInfo& fish, int grade) {
  LandingQuests::Daily(LandingQuests::Of(fish, grade), Subsystems::Get<IQuests>());
}

void IngameResult::FriendFishLandingQuest(const cFishInfo& fish, int grade) {
  LandingQuests::Friend(LandingQuests::Of(fish, grade), Subsystems::Get<IQuests>());
}

// ---- the experience block ----

void IngameResult::ShowBar(float value) {
  if (GameObject* bar = m_ResultExpProgress.get())
    if (auto* slider = bar->GetComponent<engine::UIProgressBar>()) slider->SetValue(value);
}

// Sets the start and the targets of the experience block but moves nothing; StartExpAni does that
// later. Without character totals the fields keep what they held.
void IngameResult::SetExpInfo() {
  const SharedObject2& so = Shared();
  const CharacterInfoEx* totals = CharacterTotals();
  if (!totals) {
    scenelookup::ErrorOnce(
        "result: no character totals on \"SceneManager\"; the experience block is not filled");
    return;
  }
  ShowBar(0);
  SetText(Lv, engine::TextOrEmpty(totals->lvl));
  const float exp = NumberOr0(totals->exp);
  const float maxExp = NumberOr0(totals->m_MaxExp);
  // A level without a maximum shows a full bar.
  m_CurExpProgreesBase = maxExp > 0 ? exp / maxExp : 1.0f;
  m_CurExpBase = NumberOr0(so.curAddExp);
  // Copied because StepPopups may clear the shared flag while the bar still needs it.
  m_LevUp = so.levelUp;
  SetText(m_CharNameObj, engine::TextOrEmpty(totals->char_id));
  SetText(NumericExp, engine::NumberText(exp));
  SetText(TotalExp, ExpTable::GetMaxExp(IntegerOr0(totals->lvl)));
}

void IngameResult::StartExpAni() {
  Show(GainExp, true);
  Show(m_ExpPlusMark, true);
  // The counter may step past the gain, but the text is cut to it: with a gain of 100 and a step
  // of 30 it reads 30, 60, 90, 100 and then stays.
  if (m_CurExpAni <= m_CurExpBase) {
    m_CurExpAni += m_ExpAniValue;
    SetText(GainExp, engine::NumberText(std::min(m_CurExpAni, m_CurExpBase)));
  }
  // Takes the bar to its target in one step. A share of 0.25 is written as "25.00", and one of
  // 1.25 as "100.00", since only the text is capped.
  const auto moveBar = [this] {
    if (!(m_CurExpProgress <= m_CurExpProgreesBase)) return false;
    m_CurExpProgress = m_CurExpProgreesBase;
    if (GameObject* bar = m_ResultExpProgress.get())
      SetText(bar->Child("Label_exp"),
              engine::FormatComposite("{0:0.00}", std::min(m_CurExpProgress * 100.0f, 100.0f)));
    ShowBar(m_CurExpProgress);
    return true;
  };
  if (m_LevUp) {
    if (!moveBar()) m_ExpAni = false;
    const auto* bar =
        m_ResultExpProgress ? m_ResultExpProgress->GetComponent<engine::UIProgressBar>() : nullptr;
    // A full bar is emptied on the same frame and the new level written. With a share of 1.25 the
    // target becomes 0.25, to which the next call moves the bar; the gain counter starts again
    // from 0.
    if (bar && bar->value() >= 1.0f) {
      const CharacterInfoEx* totals = CharacterTotals();
      SetText(Lv, std::to_string(totals ? IntegerOr0(totals->lvl) : 0));
      ShowBar(0);
      m_CurExpAni = 0;
      m_CurExpBase = NumberOr0(Shared().curAddExp);
      m_CurExpProgress = 0;
      // What is left over a full bar goes on into the new level.
      m_CurExpProgreesBase = std::max(m_CurExpProgreesBase - 1.0f, 0.0f);
    }
  } else if (!moveBar()) {
    ShowBonusMarks();
    m_ExpAni = false;
  }
}

void IngameResult::ShowBonusMarks() {
  GameObject* root = scenelookup::Required("UI Root (2D)");
  GameObject* bonus =
      root ? scenelookup::Required(*root, "Camera_ui/Anchor_Right/ResultPanel/Panel_Bonus") : nullptr;
  if (!bonus) return;
  const SharedObject2& so = Shared();
  Show(bonus->Child("Exp_Bonus"), so.g_ExpBonus);
  Show(bonus->Child("Gold_Bonus"), so.g_GoldBonus);
}
