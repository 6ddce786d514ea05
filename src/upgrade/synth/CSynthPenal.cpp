/*
 * Runs the synthesis screen on top of MaterialUpgradeScreen, which handles the material list, the
 * start and the progress bar and reads this screen's paths, keys and states from kSynthKind. An
 * info answer is kept, sorted and drawn. After a start, RecvSynthResult stores the outcome; the
 * base's Update() then enters the result state and calls ReqestAllData(), and the RecvSynthInfo
 * that follows opens the popup. The popup therefore shows the item as the server describes it
 * after the attempt. The state itself lives in SharedObject2::synthState, outside the screen.
 */
#include "upgrade/synth/CSynthPenal.h"

#include <optional>

#include "character/legacy/MyInfoRecvItemList.h"
#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Scenes.h"
#include "platform/UILayout.h"
#include "upgrade/synth/SynthPackets.h"
#include "upgrade/synth/UpgradeDrawing.h"

using engine::GameObject;
using engine::Log;
using nlohmann::json;
using namespace upgradedrawing;

namespace {

constexpr const char* kStatBlock = "2D/Prefebs/Synth_Statblock";
constexpr const char* kSuccessPopup = "2D/Prefebs/Popup_Synth_Success";
constexpr const char* kFailPopup = "2D/Prefebs/Popup_Synth_Fail";

// `key` is the answer's field name without its "curr_" or "next_" prefix; `text` is the id that
// Text() turns into the row's name.
struct Stat {
  const char* key;
  const char* text;
};
// The gains grid's order.
constexpr Stat kGainStats[] = {{"attack", "122"},           {"reel_speed", "123"}, {"critical", "125"},
                               {"tension_recovery", "124"}, {"exp_inc", "127"},    {"gold_inc", "126"},
                               {"time_enhance", "128"}};

// The base class reads these values instead of asking the subclass. `sendStart` is called with the
// main item's seq first and the material's seq second, so the two must not be swapped.
const MaterialScreenKind kSynthKind{
    .name = "synthesis",
    .stateNone = CSynthPenal::STATE_NONE,
    .stateProgress = CSynthPenal::STATE_SYNTH_PROGRESS,
    .stateResult = CSynthPenal::STATE_SYNTH_RESULT,
    .stateDetail = CSynthPenal::STATE_PROD_DETAIL,
    .infoKey = "synth_info",
    .probKey = "synth_prob",
    .costKey = "synth_cost",
    .mainBase = "Panel_SynthItem_Info/Panel_MainItem_Info/",
    .probBase = "Panel_SynthItem_Info/Panel_ProbItem_Info/",
    .gridPath = "Panel_Synth_ProbList/UIGrid_Synth",
    .blockTemplate = "2D/Prefebs/Synth_Itemblock",
    .sortArrow = "Button_Synth_Sort/SortArrow",
    .sortLabel = "Button_Synth_Sort/Label_Sort",
    .costLabel = "Button_Synth_Start/Label_SynthCost",
    .blockBackground = "UISlicedSprite",
    .blockSelected = "Bg_Synth_ProbList_Select",
    .detailPanel = "Panel_Synth_ItemDetail",
    .execFail = "synth_exec_fail",
    .sendStart = &SynthPackets::SendSynthStart,
};

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

}  // namespace

CSynthPenal::CSynthPenal() : MaterialUpgradeScreen(kSynthKind) {}

// Null also when the panel exists but carries no CSynthPenal.
CSynthPenal* CSynthPenal::Find() {
  GameObject* screen = GameObject::Find("UI/Camera/Anchor/Panel_Synth");
  return screen ? screen->GetComponent<CSynthPenal>() : nullptr;
}

void CSynthPenal::ReqestAllData() { SynthPackets::SendSynthInfo(mainItemSeq); }

// Serves both the first load and the refresh after an attempt; synthState tells them apart.
// KeepInfo comes first because the sort, the drawing and the popup read the kept answer, and the
// sort precedes SetPanel because the blocks are made in list order.
void CSynthPenal::RecvSynthInfo(const json& res) {
  KeepInfo(res);
  SortSynthProdItem();
  SetPanel();
  if (Session().synthState != STATE_SYNTH_RESULT) return;
  StopSound();
  CloseProgress();
  SetPopupItem();
}

// The chosen material is dropped on a failure as well as on a success, so the next attempt needs a
// new choice. The popup is not opened here, since the progress bar may still be running.
void CSynthPenal::RecvSynthResult(const json& res) {
  prodItemSeq.clear();
  resultJson = res;
  strSynthResult = JsonText(res, "success_yn");
  if (strSynthResult.empty()) {
    // An outcome the answer does not name would keep the bar waiting for ever.
    Log::Warning("synth_exec_ok: no \"success_yn\"; shown as a failure");
    strSynthResult = "N";
  }
}

