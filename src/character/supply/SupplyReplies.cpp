/*
 * Carries one report of the worn line, bait and ground bait through a fixed chain of steps in
 * HandleSupplies; the two entry points differ in where the block comes from and in the Answer they
 * pass along. The report is read into a local struct, copied into the static supply fields, and
 * then turned into flags on the session object. Those flags also link one report to the next: a
 * quantity of "1" is remembered, and a later empty quantity makes that last piece count as still
 * in use. The steps share this state, so their order matters.
 */
#include "character/supply/SupplyReplies.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "character/blocks/BlockText.h"
#include "character/ingame/GroundBaitModel.h"
#include "character/ingame/StageGround.h"
#include "character/requests/CharacterPackets.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/ui/Widgets.h"
#include "character/worn/ItemCount.h"
#include "core/interfaces/ICasting.h"
#include "core/interfaces/IFishingPopups.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/fishing/AutoBaitTable.h"
#include "data/fishing/LoadBaitBuffScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using engine::GameObject;
using engine::Log;
using engine::TextOrEmpty;
using kitui::Part;
using kitui::Show;

namespace {

using F = FishingSupplyInfo;

// Combined skips the auto-fishing reset, never lowers RecvLastBait, does not count tutorial step
// "6" as a bait step and also fills g_GBaitEffectID.
enum class Answer { Single, Combined };

constexpr const char* kBasicBait = "B3010_2_Bait_1";
constexpr const char* kTutorialGBait = "A0001_3_Gbait_5";

// The nine members of a report, read whole before anything is kept.
struct Report {
  std::string line_id, line_grade, line_qty;
  std::string bait_id, bait_grade, bait_qty;
  std::string chum_id, chum_grade, chum_qty;
};

Report ReadReport(const nlohmann::json& block) {
  constexpr std::string_view what = "supply_info";
  auto text = [&](std::string_view key) { return kitblock::Text(block, key, what); };
  return Report{text("line_id"),  text("line_grade"), text("line_qty"),   text("bait_id"), text("bait_grade"),
                text("bait_qty"), text("chum_id"),    text("chum_grade"), text("chum_qty")};
}

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

bool IsAutoBait(const engine::OptString& baitID) {
  const auto rows = AutoBaitTable::AutoBaitlist();
  for (const AutoBaitInfo& row : *rows) {
    if (row.ID == baitID) return true;
  }
  return false;
}

// A missing buff table also answers false, so BaitInUse then sorts the bait by its id alone.
bool SuitsStage(const std::string& baitID) {
  GameObject* manager = GameObject::Find("SceneManager");
  auto* buffs = manager ? manager->GetComponent<LoadBaitBuffScript>() : nullptr;
  if (!buffs) {
    kitui::WarnOnce("supply report: no bait buff table on \"SceneManager\"");
    return false;
  }
  const GameDataObject* data = GameDataObject::GetInstance();
  return buffs->IsStageBait(std::to_string(data->m_iMapID), std::to_string(data->m_iSelectedStage), baitID);
}

void StoreLineAndBait(const Report& r) {
  // Comes before the fields are filled. The ground bait fields follow only in StoreGroundBait, so
  // the steps in between take the ground bait from the Report.
  F::InitSupplyInfo();
  F::m_LineID = r.line_id;
  F::m_LineGrade = r.line_grade;
  F::m_LineQty = r.line_qty;
  ItemCount::GetInstance()->LineCount = F::m_LineQty;
  useSelectInfo::mLineName = r.line_id;
  F::m_BaitID = r.bait_id;
  F::m_BaitGrade = r.bait_grade;
  F::m_BaitQty = r.bait_qty;
}

// Here the saved id changes only when FirstEnterIngame or IngameBaitChange is raised, and each
// flag is used up by one report. While currentAuto is set, the saved quantity follows every report
// but the saved id stays.
void SnapshotBait(Answer answer) {
  SharedObject2& so = Session();
  if (so.FirstEnterIngame) {
    so.SavedBaitID = TextOrEmpty(F::m_BaitID);
    so.SavedBaitQty = TextOrEmpty(F::m_BaitQty);
    so.FirstEnterIngame = false;
  }
  if (so.IngameBaitChange) {
    so.SavedBaitID = TextOrEmpty(F::m_BaitID);
    so.SavedBaitQty = TextOrEmpty(F::m_BaitQty);
    so.IngameBaitChange = false;
  }
  if (so.currentAuto) {
    so.SavedBaitQty = TextOrEmpty(F::m_BaitQty);
    if (answer == Answer::Single && GameObject::Find("Ingame"))
      Subsystems::Get<IFishingScene>().ResetAutoFishingUI();
  }
}

void RememberLastPieces(const Report& r, Answer answer) {
  SharedObject2& so = Session();
  so.LastBaitRelease = false;
  so.LastBait = false;
  const bool lastAutoBait = IsAutoBait(F::m_BaitID) && r.bait_qty == "1";
  // The combined answer only ever raises the flag.
  if (answer == Answer::Single || lastAutoBait) so.RecvLastBait = lastAutoBait;
  // Raised here and lowered by BaitInUse once the quantity comes back empty: reports of "1" and
  // then "" make the remembered bait the one in use.
  if (r.bait_qty == "1") {
    so.g_LastBait = true;
    so.g_LastBaitID = r.bait_id;
    so.g_LastBaitGrade = r.bait_grade;
  }
  if (r.chum_qty == "1") {
    so.g_LastGBait = true;
    so.g_LastGBaitFlage = true;
    so.g_LastGBaitID = r.chum_id;
    so.g_LastGBaitGrade = r.chum_grade;
  }
  if (F::m_LineQty == "1") {
    so.g_LastLineID = TextOrEmpty(F::m_LineID);
    so.g_LastLineGrade = TextOrEmpty(F::m_LineGrade);
    so.g_LastLineFlage = true;
  }
}

// A missing overlay only skips its widgets; the guide flags move on all the same.
void TutorialSteps() {
  SharedObject2& so = Session();
  GameObject* tutorial = GameObject::Find("Tutorial");
  auto show = [&](const char* path, bool shown) {
    if (tutorial) Show(Part(*tutorial, path), shown);
  };
  if (so.g_AutoGuide) {
    show("Camera/Anchor/guide_Autofishing/guide_Autofishing4", false);
    show("Camera/Anchor_Left/guide_Autofishing/guide_Autofishing1", true);
    // The guide passes from g_AutoGuide to g_AutoGuideStart, so one raise runs this block once.
    so.g_AutoGuideStart = true;
    so.g_AutoGuide = false;
  }
  if (so.g_GbaitGuide) {
    show("Camera/Anchor/guide_Gbait/guide_Gbait3", false);
    Subsystems::Get<ITutorial>().OpenTutorial("77", {.portrait = TutorialOpening::Portrait::Second});
  }
  if (so.g_SuperRaidGuide && GameObject::Find("Ingame"))
    show("Camera/Anchor/guide_Superraid/guide_Superraid3", false);
  if (so.g_SuperRaidGuide && so.g_SuperRaidGuideCasting1) {
    show("Camera/Anchor/guide_casting1", true);
    so.g_SuperRaidGuideCasting1 = false;
  }
}

// An unchanged id leaves everything as it is, g_ChumOnFlage included. Otherwise, with that flag
// down, the current id moves to g_BeforChumID: with "A" current and "" reported, before becomes
// "A", current becomes "" and g_ChumEmptyFlage is raised.
void TrackGroundBait(const Report& r) {
  SharedObject2& so = Session();
  if (so.g_CurrChumID == r.chum_id) return;
  if (so.g_ChumOnFlage) {
    so.g_CurrChumID = r.chum_id;
    so.g_BeforChumID = r.chum_id;
    so.g_ChumOnFlage = false;
    return;
  }
  so.g_BeforChumID = so.g_CurrChumID;
  so.g_CurrChumID = r.chum_id;
  if (so.g_CurrChumID.empty()) so.g_ChumEmptyFlage = true;
}

void StoreGroundBait(const Report& r, Answer answer) {
  F::m_ChumID = r.chum_id;
  F::m_ChumGrade = r.chum_grade;
  F::m_ChumQty = r.chum_qty;
  useSelectInfo::mGBaitName = r.chum_id;
  SharedObject2& so = Session();
  // FishingScene replaces this id with the table's icon when a used-up ground bait stays on show.
  so.SelectItemIcon = r.chum_id;
  if (answer == Answer::Combined) so.g_GBaitEffectID = so.SelectItemIcon;
}

// g_LastGBait is only read here, because FishingScene still needs it to choose the model and
// clears it afterwards; swapping the two steps would lose the last piece here.
void GroundBaitInUse() {
  SharedObject2& so = Session();
  const std::string& chum = TextOrEmpty(F::m_ChumID);
  if (!chum.empty()) {
    so.g_UseGBait = true;
    so.g_UseGBaitID = chum;
    so.g_UseGBaitGrade = TextOrEmpty(F::m_ChumGrade);
    return;
  }
  useSelectInfo::mGBaitName.clear();
  if (so.g_LastGBait && F::m_ChumQty == "") {
    // The last piece was just thrown: the slot keeps showing it.
    so.g_UseGBait = true;
    so.g_UseGBaitID = so.g_LastGBaitID;
    so.g_UseGBaitGrade = so.g_LastGBaitGrade;
    useSelectInfo::mGBaitName = so.g_LastGBaitID;
  } else {
    so.g_UseGBait = false;
    so.g_UseGBaitID = chum;
    so.g_UseGBaitGrade = TextOrEmpty(F::m_ChumGrade);
  }
}

// Each bait gets one of three settings: suiting the stage raises g_UseBait and g_StageBait, the
// basic bait elsewhere raises only g_BasicBaitPopUp, and any other raises only g_UseBait.
void BaitInUse() {
  SharedObject2& so = Session();
  if (so.g_LastBait && F::m_BaitQty == "") {
    const bool suits = SuitsStage(so.g_LastBaitID);
    // The stage check wins: the basic bait on a stage it suits counts as stage bait and raises no
    // popup.
    const bool basic = !suits && so.g_LastBaitID == kBasicBait;
    so.g_StageBait = suits;
    so.g_UseBait = !basic;
    so.g_BasicBaitPopUp = basic;
    so.g_UseBaitID = so.g_LastBaitID;
    so.g_UseBaitGrade = so.g_LastBaitGrade;
    // Forgotten after one use, so a second report with an empty quantity is sorted by the id it
    // carries.
    so.g_LastBait = false;
    so.g_LastBaitID.clear();
    so.g_LastBaitGrade.clear();
    return;
  }
  const std::string& bait = TextOrEmpty(F::m_BaitID);
  so.g_UseBaitID = bait;
  so.g_UseBaitGrade = TextOrEmpty(F::m_BaitGrade);
  if (SuitsStage(bait)) {
    so.g_UseBait = true;
    so.g_StageBait = true;
    so.g_BasicBaitPopUp = false;
  } else if (bait == kBasicBait) {
    so.g_UseBait = false;
    so.g_StageBait = false;
    so.g_BasicBaitPopUp = true;
  } else {
    so.g_UseBait = true;
    so.g_StageBait = false;
    so.g_BasicBaitPopUp = false;
  }
}

void SwapTutorialSupplies(Answer answer) {
  const std::string& step = Session().g_CurTutorialIndex;
  const std::string& bait = TextOrEmpty(F::m_BaitID);
  // Step "8" lets the tutorial baits stay for both answers, step "6" only for the single one; in
  // any other step the basic bait is requested in their place.
  const bool baitStep = step == "8" || (answer == Answer::Single && step == "6");
  if ((bait == "B0001_2_bait_1" || bait == "B0002_2_bait_1") && !baitStep)
    CharacterPackets::SendSupplyEquipInfo(kBasicBait, eScene::SCENE_TUTORIAL);
  if (F::m_ChumID == kTutorialGBait && step != "7")
    CharacterPackets::SendSupplyUnEquipInfo(kTutorialGBait, eScene::SCENE_TUTORIAL);
}

void RedrawOpenScreens() {
  if (GameObject::Find("MyInfoManager")) Subsystems::Get<IMyInfoScreen>().SetMyItemSupply();
  if (GameObject::Find("MyShopManager")) Subsystems::Get<IShop>().SetSupplyItemPenal();
}

// An empty id keeps the earlier one, so the last line and bait worn stay known after they run out;
// the check also ensures that the dereferenced text exists.
void RememberForQuickSupply() {
  SharedObject2& so = Session();
  if (!TextOrEmpty(F::m_LineID).empty()) so.m_LastLineID = *F::m_LineID;
  if (!TextOrEmpty(F::m_BaitID).empty()) so.m_LastBaitID = *F::m_BaitID;
}

// The icon of a line or ground bait in the supply table; "" (logged) when the table lacks it.
std::string SupplyIcon(const std::string& itemID) {
  const SharedObject2& so = Session();
  auto it = so.HashTableUse.find(itemID);
  std::size_t index = 0;
  // The map holds row numbers as text. Text that stoul rejects, an unknown id and a number past
  // the end share one fallback: with three rows, "2" gives the last row and "3" the warning.
  try {
    if (it != so.HashTableUse.end()) index = std::stoul(it->second);
  } catch (const std::exception&) {
    it = so.HashTableUse.end();
  }
  if (it == so.HashTableUse.end() || index >= so.useList.size()) {
    Log::Warning("supply report: no supply row for \"" + itemID + "\"");
    return "";
  }
  return TextOrEmpty(so.useList[index].Item_Icon);
}

void FishingScene() {
  if (!GameObject::Find("Ingame")) return;
  if (kitstage::LoadedStageGround()) Subsystems::Get<IFishingScene>().SetInventory(true);
  Subsystems::Get<IFishingPopups>().CloseFishPopup("SupplyEmpty");
  if (F::m_ChumQty != "") return;
  GameObject* model = kitgbait::HideModels();
  SharedObject2& so = Session();
  if (!so.g_LastGBait) return;
  const std::string icon = SupplyIcon(so.g_LastGBaitID);
  // The used-up ground bait stays on show, by its icon.
  if (model) kitgbait::ShowModel(*model, icon);
  so.SelectItemIcon = icon;
  // Cleared only in the fishing scene, after the model and icon have used it; elsewhere the last
  // piece stays remembered.
  so.g_LastGBait = false;
  so.g_LastGBaitID.clear();
  so.g_LastGBaitGrade.clear();
}

// Runs last, so the cast starts from the state this report left. A cast that cannot start for want
// of the camera also falls to the second branch, which acts only when g_FishingNotAuto is raised.
void PlayWaitingCast(eScene asked) {
  SharedObject2& so = Session();
  if (asked == eScene::SCENE_CASTING_START && GameObject::Find("Main Camera")) {
    Subsystems::Get<ICasting>().SetCastingEffect();
    Subsystems::Get<ICasting>().SetStartTension();
  } else if (so.g_FishingNotAuto) {
    so.SendScene = eScene::SCENE_CASTING_START;
    so.g_FishingNotAuto = false;
  }
}

// The two store steps must come before whatever reads the supply fields they fill.
void HandleSupplies(const nlohmann::json& block, Answer answer, eScene asked) {
  const Report r = ReadReport(block);
  StoreLineAndBait(r);
  SnapshotBait(answer);
  RememberLastPieces(r, answer);
  TutorialSteps();
  ItemCount::GetInstance()->BaitCount = F::m_BaitQty;
  useSelectInfo::mBaitName = r.bait_id;
  TrackGroundBait(r);
  StoreGroundBait(r, answer);
  GroundBaitInUse();
  BaitInUse();
  SwapTutorialSupplies(answer);
  RedrawOpenScreens();
  RememberForQuickSupply();
  FishingScene();
  PlayWaitingCast(asked);
}

}  // namespace

void RecvSupplyInfoOK(const nlohmann::json& res, eScene asked) {
  HandleSupplies(kitblock::Object(res, "supply_info", "supply_info_ok"), Answer::Single, asked);
}

void RecvSupplyInfoCommendOK(const nlohmann::json& supplyInfo, eScene asked) {
  HandleSupplies(supplyInfo, Answer::Combined, asked);
}
