/*
 * Fills the fishing scene's quest buttons from the server's lists joined with the quest tables,
 * and slides the list in and out. SetQuestIcon first shows or hides the buttons together, then
 * fills the main one, whose result decides between it and the "Main_Quest_Clear" object, and then
 * the daily ones. The keys written into the button components are what IconQuestShow reads on a
 * click. The slide depends on Ingame's isHide, which tells the side the list is on.
 */
#include "progress/quest/buttons/QuestButtons.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/tables/DailyQuests.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Tween.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/buttons/MainQuestIconComp.h"
#include "progress/quest/buttons/SubQuestIconComp.h"
#include "progress/tutorial/TutorialPackets.h"

using engine::GameObject;
using engine::TextOrEmpty;

namespace {

constexpr const char* kMainButton = "MainQuestBtn";
constexpr std::array<const char*, 3> kDailyButtons = {"SubQuestBtn1", "SubQuestBtn2", "SubQuestBtn3"};
constexpr const char* kRewardMark = "Sprite (icon_rewardcount)";

struct Key {
  int region, stage, num;
};

// The entry's key read as decimal integers; nothing, with a log line, when one is not.
std::optional<Key> ReadKey(const EnableQuestInfo& e) {
  const auto r = engine::TryParseInt32(e.region_id);
  const auto s = engine::TryParseInt32(e.stage_id);
  const auto n = engine::TryParseInt32(e.quest_num);
  if (!r || !s || !n) {
    engine::Log::Warning("quest buttons: main quest " + e.quest_id + " has the key \"" + e.region_id +
                         "\", \"" + e.stage_id + "\", \"" + e.quest_num + "\", not numbers; skipped");
    return std::nullopt;
  }
  return Key{*r, *s, *n};
}

void FillLabels(GameObject& button, const std::string& name, const std::string& now, const std::string& max) {
  scenelookup::SetLabel(button, "LabelName", name);
  scenelookup::SetLabel(button, "LabelNow", now);
  scenelookup::SetLabel(button, "LabelMax", max);
  scenelookup::SetActive(button, "icon", false);
}

// Returns whether a row of the stage was found for a main quest in progress there.
bool FillMainButton(GameObject* button) {
  SharedObject2& so = *SharedObject2::GetInstance();
  const GameDataObject& data = *GameDataObject::GetInstance();
  // Without a button the loop below still records the current quest and finds the return value;
  // only the drawing is left out.
  auto* comp =
      button ? scenelookup::RequiredComponent<MainQuestIconComp>(*button, "MainQuestIconComp") : nullptr;

  // The stage's rows by number, the later of two equal keys kept; built once the stage has an entry.
  const std::string region = std::to_string(data.m_iMapID);
  const std::string stage = std::to_string(data.m_iSelectedStage);
  // The keys are views into the num texts of Questlist's rows and the values point at those rows,
  // so this map must not outlive a reading of the table.
  std::unordered_map<std::string_view, const QuestInfo*> rows;
  bool indexed = false;

  const QuestInfo* found = nullptr;
  // The loop does not stop at the first match: a later entry of the same stage overwrites the
  // button and the recorded quest.
  for (const EnableQuestInfo& e : QuestInfos::EnableQuestlist) {
    const std::optional<Key> key = ReadKey(e);
    if (!key || key->region != data.m_iMapID || key->stage != data.m_iSelectedStage) continue;
    if (!indexed) {
      for (const QuestInfo& q : QuestInfos::GetQuestList())
        if (q.num && q.world == region && q.stage == stage) rows[*q.num] = &q;
      indexed = true;
    }
    // Made from the parsed integer, so an entry with "07" finds the row whose number is "7".
    const std::string num = std::to_string(key->num);
    if (auto it = rows.find(num); it != rows.end()) {
      found = it->second;
      if (comp) {
        comp->world = region;
        comp->stage = stage;
        comp->num = num;
      }
    }
    // No row yet: nothing to show for this entry.
    if (!found) continue;
    if (button) {
      FillLabels(*button, TextOrEmpty(found->condition), e.curr_num, TextOrEmpty(found->comp_num));
      // Compared as text: with a goal of "5" the mark is hidden at "4" and shown at "5". The daily
      // buttons use the server's success instead.
      scenelookup::SetActive(*button, kRewardMark, e.curr_num == TextOrEmpty(found->comp_num));
    }
    so.g_CompQuestRegionID = region;
    so.g_CompQuestStageID = stage;
    so.g_CompQuestNum = TextOrEmpty(found->num);
    so.g_NewQuestPopUp = false;
    so.g_FishLanding = false;
    so.g_NextQuestShowFlage = true;
    // Sent for each entry that gets this far, not once per call.
    TutorialPackets::SendCurrentTutorial();
  }
  return found != nullptr;
}

void FillDailyButtons(GameObject& panel) {
  const std::vector<SubQuestInfo>& list = QuestInfos::EnableSubQuestlist;
  // With no daily quests only the icons are hidden; the labels, marks and stored ids stay as they
  // were.
  if (list.empty()) {
    for (const char* name : kDailyButtons)
      if (GameObject* button = scenelookup::Required(panel, name))
        scenelookup::SetActive(*button, "icon", false);
    return;
  }
  // Entry k goes to button k. Of five quests the last two get no button; with two quests the third
  // button is not touched.
  for (std::size_t k = 0; k < kDailyButtons.size() && k < list.size(); ++k) {
    GameObject* button = scenelookup::Required(panel, kDailyButtons[k]);
    if (!button) continue;
    const SubQuestInfo& e = list[k];
    const auto row = DailyQuests::GetQuestInfo(e.quest_id);
    if (!row) {
      engine::Log::Warning("quest buttons: daily quest " + e.quest_id + " has no dailyquest row; " +
                           kDailyButtons[k] + " left as it was");
      continue;
    }
    FillLabels(*button, TextOrEmpty(row->condition), e.curr_num, TextOrEmpty(row->comp_num));
    if (auto* comp = scenelookup::RequiredComponent<SubQuestIconComp>(*button, "SubQuestIconComp")) {
      comp->quest_id = e.quest_id;
      comp->quest_seq = e.quest_seq;
    }
    // Exactly one of the two sprites is on: the reward mark when finished, the "now" icon
    // otherwise.
    const bool done = e.success == "Y";
    scenelookup::SetActive(*button, kRewardMark, done);
    scenelookup::SetActive(*button, "Sprite (icon_now)", !done);
  }
}

// Moves an object sideways by dx from where it stands at the call; y and z stay. A reference
// without an object is skipped.
void Slide(const ObjectRef& ref, float dx) {
  GameObject* obj = ref.get();
  if (!obj) return;
  const engine::Vector3 at = obj->transform.localPosition();
  engine::TweenPosition::Begin(obj, QuestButtons::kSlideTime, {at.x + dx, at.y, at.z});
}

}  // namespace