void CSynthPenal::SetPanel() {
  GameObject& root = *gameObject();
  const json& info = Info();
  DrawMainItem();
  LoadObject_ProdItem();

  const std::string next = JsonText(info, "next_synth_lvl");
  if (GameObject* star = scenelookup::Required(root, "Panel_Synth_Info/Sprite (Icon_Synth_Star1)")) {
    // An answer without a next level hides the star; "3" shows "Icon_Synth_Star3".
    star->SetActive(!next.empty());
    if (!next.empty()) SetSprite(star, "Icon_Synth_Star" + next);
  }

  if (GameObject* grid = scenelookup::Required(root, "Panel_Synth_Info/Panel_Synth_Stat/UIGrid_SynthStat")) {
    engine::DestroyChildren(grid);
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
    grid->SetActive(false);
    grid->SetActive(true);
    const engine::Template row = engine::LoadTemplate(kStatBlock);
    for (const Stat& stat : kGainStats) {
      const std::string now = JsonText(info, std::string("curr_") + stat.key);
      const std::string after = JsonText(info, std::string("next_") + stat.key);
      const std::optional<float> a = engine::TryParseFloat(now);
      const std::optional<float> b = engine::TryParseFloat(after);
      if (!a || !b) {
        Log::Warning(std::string("synth_info_ok: ") + stat.key + " \"" + now + "\" to \"" + after +
                     "\" is not a number; no gain shown");
        continue;
      }
      const float gain = *b - *a;
      // With curr_attack "10.5" and next_attack "12" the gain is 1.5 and the row reads "+1.50".
      // Written as !(gain > 0), the test skips NaN along with zero and negative gains.
      if (!(gain > 0) || !row) continue;
      if (GameObject* made = Make(row, *grid, {0, 0, -17.28137f})) {
        scenelookup::SetLabel(*made, "Label_statName", Text(stat.text));
        scenelookup::SetLabel(*made, "Label_statValue", "+" + engine::FormatComposite("{0:0.00}", gain));
      }
    }
    StartCoroutine(ResetPosition(grid));
  }

  ShowCost();
  LoadObject_ProdItemList();
}

// The odds come from the chosen material, the bonus from the main item's info. Odds of "0.35" show
// as "35.00%". A value that does not parse empties its own label and leaves the other as it is.
void CSynthPenal::LoadObject_ProdItem() {
  GameObject& root = *gameObject();
  const json* prob = DrawMaterialSlot();
  if (!prob) {
    scenelookup::SetLabel(root, "Panel_Synth_Info/Label_Suscess_Per", "");
    scenelookup::SetLabel(root, "Panel_Synth_Info/Label_Suscess_BonusPer", "");
    return;
  }
  const std::string succ = JsonText(*prob, "succ_prob");
  const std::optional<float> odds = engine::TryParseFloat(succ);
  if (!odds) Log::Warning("synth_info_ok: odds \"" + succ + "\" are not a number; not shown");
  scenelookup::SetLabel(root, "Panel_Synth_Info/Label_Suscess_Per",
                        odds ? engine::FormatComposite("{0:0.00}", *odds * 100.0f) + "%" : "");
  const std::string bonusText = JsonText(Info(), "bonus_prob");
  const std::optional<float> bonus = engine::TryParseFloat(bonusText);
  if (!bonus) Log::Warning("synth_info_ok: bonus odds \"" + bonusText + "\" are not a number; not shown");
  scenelookup::SetLabel(root, "Panel_Synth_Info/Label_Suscess_BonusPer",
                        bonus ? "( + Bonus " + engine::NumberText(*bonus * 100.0f) + " % )" : "");
}

// Any outcome other than "Y" gets the failure popup. Info() already holds the answer to the
// refresh, because RecvSynthInfo keeps it before calling this.
void CSynthPenal::SetPopupItem() {
  OpenResultPopup(strSynthResult == "Y" ? kSuccessPopup : kFailPopup, Info(), true);
}

// Going back to STATE_NONE lets the base class accept sort, select and start clicks again. If the
// refreshed item is at level "5" the screen closes; at other levels it stays open for another
// attempt.
void CSynthPenal::ClickPopupOkBtn(const std::string& popUpName) {
  if (GameObject* popup = gameObject()->FindChild(popUpName)) engine::Destroy(popup);
  Session().synthState = STATE_NONE;
  if (JsonText(Info(), "synth_lvl") == "5") ExitAndGoToMyInfo();
}

// The old item list and its rows are emptied before SendMyItemInfo asks for the items again. The
// room panel may be absent, and then no rows are cleared. The screen is destroyed last, after
// mainItemSeq has been read for the detail request.
void CSynthPenal::ExitAndGoToMyInfo() {
  SharedObject2& so = Session();
  so.synthState = STATE_NONE;
  CharacterPackets::SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
  CharacterPackets::SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
  MyInfoRecvItemList::LMyInfoRecvItemList.clear();
  const cMyRoomPanel* panel = cMyRoomPanel::Find();
  GameObject* list = panel ? panel->EquipPanel.get() : nullptr;
  if (GameObject* grid = list ? scenelookup::Required(*list, "UIGrid") : nullptr)
    engine::DestroyChildren(grid);
  CharacterPackets::SendMyItemInfo("0", "Y", "");
  CharacterPackets::SendMyItemDetailInfo(mainItemSeq, eScene::SCENE_MYITEM_INFO, so.SelectItemSlot);
  engine::Destroy(gameObject());
}
