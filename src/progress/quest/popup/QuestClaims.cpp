/*
 * Turns clicks in the quest popup into reward requests. SendShown picks the main or the daily
 * sender from prevQuestList, the sender parses the id held in SharedObject2, and SendReword uses
 * the outcome to set the popup flags. PopupQuestSkip sends nothing: it opens the confirmation,
 * whose accept button goes through the same SendShown with "Y" for immediate.
 */
#include "progress/quest/popup/QuestClaims.h"

#include <string>

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "progress/quest/GlobalQuest.h"
#include "progress/quest/QuestPackets.h"

using engine::GameObject;
using engine::Log;

namespace {

// What really went out, so a failed parse leaves the caller's popup flags as they were.
enum class Sent { Nothing, Main, Daily };

// "quest_complete" for the main quest shown; an id that is no number sends nothing.
bool SendMain(const std::string& immediate) {
  const std::string& id = SharedObject2::GetInstance()->SelectedQuestID;
  const auto quest = engine::TryParseInt32(id);
  if (!quest) {
    Log::Warning("Quest claim: the main quest id \"" + id + "\" is no number; nothing is sent");
    return false;
  }
  // A main quest fills the first argument and leaves the seq 0; SendDaily does the reverse and
  // marks it "N".
  QuestPackets::SendReword(*quest, 0, "Y", immediate);
  return true;
}

bool SendDaily(const std::string& immediate) {
  const std::string& id = SharedObject2::GetInstance()->SelectedQuestSeq;
  const auto seq = engine::TryParseInt32(id);
  if (!seq) {
    Log::Warning("Quest claim: the daily quest seq \"" + id + "\" is no number; nothing is sent");
    return false;
  }
  QuestPackets::SendReword(0, *seq, "N", immediate);
  return true;
}

// The quest of the panel's last tab; neither tab sends nothing.
Sent SendShown(const std::string& immediate) {
  const engine::OptString& list = SharedObject2::GetInstance()->prevQuestList;
  if (list == "main") return SendMain(immediate) ? Sent::Main : Sent::Nothing;
  if (list == "daily") return SendDaily(immediate) ? Sent::Daily : Sent::Nothing;
  return Sent::Nothing;
}

}  // namespace

void SendReword::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  const Sent sent = SendShown("N");
  if (sent == Sent::Daily) so.g_NewQuestPopUp = false;
  // A daily claim or a failed send ends here; the rest belongs to main quests.
  if (sent != Sent::Main) return;
  so.g_NewQuestPopUp = true;
  if (GameObject::Find("Ingame")) {
    scenelookup::SetActive("UI Root (2D)", "Camera_ui/Anchor_Right/ResultPanel/Sprite (blank)", false);
    so.g_ClickQuestExitBtn = false;
  }
  if (so.g_CurTutorialIndex == "6" || so.g_CurTutorialIndex == "7") {
    so.g_Tutorial67 = true;
    Log::Debug("SendCurTutorialIndex g_Tutorial67 true");
  }
}

void PopupQuestSkip::OnClick() {
  if (_check_delayTime()) return;
  GameObject* holder = scenelookup::Required("GlobalQuest");
  auto* global = holder ? scenelookup::RequiredComponent<GlobalQuest>(*holder, "GlobalQuest") : nullptr;
  GameObject* panel = global ? scenelookup::Required(global->globalquest, "globalquest") : nullptr;
  if (!panel) return;
  // The panel goes on before its parts, since a child cannot show under an inactive parent.
  panel->SetActive(true);
  if (GameObject::Find("Ingame"))
    for (const char* part :
         {"Panel_background", "Panel_Main1", "Panel_Main2", "Panel_daily", "PanelSideBlack"})
      scenelookup::SetActive(*panel, part, false);
  scenelookup::SetActive(*panel, "Popup", true);
  scenelookup::SetActive(*panel, "Popup/Panel_immediate commit", true);
}

void SendQuestSkip::OnClick() {
  if (_check_delayTime()) return;
  // Closed before the send, so the popup goes away even when the id does not parse.
  scenelookup::SetActive("Popup_Quest", "Camera", false);
  SendShown("Y");
}

void SubQuestExit::OnClick() {
  if (_check_delayTime()) return;
  QuestPackets::SendQuestInfo();
  QuestPackets::SendQuestStage();
  // Calls the daily sender directly, so the last tab has no say here.
  SendDaily("N");
}
