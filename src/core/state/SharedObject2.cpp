/*
 * Holds the few operations of the shared session state: creating and rebuilding it, a deferred
 * scroll reset, an animation lookup and the tutorial restart. A scroll reset takes two steps:
 * ResetGrid stores the grid and raises a flag, and the per-frame CheckGrid acts on it.
 */
#include "core/state/SharedObject2.h"

#include <memory>

#include "platform/Log.h"
#include "platform/Settings.h"

SharedObject2* SharedObject2::GetInstance() {
  static SharedObject2 instance;
  return &instance;
}

// Static fields such as sendcount and curAquarium are not part of the instance and keep their
// values.
void SharedObject2::ResetForTests() {
  SharedObject2* instance = GetInstance();
  std::destroy_at(instance);
  std::construct_at(instance);
}

std::string SharedObject2::ClientRedirectURL() {
  // The messenger platform's application key is a setting, never built in.
  const std::string key = engine::Settings::GetString("kakao.app_key", "");
  return key.empty() ? std::string() : "kakao" + key + "://exec";
}

void SharedObject2::ResetGrid(engine::GameObject* grid) {
  if (!grid) return;
  // One request is held at a time: a second grid before the next CheckGrid replaces the first.
  SelectGrid = grid;
  GridReset = true;
}

void SharedObject2::CheckGrid() {
  if (!GridReset) return;
  // Lowered before the work, so every exit below consumes the request and a failed reset is not
  // retried each frame.
  GridReset = false;
  engine::GameObject* grid = SelectGrid.get();
  if (!grid) {
    // Its scene was left between the answer and this frame: nothing is left to reset.
    engine::Log::Debug("CheckGrid: the grid to reset is gone");
    return;
  }
  // The grid sits directly under the scroll view it fills.
  engine::GameObject* scrollView = grid->parent();
  // The null test must come first; a grid without a parent ends in the same warning as a parent
  // that does not take the message.
  if (!scrollView || !scrollView->SendMessage("ResetPosition")) {
    engine::Log::Warning("CheckGrid: no scroll view holds " + grid->Path());
  }
}

std::string SharedObject2::GetAnimationFileCheck(const std::string& filename) const {
  engine::Log::Debug(" GetAnimationFileCheck " + filename);
  for (const auto& info : AnimationList) {
    // Null rows are skipped, so one empty entry does not end the search.
    if (!info) {
      engine::Log::Debug("info == null");
      continue;
    }
    if (info->filename == filename) return *info->filename;
  }
  return "";
}

// Some flags start true and are set one by one; the loop handles those that start false. Fields
// not named here, such as g_AutoGuide, keep their values.
void SharedObject2::InitAllFlags() {
  engine::Log::Debug("TRX *** SharedObject2.InitAllFlags() ***");
  m_IsTutorial = true;
  m_TutorialHp = true;
  m_TutorialReel = true;
  g_TutorialRetry = true;
  m_TutorialFish = "f109_08_06";
  g_TutorialNum = "0";
  m_TutorialIndex.clear();
  g_TutorialType.clear();
  g_CurTutorialIndex.clear();
  g_TutorialNibbleIndex.clear();
  currentIapId.clear();
  // The list holds addresses so that the loop writes the members themselves.
  for (bool* flag : {&g_Tutorial67,
                     &TutorialReelBlock,
                     &m_TutorialAquaBtn,
                     &m_TutorialSkillAct,
                     &g_SimiTutorial,
                     &g_TutorialFloat,
                     &g_MyRoomTutorial,
                     &g_MyRoomEnchantTutorial,
                     &g_MyRoomTutorialEnchant5,
                     &g_MyRoomSkillEnchantTutorial,
                     &g_MyRoomSkillTutorialYN,
                     &g_CheckTutorial_5,
                     &g_TutorialQuestShow,
                     &g_TutorialCompPupUp,
                     &g_ItemTutorial,
                     &g_Tutorial8,
                     &g_TutorialReRe,
                     &g_TutorialNoReward,
                     &g_LastTutorialQuestPupUpBtn,
                     &g_TutorialNoBaitFlage,
                     &isCheckedTuto8Bait}) {
    *flag = false;
  }
}
