/*
 * Runs the scene of a visit to a friend's aquarium. Start stops and restarts the sounds, sends the
 * requests and fills the header from texts already held in SharedObject2; the tank and fish rows
 * are added later, once the answers are in. AquaManagerBase builds and selects the rows, while
 * this class chooses the template and the children a row does without. The steps are tied together
 * by fields of SharedObject2, so Start has to set them before the first row is built.
 */
#include "aquarium/friend/FriendAquariumManager.h"

#include <algorithm>
#include <optional>

#include "aquarium/AquaEnums.h"
#include "aquarium/AquariumInfo.h"
#include "aquarium/requests/AquariumPackets.h"
#include "character/requests/CharacterPackets.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/OptString.h"

using engine::GameObject;

namespace {

// Seconds in each unit of the last-access text; from kWeek on, the day count stays at 7.
constexpr long long kMinute = 60;
constexpr long long kHour = 3600;
constexpr long long kDay = 86400;
constexpr long long kWeek = 604800;

}  // namespace

FriendAquariumManager* FriendAquariumManager::Find() {
  GameObject* manager = GameObject::Find(kObjectName);
  return manager ? manager->GetComponent<FriendAquariumManager>() : nullptr;
}

FriendAquariumManager* FriendAquariumManager::FindForList(std::string_view resId) {
  FriendAquariumManager* manager = Find();
  if (!manager)
    engine::Log::Debug(std::string(resId) + ": the friend's aquarium was left before its answer; dropped");
  return manager;
}

void FriendAquariumManager::Start() {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.status_SellFish = eSellFish::Aqua;
  PlaySceneSounds();
  CharacterPackets::SendMainInfo(eScene::SCENE_AQUA_INFO);
  Subsystems::Get<IQuests>().SendQuestInfo();
  // As the own aquarium's start does: the representative tank is then also the highlighted row.
  so.currAquaEvent = AquaEvent::FirstEnter;
  // The friend's id must already be in g_VisiteFriendCharID when the scene starts;
  // SendFriendAquariumInfo reads the same field later.
  AquariumPackets::SendFriendAquariumList(so.g_VisiteFriendCharID, "");
  if (GameObject* userData = scenelookup::Required(kUserData)) {
    scenelookup::SetLabel(*userData, "Label_id", engine::TextOrEmpty(so.TargetID));
    scenelookup::SetLabel(*userData, "Label_level", engine::TextOrEmpty(so.TargetLv));
    ShowLastAccess(*userData, engine::TextOrEmpty(so.TargetTime));
  }
  // AddAquarium reads this flag to pick the row template, so it has to be true before a tank row
  // is built.
  so.IsFriendAqurium = true;
}

// SetAquaFish marks the loading as complete, and the next Update ends it here.
void FriendAquariumManager::Update() { EndFishLoading(); }

void FriendAquariumManager::ShowLastAccess(GameObject& userData, std::string_view seconds) {
  // Empty text skips the parsing and keeps the 0, while text that fails to parse leaves s without
  // a value.
  std::optional<long long> s = 0;
  if (!seconds.empty()) s = engine::TryParseInt32(seconds);
  if (!s) {
    engine::Log::Warning("friend's aquarium: the last access \"" + std::string(seconds) +
                         "\" is no number of seconds; none is shown");
    return;
  }
  const char* group = "minute";
  const char* label = "minute/Label_minnum";
  // Division rounds down and the result is raised to at least 1: 59 seconds give 0 and show 1,
  // 3599 show 59.
  long long shown = std::max<long long>(*s / kMinute, 1);
  // The largest unit is tested first, since a day also passes the hour test. For example, 172799
  // seconds show 1 day and 172800 show 2.
  if (*s >= kDay) {
    group = "day";
    label = "day/Label_daynum";
    shown = *s >= kWeek ? 7 : *s / kDay;
  } else if (*s >= kHour) {
    group = "hour";
    label = "hour/Label_hournum";
    shown = *s / kHour;
  }
  // Just the chosen group is switched on; the other two are left as the scene has them.
  scenelookup::SetActive(userData, group, true);
  scenelookup::SetLabel(userData, label, std::to_string(shown));
}

void FriendAquariumManager::AddAquarium(const std::shared_ptr<AquariumInfo>& info) {
  const bool visiting = SharedObject2::GetInstance()->IsFriendAqurium;
  // The friend's rows have no gold bar, no way to make a tank representative and no full mark.
  GameObject* row = MakeTankRow(visiting ? kFriendTankRow : kTankRow, info,
                                {"Progress Bar_Gold", "Button_reresent", "Sprite (icon_goldmax)"});
  // When no row could be built there is nothing to highlight, and the selection stays as it was.
  if (row) SelectBuiltRow(*row, info, false);
}

// Six of the values are accepted but not drawn. goldPerHour is still stored in the row's
// aquafishcom, although its label is skipped.
void FriendAquariumManager::AddFishInfoPrefab(const std::string& seq, const std::string& fishId,
                                              const std::string& nameText, const std::string& weight,
                                              const std::string& clearDate, const std::string& baseCost,
                                              const std::string& rarity, const std::string& sellCost,
                                              const std::string& height, const std::string& exCost,
                                              const std::string& grade, const std::string& maxClone,
                                              const std::string& curClone, const std::string& goldPerHour) {
  (void)weight, (void)clearDate, (void)baseCost, (void)exCost, (void)maxClone, (void)curClone;
  // The friend's fish earn the visitor nothing: no gold per hour.
  MakeFishRow(kFishRow, seq, fishId, nameText, rarity, sellCost, height, grade, goldPerHour,
              {"Label_Supply_Value"});
}
