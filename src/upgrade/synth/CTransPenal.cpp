/*
 * Runs the transcendence screen on top of MaterialUpgradeScreen, with its own paths, keys and
 * states in kTransKind. Open() creates the screen and asks for its data; RecvTransInfo keeps,
 * sorts and draws the answer. After a start, RecvTransResult stores the outcome, and the base's
 * Update() enters the result state and calls ReqestAllData(), which opens the popup at once
 * without waiting for another answer. A success closes the screen when its popup is confirmed,
 * while a failure leaves it open. The states begin at 100, so they do not overlap those of the
 * synthesis screen, which uses the same SharedObject2::synthState.
 */
#include "upgrade/synth/CTransPenal.h"

#include <optional>

#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Scenes.h"
#include "upgrade/synth/TransPackets.h"
#include "upgrade/synth/UpgradeDrawing.h"

using engine::GameObject;
using engine::Log;
using nlohmann::json;
using namespace upgradedrawing;

namespace {

constexpr const char* kSuccessPopup = "2D/Prefebs/Popup_Trans_Success";
constexpr const char* kBigSuccessPopup = "2D/Prefebs/popup_Trans_BigSuccess";
constexpr const char* kFailPopup = "2D/Prefebs/Popup_Synth_Fail";
constexpr const char* kRarity1 = "Panel_Trans_Bg/Label_Rarity_1";
constexpr const char* kRarity2 = "Panel_Trans_Bg/Label_Rarity_2";
constexpr const char* kRarity1Value = "Panel_Trans_Value/Label_Rarity_1_Value";
constexpr const char* kRarity2Value = "Panel_Trans_Value/Label_Rarity_2_Value";
constexpr const char* kSuccessPer = "Panel_Trans_Value/Label_trans_Success_Per";
constexpr const char* kBonusPer = "Panel_Trans_Value/Label_trans_Bonus_Per";

// The states must stay within the hundred values from stateNone, because the base's OnDestroy()
// recognises its own states by that range.
const MaterialScreenKind kTransKind{
    .name = "transcendence",
    .stateNone = CTransPenal::STATE_NONE,
    .stateProgress = CTransPenal::STATE_SYNTH_PROGRESS,
    .stateResult = CTransPenal::STATE_SYNTH_RESULT,
    .stateDetail = CTransPenal::STATE_PROD_DETAIL,
    .infoKey = "trans_info",
    .probKey = "trans_prob",
    .costKey = "synth_trans_cost",
    .mainBase = "Panel_TransItem_Info/Panel_MainItem_Info/",
    .probBase = "Panel_TransItem_Info/Panel_ProbItem_Info/",
    .gridPath = "Panel_Trans_ProbList/UIGrid_Trans",
    .blockTemplate = "2D/Prefebs/Trans_Itemblock",
    .sortArrow = "Button_Trans_Sort/SortArrow",
    .sortLabel = "Button_Trans_Sort/Label_Sort",
    .costLabel = "Button_Trans_Start/Label_TransCost",
    .blockBackground = "UISprite",
    .blockSelected = "Bg_Trans_ProbList_Select",
    .detailPanel = "Panel_Trans_ItemDetail",
    .execFail = "trans_exec_fail",
    .sendStart = &TransPackets::SendTransStart,
};

// The grades a main item can reach: the first with succ_prob, the second with big_succ_prob.
struct Targets {
  // Text ids for Text(). A null `second` means there is no grade for a big success; both null mean
  // that no target is shown.
  const char* first;
  const char* second;
};

// A big success reaches the grade that an ordinary success would reach from the next step: from
// "0" the second target is "47", which is the first target from "2". From "3" there is just "102".
// Any other grade, a missing one included, has no target.
Targets TargetsOf(const std::string& mainGrade) {
  if (mainGrade == "0") return {"46", "47"};
  if (mainGrade == "2") return {"47", "102"};
  if (mainGrade == "3") return {"102", nullptr};
  return {nullptr, nullptr};
}

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// An odds fraction as a percentage with two decimals; empty (logged) when not a number.
std::string Percent(const json& prob, const char* key) {
  // A fraction of "0.125" becomes "12.50%".
  const std::string text = JsonText(prob, key);
  const std::optional<float> odds = engine::TryParseFloat(text);
  if (!odds) {
    Log::Warning(std::string("trans_info_ok: ") + key + " \"" + text + "\" is not a number; not shown");
    return "";
  }
  return engine::FormatComposite("{0:0.00}", *odds * 100.0f) + "%";
}

}  // namespace

CTransPenal::CTransPenal() : MaterialUpgradeScreen(kTransKind) {}

CTransPenal* CTransPenal::Find() {
  GameObject* screen = GameObject::Find("UI/Camera/Anchor/Panel_Trans");
  return screen ? screen->GetComponent<CTransPenal>() : nullptr;
}

// The item and the state are set before ReqestAllData(), which sends mainItemSeq and branches on
// synthState: a leftover STATE_SYNTH_RESULT would open a result popup instead of asking for data.
// The component is added just when the template does not bring one.
void CTransPenal::Open(GameObject& anchor) {
  GameObject* screen =
      Make(engine::LoadTemplate("2D/Prefebs/Panel_Trans"), anchor, {0, 0, -600}, "Panel_Trans");
  if (!screen) return;
  CTransPenal* penal = screen->GetComponent<CTransPenal>();
  if (!penal) penal = screen->AddComponent<CTransPenal>();
  penal->mainItemSeq = Session().SelectItemSeq;
  Session().synthState = STATE_NONE;
  penal->ReqestAllData();
}

