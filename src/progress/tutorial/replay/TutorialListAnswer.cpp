/*
 * Fills the replay list from the server's answer, matching entries to slots by position, and
 * checks each pair of counts before it reaches the labels and the ClickTutorialPenal.
 */
#include "progress/tutorial/replay/TutorialListAnswer.h"

#include <string>

#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progress/tutorial/replay/ClickTutorialPenal.h"

using engine::GameObject;

namespace tutoriallistanswer {
namespace {

constexpr std::size_t kSlots = 3;  // one entry per opening chapter

// Both counts must parse before anything is written, so a slot never mixes a good count with a bad
// one.
void Fill(GameObject& entry, const std::string& taken, const std::string& cap) {
  const auto takenCount = ClickTutorialPenal::Count(taken);
  const auto capCount = ClickTutorialPenal::Count(cap);
  auto* penal = scenelookup::RequiredComponent<ClickTutorialPenal>(entry, "ClickTutorialPenal");
  if (!takenCount || !capCount) {
    // Counts that are no numbers cannot be compared: the entry offers nothing.
    engine::Log::Warning("tutorial_list_ok: entry " + entry.name() + " has counts \"" + taken + "\" of \"" +
                         cap + "\", not numbers; drawn empty");
    scenelookup::SetLabel(entry, "Label_nownum", "");
    scenelookup::SetLabel(entry, "Label_maxnum", "");
    if (penal) penal->m_RewardCnt = penal->m_MaxCnt = "";
    return;
  }
  // The label stops at the cap while the penal keeps the raw count: "5" of "3" shows "3", but
  // m_RewardCnt is "5".
  scenelookup::SetLabel(entry, "Label_nownum", *takenCount < *capCount ? taken : cap);
  scenelookup::SetLabel(entry, "Label_maxnum", cap);
  if (penal) {
    penal->m_RewardCnt = taken;
    penal->m_MaxCnt = cap;
  }
}

}  // namespace

void RecvTutorialListOK(const PacketReply& r) {
  const nlohmann::json& list = JsonMember(r.Json(), "tutorial_list");
  // Anything but a filled array leaves the panel as it was drawn before.
  if (!list.is_array() || list.empty()) return;
  GameObject* panel = scenelookup::Required("UI", "Camera/Anchor/Panel_TutorialList");
  if (!panel) return;
  if (list.size() > kSlots)
    engine::Log::Debug("tutorial_list_ok: " + std::to_string(list.size()) + " entries for " +
                       std::to_string(kSlots) + " slots; the rest are not shown");
  // Entry 0 goes to "Panel_1". A slot that is not found is passed over and the next ones are still
  // filled.
  for (std::size_t i = 0; i < list.size() && i < kSlots; ++i) {
    GameObject* entry = scenelookup::Required(*panel, "Panel_" + std::to_string(i + 1));
    if (entry) Fill(*entry, JsonText(list[i], "reward_cnt"), JsonText(list[i], "max_reward"));
  }
}

void Bind() { DispatchTable::Bind("RecvTutorialListOK", RecvTutorialListOK); }

}  // namespace tutoriallistanswer
