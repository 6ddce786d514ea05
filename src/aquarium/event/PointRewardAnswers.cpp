/*
 * Draws the point-reward ladder and later marks a claimed step. The ladder answer compares the
 * point sum with each step's limit, marks the reached steps and fills the next bar by the share of
 * the way covered. A reached step with status "E" gets its number and limit written into its
 * MissionReward button. A click there sends the limit and stores the number in SharedObject2, and
 * the claim answer uses that number to find the marks to switch.
 */
#include "aquarium/event/PointRewardAnswers.h"

#include <array>
#include <optional>
#include <string>

#include "aquarium/event/MissionReward.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace pointrewardanswers {
namespace {

// The ladder, whether its panel is open or not: an answer may come after the panel was closed.
GameObject* Ladder() {
  GameObject* root = scenelookup::Required("UI Root (Event)");
  return root ? scenelookup::Required(*root, kLadder) : nullptr;
}

std::string StepName(const std::string& n) { return "Mission_" + n; }

// The value is a share of the bar, where 1 is full.
void SetBar(GameObject& ladder, int n, float value) {
  GameObject* bar = scenelookup::Required(ladder, "Slider" + std::to_string(n));
  if (auto* slider = bar ? scenelookup::RequiredComponent<engine::UISlider>(*bar, "UISlider") : nullptr)
    slider->SetValue(value);
}

void ShowThumb(GameObject& ladder, int n, const std::string& sumText) {
  GameObject* thumb = scenelookup::Required(ladder, "Slider" + std::to_string(n) + "/Thumb");
  if (!thumb) return;
  thumb->SetActive(true);
  scenelookup::SetLabel(*thumb, "Label_Pt_value", sumText);
}

void ShowRewardSlot(GameObject& ladder, int n, const nlohmann::json& step) {
  GameObject* slot = scenelookup::Required(ladder, "reward_" + std::to_string(n));
  if (!slot) return;
  const std::string qty = JsonText(step, "reward_qty");
  GlobalFunc::SetIcon(slot, JsonText(step, "reward_id"), qty);
  GlobalFunc::SetGloblaItemGradeBox(slot, JsonText(step, "reward_grade"));
  const std::string type = JsonText(step, "reward_type");
  // Gold and cash get a fixed sprite on "ItemCoupon"; for other types the slot stays as the calls
  // above left it.
  if (type == "gold" || type == "cash") {
    GameObject* coupon = scenelookup::Required(*slot, "ItemCoupon");
    if (auto* sprite =
            coupon ? scenelookup::RequiredComponent<engine::UISprite>(*coupon, "UISprite") : nullptr)
      sprite->spriteName = type == "gold" ? "itemicon_gold" : "itemicon_cash";
  }
  scenelookup::SetLabel(*slot, "Label_Qty", "x" + qty);
}

// Step n reached: its bar full, its step object gone, and the mark its status asks for.
void ShowReached(GameObject& ladder, int n, const std::string& limit, const std::string& status) {
  const std::string step = StepName(std::to_string(n));
  SetBar(ladder, n, 1.0f);
  scenelookup::SetActive(ladder, step, false);
  // "E" shows the waiting mark with its claim button, "C" the cleared mark; any other status
  // switches neither on.
  if (status == "E") {
    if (GameObject* wait = scenelookup::Required(ladder, step + "_Reward_Wait")) {
      wait->SetActive(true);
      if (auto* claim = scenelookup::RequiredComponent<MissionReward>(*wait, "MissionReward")) {
        // The button has no step of its own. Limit and number must come from the same step, since
        // the click sends the one and the claim answer relies on the other.
        claim->point = limit;
        claim->index = std::to_string(n);
      }
    }
  } else if (status == "C") {
    scenelookup::SetActive(ladder, step + "_Cleared", true);
  }
}

}  // namespace

