/*
 * Handles two answers that move the tutorial on. The first stores the id that is due and, in stage
 * 1, arms guided tutorial "4", "6", "7" or "8", or prepares "5" by asking for the skills, then
 * switches auto fishing off; it holds back while the current quest is the region 1 quest paired
 * with that id. The second shows the reward, steps the opening chapter and asks for the main info.
 * Both work on the SharedObject2 session state, and Bind must run before the dispatch table can
 * reach them.
 */
#include "progress/tutorial/TutorialAnswers.h"

#include <string>

#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/AnswerDocument.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace tutorialanswers {
namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

bool OnFirstStageQuest(const std::string& num) {
  const SharedObject2& so = Session();
  return so.g_CompQuestRegionID == "1" && so.g_CompQuestStageID == "1" && so.g_CompQuestNum == num;
}

// The guided tutorial's switch-off of auto fishing in the fishing scene.
void AutoFishingOff() {
  if (GameObject* panel = GameObject::Find("Panel_Autofishing_Ingame")) {
    scenelookup::SetActive(*panel, "Button_off", false);
    scenelookup::SetActive(*panel, "Button_on", true);
    if (GameObject* top = GameObject::Find("Panel_Autofishing_Ingame2"))
      scenelookup::SetActive(*top, "Panel_TopText", false);
  }
  Session().currentAuto = false;
}

}  // namespace

void RecvCurTutorialOK(const PacketReply& r) {
  SharedObject2& so = Session();
  const std::string id = r.Str("curr_tutorial_id");
  so.g_TutorialNibbleIndex = id;
  // Disarmed before the early returns below, so an answer that arms nothing can't leave an earlier
  // tutorial armed.
  so.g_CurTutorialIndex.clear();
  if (id.empty() || so.g_CompQuestStageID != "1") return;
  if (id == "4") {
    if (OnFirstStageQuest("1")) return;
    so.g_CurTutorialIndex = id;
  } else if (id == "5") {
    if (OnFirstStageQuest("2")) return;
    // Armed by the skill answer once the three skills are found at their first level.
    so.g_CheckTutorial_5 = true;
    CharacterPackets::SendSkillInfo();
  } else if (id == "6" || id == "7" || id == "8") {
    // Ids "6", "7" and "8" pair with quests 3, 4 and 5: for "7", '7' - '6' + 3 gives "4".
    if (OnFirstStageQuest(std::to_string(id[0] - '6' + 3))) return;
    so.g_CurTutorialIndex = id;
  } else {
    return;
  }
  AutoFishingOff();
}

void RecvTutorialOK(const PacketReply& r) {
  SharedObject2& so = Session();
  const auto present = [&r](const char* key) {
    return r.answer.Member(key).kind != engine::JsonScalar::Kind::Absent;
  };
  // A reward display that cannot be made must not stop the tutorial's progress.
  const bool rewarded = present("reward_qty") && present("reward_type");
  const std::string qty = r.Str("reward_qty");
  GameObject* popup = nullptr;
  if (GameObject* tutorial = scenelookup::Required("Tutorial"))
    popup = scenelookup::Required(*tutorial, "Camera/Anchor/popup_complete");
  if (popup && rewarded) {
    if (GameObject* icon = scenelookup::Required(*popup, "Panel/Sprite (icon_gold)")) {
      if (auto* sprite = scenelookup::RequiredComponent<engine::UISprite>(*icon, "UISprite"))
        sprite->spriteName = r.Str("reward_type") == "cash" ? "icon_cash" : "icon_gold";
    }
    scenelookup::SetLabel(*popup, "Panel/Label", qty);
  }
  if (!rewarded) engine::Log::Warning("tutorial_complete_ok: no reward type or quantity; no reward shown");
  const std::string num = so.g_TutorialNum;
  if (num.size() == 1 && num[0] >= '1' && num[0] <= '8') {
    if (num == "1") {
      so.g_TutorialNum = "2";
      so.m_IsTutorial = true;
    } else if (num == "2") {
      so.g_TutorialNum = "3";
      so.m_IsTutorial = true;
    } else if (num == "3") {
      so.g_TutorialNum = "0";
      so.m_IsTutorial = false;
    } else if (so.g_CompQuestRegionID != "1" && so.g_CompQuestStageID != "1") {
      so.g_CurTutorialIndex = "0";
    }
    // A reward of "0" hides the popup, as does an answer lacking either reward key.
    if (popup) popup->SetActive(rewarded && qty != "0");
  }
  // The chapter steps above last only while g_TutorialRetry is set. Otherwise they are undone
  // here: completing "1" first gives "2", then "0" with m_IsTutorial false, which is how a replay
  // started by ClickTutorialRe ends after one chapter.
  if (!so.g_TutorialRetry) {
    so.m_IsTutorial = false;
    so.g_TutorialNum = "0";
  }
  CharacterPackets::SendMainInfo(eScene::SCENE_DEFAULT);
}

void Bind() {
  DispatchTable::Bind("RecvCurTutorialOK", RecvCurTutorialOK);
  DispatchTable::Bind("RecvTutorialOK", RecvTutorialOK);
}

}  // namespace tutorialanswers