// Called by Open() for the first load and by the base's Update() once the bar has run and the
// outcome is known; synthState tells the two apart.
void CTransPenal::ReqestAllData() {
  if (Session().synthState != STATE_SYNTH_RESULT) {
    TransPackets::SendTransInfo(mainItemSeq);
    return;
  }
  // The outcome needs no new information: a success names the transcended item.
  if (Succeeded()) {
    const std::string seq = JsonText(resultJson, "issue_seq");
    if (seq.empty())
      Log::Warning("trans_exec_ok: no \"issue_seq\" for the transcended item; the main item is kept");
    else
      mainItemSeq = seq;
  } else {
    // A failure asks for fresh information, but the popup below does not wait for it and draws the
    // info already kept. RecvTransInfo redraws the panel behind it later.
    TransPackets::SendTransInfo(mainItemSeq);
  }
  StopSound();
  CloseProgress();
  SetPopupItem();
}

// Unlike the synthesis screen, this opens no popup, because ReqestAllData() has already done so.
// The sort comes before SetPanel so that the blocks follow the sorted list.
void CTransPenal::RecvTransInfo(const json& res) {
  KeepInfo(res);
  SortTransProdItem();
  SetPanel();
}

// The chosen material is dropped whatever the outcome. "S" is a success, "B" a big success and "F"
// a failure. The answer is kept whole, since the success popup and the way back to my-info read
// the new item from it.
void CTransPenal::RecvTransResult(const json& res) {
  prodItemSeq.clear();
  prodItemIdx = -1;
  resultJson = res;
  strTransResult = JsonText(res, "trans_result");
  if (strTransResult != "S" && strTransResult != "B" && strTransResult != "F") {
    // An outcome without a popup would leave the screen in its result state for ever.
    Log::Warning("trans_exec_ok: trans_result \"" + strTransResult + "\" is unknown; shown as a failure");
    strTransResult = "F";
  }
}

void CTransPenal::SetPanel() {
  DrawMainItem();
  LoadObject_ProdItem();
  SetTransValue();
  ShowCost();
  LoadObject_ProdItemList();
}

// Runs on each choice of a material and after each rebuild of the list. The index is looked up
// again from prodItemSeq, because sorting moves the entries.
void CTransPenal::SetTransValue() {
  GameObject& root = *gameObject();
  const int idx = GetProdItemIdxWithSeq(prodItemSeq);
  if (idx < 0) {
    for (const char* label : {kRarity1, kRarity2, kRarity1Value, kRarity2Value, kSuccessPer, kBonusPer})
      scenelookup::SetLabel(root, label, "");
    return;
  }
  const json& prob = Probs()[static_cast<std::size_t>(idx)];
  const Targets targets = TargetsOf(JsonText(Info(), "item_grade"));
  // Formatted once and shown in two labels, so odds that do not parse are logged once per call.
  const std::string first = targets.first ? Percent(prob, "succ_prob") : "";
  scenelookup::SetLabel(root, kRarity1, targets.first ? Text(targets.first) : "");
  scenelookup::SetLabel(root, kRarity1Value, first);
  scenelookup::SetLabel(root, kRarity2, targets.second ? Text(targets.second) : "");
  // The big success odds are read just when there is a second target; a main item of grade "3"
  // therefore logs nothing about them.
  scenelookup::SetLabel(root, kRarity2Value, targets.second ? Percent(prob, "big_succ_prob") : "");
  scenelookup::SetLabel(root, kSuccessPer, first);
  const std::string bonusText = JsonText(Info(), "bonus_prob");
  const std::optional<float> bonus = engine::TryParseFloat(bonusText);
  if (!bonus) Log::Warning("trans_info_ok: bonus odds \"" + bonusText + "\" are not a number; not shown");
  scenelookup::SetLabel(root, kBonusPer,
                        bonus ? "( +Bonus " + engine::NumberText(*bonus * 100.0f) + " % )" : "");
}

// A success draws the new item from the result answer, without a star. A failure draws the main
// item from the kept info, with its star.
void CTransPenal::SetPopupItem() {
  if (strTransResult == "B")
    OpenResultPopup(kBigSuccessPopup, resultJson, false);
  else if (strTransResult == "S")
    OpenResultPopup(kSuccessPopup, resultJson, false);
  else
    OpenResultPopup(kFailPopup, Info(), true);
}

// After a failure the screen stays open and accepts clicks again. After "S" or "B" it closes,
// since the item it was opened for has been replaced.
void CTransPenal::ClickPopupOkBtn(const std::string& popUpName) {
  if (GameObject* popup = gameObject()->FindChild(popUpName)) engine::Destroy(popup);
  Session().synthState = STATE_NONE;
  if (Succeeded()) ExitAndGoToMyInfo();
}

void CTransPenal::ExitAndGoToMyInfo() {
  SharedObject2& so = Session();
  so.synthState = STATE_NONE;
  CharacterPackets::SendMyItemInfo("0", "Y", "");
  CharacterPackets::SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
  const std::string resultSeq = JsonText(resultJson, "issue_seq");
  // Succeeded() is tested first because resultJson can still hold an earlier answer. Without a
  // success, or without an "issue_seq" in the answer, the detail request names the main item. The
  // choice is made before the screen is destroyed.
  const std::string& seq = Succeeded() && !resultSeq.empty() ? resultSeq : mainItemSeq;
  CharacterPackets::SendMyItemDetailInfo(seq, eScene::SCENE_MYITEM_INFO, so.SelectItemSlot);
  engine::Destroy(gameObject());
}
