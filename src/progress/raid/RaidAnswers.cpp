/*
 * Applies three super-raid answers to the scene, through handlers that Bind registers by name in
 * the dispatch table. The list answer is read into string records, queued on the raid button's
 * ClickRaidFishListBtn and released with StartCreate. The join answer goes back through the
 * session's g_RaidList to the entry that was joined and starts the fishing from its RaidData; if
 * the entry or its fish cannot be found, the list is asked for again. The bait answer rebuilds the
 * bait list on the spot.
 */
#include "progress/raid/RaidAnswers.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "data/xml/XmlDatabase.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "progress/raid/ClickGoRaid.h"
#include "progress/raid/ClickRaidBait.h"
#include "progress/raid/ClickRaidFishListBtn.h"
#include "progress/raid/RaidData.h"
#include "progress/raid/RaidPackets.h"

using engine::GameObject;
using engine::Log;

namespace raidanswers {
namespace {

constexpr const char* kRaidButton = "Camera/Anchor/Panel_mainbutton/ButtonSuperRaid";
constexpr const char* kBaitButton = "Camera/Anchor/Window Root_Fish/Panel_Raid_Info/Button_BiteView";

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

/// The fish-table record of a raid's fish id; null when the id is no number or the table lacks it.
std::shared_ptr<const cFishInfo> FishOf(const std::string& fishID) {
  const auto index = engine::TryParseInt32(fishID);
  return index ? XmlDatabase::GetInstance()->GetFishInfo(*index) : nullptr;
}

SuperRaidData ReadRaid(const nlohmann::json& e) {
  SuperRaidData d{
      .super_raid_seq = JsonText(e, "super_raid_seq"),
      .owner_id = JsonText(e, "owner_id"),
      .fish_id = JsonText(e, "fish_id"),
      .max_hp = JsonText(e, "max_hp"),
      .remain_hp = JsonText(e, "remain_hp"),
      .height = JsonText(e, "height"),
      .weight = JsonText(e, "weight"),
      .grade = JsonText(e, "grade"),
      .rarity = JsonText(e, "rarity"),
      .factor = JsonText(e, "factor"),
      .remain_sec = JsonText(e, "remain_sec"),
      .enable_reward_yn = JsonText(e, "enable_reward_yn"),
      .region_id = JsonText(e, "region_id"),
      .stage_id = JsonText(e, "stage_id"),
      .fish_Name = {},
      .time_limit = JsonText(e, "time_limit"),
      .max_sec = JsonText(e, "max_sec"),
  };
  // The name comes from the fish table, not from the answer. A fish the table lacks leaves the
  // name empty, and the raid is still listed.
  if (const auto fish = FishOf(d.fish_id)) d.fish_Name = fish->m_sKName.value_or("");
  return d;
}

void RecvSuperRaidListOK(const PacketReply& r) {
  GameObject* button = scenelookup::Required("UI", kRaidButton);
  if (!button) return;
  const nlohmann::json& list = JsonMember(r.Json(), "super_raid_list");
  if (!list.is_array()) {
    Log::Error("super_raid_list_ok: \"super_raid_list\" is not a list; the raid list is left as it is");
    return;
  }
  // An empty list is a valid answer, unlike a missing one, and starts no build. The raid button is
  // hidden, and the popup gets its text before it is shown.
  if (list.empty()) {
    scenelookup::SetActiveIfThere("UI", "Camera/Anchor/Window Root_Request/UIPanel (Window)/Front_Fake_List",
                                  false);
    button->SetActive(false);
    if (GameObject* popup = scenelookup::Required("Popup_Basic", "Camera")) {
      scenelookup::SetLabel(*popup, "Anchor/popup_a-1/text", CConvertKorean::GetText("171"));
      popup->SetActive(true);
    }
    return;
  }
  auto* raids = scenelookup::RequiredComponent<ClickRaidFishListBtn>(*button, "ClickRaidFishListBtn");
  if (!raids) return;
  for (const nlohmann::json& e : list) {
    if (e.is_object()) raids->SetRaidListData(ReadRaid(e));
  }
  // Called after the whole list is queued; the build begins at the button's next Update. If no
  // element was an object and nothing else was queued, that pass just lays out the grid and hides
  // the placeholder.
  raids->StartCreate();
  scenelookup::SetActive("UI", "Camera/Anchor/Window Root_Request", true);
}

// A join that cannot start: the flag that would let a refused stage entry load the fishing
// scene is cleared, and the list is asked for again to show the raids as they are now.
void JoinNotStarted(const std::string& why) {
  Log::Warning("super_raid_join_ok: " + why + "; the raid does not start and the list is asked for again");
  Session().g_RaidStart = false;
  GameObject* ui = GameObject::Find("UI");
  GameObject* button = ui ? scenelookup::Optional(*ui, kRaidButton) : nullptr;
  // Goes through the button where it can be found, because SetRaidListInMenu also clears the old
  // entries and shows the placeholder. Without it only the request is sent.
  if (auto* raids = button ? button->GetComponent<ClickRaidFishListBtn>() : nullptr) {
    raids->SetRaidListInMenu();
  } else {
    RaidPackets::SendSuperRaidList();
  }
}

void RecvRaidJoinOK(const PacketReply&) {
  // Despite its name, g_RaidList holds the join button of one entry. The list may have been
  // rebuilt while the answer was on its way, so the object, its component and its data are each
  // tested; a failure at any step leaves data null.
  GameObject* joinButton = Session().g_RaidList.get();
  auto* go = joinButton && !joinButton->destroyed() ? joinButton->GetComponent<ClickGoRaid>() : nullptr;
  RaidData* data = go ? go->Data() : nullptr;
  if (!data) return JoinNotStarted("the joined raid's list entry is gone");
  const auto fish = FishOf(data->m_FishID);
  if (!fish) return JoinNotStarted("fish \"" + data->m_FishID + "\" is not in the fish table");
  go->StartFising(fish);
  Session().g_FishClass = "4";
}

void RecvSuperRaidBaitListOK(const PacketReply& r) {
  GameObject* button = scenelookup::Required("UI", kBaitButton);
  auto* bait = button ? scenelookup::RequiredComponent<ClickRaidBait>(*button, "ClickRaidBait") : nullptr;
  if (!bait) return;
  const nlohmann::json& list = JsonMember(r.Json(), "bait_list");
  // The old entries go before the new list is tested, so a malformed answer leaves an empty grid
  // and not the baits shown before.
  bait->InitRaidBaitList();
  if (list.is_array()) {
    for (const nlohmann::json& e : list) {
      if (e.is_object()) bait->SetSuperRaidBaitListOK(JsonText(e, "bait_id"), JsonText(e, "item_grade"));
    }
  } else {
    Log::Error("super_raid_bait_list_ok: \"bait_list\" is not a list; the bait list is left empty");
  }
  // Runs after a malformed answer too, so that the emptied grid is laid out as well.
  bait->RePosition();
}

}  // namespace

void Bind() {
  DispatchTable::Bind("RecvSuperRaidListOK", RecvSuperRaidListOK);
  DispatchTable::Bind("RecvRaidJoinOK", RecvRaidJoinOK);
  DispatchTable::Bind("RecvSuperRaidBaitListOK", RecvSuperRaidBaitListOK);
}

}  // namespace raidanswers