void QuestButtons::SetQuestIcon() {
  SharedObject2& so = *SharedObject2::GetInstance();
  const std::string& chapter = so.g_TutorialNum;
  if (chapter == "1" || chapter == "2" || chapter == "3") return;
  GameObject* panel = GameObject::Find("Panel_Questbtn");
  if (!panel) return;

  GameObject* main = scenelookup::Required(*panel, kMainButton);
  // Has to come before the filling, which may hide the main button again when the stage has no
  // quest.
  for (const char* name : {kMainButton, kDailyButtons[0], kDailyButtons[1], kDailyButtons[2]})
    scenelookup::SetActive(*panel, name, !so.m_IsTutorial);

  const bool found = FillMainButton(main);
  if (GameObject* cleared =
          main && main->parent() ? scenelookup::Required(*main->parent(), "Main_Quest_Clear") : nullptr) {
    cleared->SetActive(!found);
    // The button is only hidden here, never shown, so the tutorial's hiding above stays in force
    // when a quest is found.
    if (!found) main->SetActive(false);
  }
  FillDailyButtons(*panel);
}

void QuestButtons::QuestButtonMove() {
  Ingame* ingame = Ingame::Current();
  if (!ingame) return;
  // From the shown state the list moves by +386 and the other objects by -216; from the hidden
  // state the signs turn round, so two completed slides cancel out.
  const float sign = ingame->isHide ? -1.0f : 1.0f;
  Slide(ingame->questList, sign * kListShift);
  for (const ObjectRef* ref : {&ingame->itemSlot, &ingame->userData, &ingame->progressBar, &ingame->labelExp,
                               &ingame->labelExper, &ingame->labelLv})
    Slide(*ref, -sign * kHudShift);
  // Flipped after the sign is taken and before the two sprites are set, which therefore show the
  // new state.
  ingame->isHide = !ingame->isHide;
  if (GameObject* on = ingame->sprOn.get()) on->SetActive(ingame->isHide);
  if (GameObject* off = ingame->sprOff.get()) off->SetActive(!ingame->isHide);
}