void RecvEventAquaShowRewardOK(const PacketReply& r) {
  GameObject* ladder = Ladder();
  if (!ladder) return;
  const nlohmann::json& answer = r.Json();
  const auto info = answer.find("event_aqua_info");
  // A missing "event_aqua_info" gives an empty text, which is then treated like any sum that is
  // not a number.
  const std::string sumText = info != answer.end() && info->is_object() ? JsonText(*info, "sum_point") : "";
  const std::optional<int> sum = engine::TryParseInt32(sumText);
  if (!sum)
    engine::Log::Warning("event_aqua_point_reward_list_ok: the point sum \"" + sumText +
                         "\" is not a whole number; no step is reached and the position stays");
  const auto list = answer.find("event_aqua_point_reward_list");
  if (list == answer.end() || !list->is_array())
    engine::Log::Warning("event_aqua_point_reward_list_ok: no reward list; the ladder stays as it was");

  // limits[n] is step n's limit when it reads as a whole number; limits[0] is the ladder's foot.
  std::array<std::optional<int>, kSteps + 1> limits{};
  limits[0] = 0;
  int reached = 0;
  int n = 0;
  if (list != answer.end() && list->is_array()) {
    for (const nlohmann::json& step : *list) {
      if (n == kSteps) break;
      // Counted before the entry is checked, so a bad entry still uses up its place: if the third
      // is no object, the fourth is still step 4. Entries after the sixth are not read.
      ++n;
      if (!step.is_object()) {
        engine::Log::Warning("event_aqua_point_reward_list_ok: step " + std::to_string(n) +
                             " is no object; it stays as it was");
        continue;
      }
      const std::string limit = JsonText(step, "point_limit");
      limits[static_cast<std::size_t>(n)] = engine::TryParseInt32(limit);
      if (!limits[static_cast<std::size_t>(n)]) {
        engine::Log::Warning("event_aqua_point_reward_list_ok: the limit \"" + limit + "\" of step " +
                             std::to_string(n) + " is not a whole number; it stays as it was");
        continue;
      }
      if (GameObject* stepObj = scenelookup::Required(*ladder, StepName(std::to_string(n))))
        scenelookup::SetLabel(*stepObj, "Need_Pt_1", limit);
      // The loop goes on after a step that is not reached, and reached ends as the highest reached
      // number. With limits 100, 200 and 300 and a sum of 250, steps 1 and 2 are reached and
      // reached is 2.
      if (sum && *sum >= *limits[static_cast<std::size_t>(n)]) {
        ShowReached(*ladder, n, limit, JsonText(step, "enable_reward_status"));
        reached = n;
      }
      // The reward is shown whether or not the step is reached.
      ShowRewardSlot(*ladder, n, step);
    }
  }
  // Without a sum the limits and rewards above are still written, but no thumb or next bar is
  // moved.
  if (!sum) return;
  // At the top there is no next step, so the thumb sits on the last bar. Returning here also keeps
  // next within limits.
  if (reached >= kSteps) {
    ShowThumb(*ladder, kSteps, sumText);
    SetBar(*ladder, kSteps, 1.0f);
    return;
  }
  const int next = reached + 1;
  ShowThumb(*ladder, next, sumText);
  float fill = 0.0f;
  const std::optional<int>& from = limits[static_cast<std::size_t>(reached)];
  const std::optional<int>& to = limits[static_cast<std::size_t>(next)];
  // The fill is the way covered between two limits: for a sum of 250 between 200 and 300 it is 50
  // / 100 = 0.5. Before the first step the foot counts as 0, so 30 of 100 gives 0.3. An unreadable
  // limit leaves the bar empty, and so do two equal limits, which would otherwise divide by zero.
  // The subtraction is done in double so that it cannot overflow an int.
  if (from && to && *to != *from)
    fill = static_cast<float>((static_cast<double>(*sum) - *from) / (static_cast<double>(*to) - *from));
  SetBar(*ladder, next, fill);
}

void RecvEventAquaPointRewardOK(const PacketReply&) {
  // The answer itself is not read; the step is the one stored at the claim click. An index of "3"
  // leads to "Mission_3_Reward_Wait" and "Mission_3_Cleared".
  const std::string index = SharedObject2::GetInstance()->CurrMissionPointLimitIndex;
  if (GameObject* ladder = Ladder()) {
    scenelookup::SetActive(*ladder, StepName(index) + "_Reward_Wait", false);
    scenelookup::SetActive(*ladder, StepName(index) + "_Cleared", true);
  }
  // The popup appears even when the ladder is not in the scene.
  GlobalFunc::LocalLanguagePopup("107");
}

void Bind() {
  DispatchTable::Bind("RecvEventAquaShowRewardOK", RecvEventAquaShowRewardOK);
  DispatchTable::Bind("RecvEventAquaPointRewardOK", RecvEventAquaPointRewardOK);
}

}  // namespace pointrewardanswers
