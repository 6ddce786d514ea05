/*
 * Forwards each call to a replaceable function slot, so callers need no link to the feature behind
 * it. A call on an empty slot is dropped with a warning, not kept for later.
 */
#include "core/FeatureLink.h"

#include <utility>

#include "platform/Log.h"

namespace {

// Tests the slot first because calling an empty std::function throws std::bad_function_call.
template <class F, class... Args>
void CallOrWarn(const F& fn, const char* name, Args&&... args) {
  if (fn) {
    fn(std::forward<Args>(args)...);
  } else {
    engine::Log::Warning(std::string(name) + ": not available yet; skipped");
  }
}

}  // namespace

void FeatureLink::SendMainInfo(eScene scene) { CallOrWarn(sendMainInfo, "PacketSender.SendMainInfo", scene); }

void FeatureLink::SendInventoryInfo(eScene scene, const std::string& ctg) {
  CallOrWarn(sendInventoryInfo, "PacketSender.SendInventoryInfo", scene, ctg);
}

void FeatureLink::InitRevisionPenal() {
  CallOrWarn(initRevisionPenal, "CCharacterStatusInfo.InitRevisionPenal");
}

void FeatureLink::SendMainSceneInfo(eScene scene) {
  CallOrWarn(sendMainSceneInfo, "PacketSender.SendMainSceneInfo", scene);
}

void FeatureLink::SetVibrator(const std::string& index) {
  CallOrWarn(setVibrator, "GlobalFunc.SetVibrator", index);
}

void FeatureLink::SendLevShop() { CallOrWarn(sendLevShop, "PacketSender.SendLevShop"); }

void FeatureLink::ResetFriendship(engine::GameObject& friendInfoManager) {
  CallOrWarn(resetFriendship, "FriendEquipData.SetFriendShipBtn", friendInfoManager);
}

void FeatureLink::ShowLevelPopUp(bool landing) {
  CallOrWarn(showLevelPopUp, "GlobalFunc.ShowLevelPopUp", landing);
}

// Written out because CallOrWarn returns nothing, while this caller needs an answer; false for an
// empty slot means the clean-up stops.
bool FeatureLink::NetErrorStageReset() {
  if (netErrorStageReset) return netErrorStageReset();
  engine::Log::Warning("NetErrorUIReset: no fishing scene controller; skipped");
  return false;
}

// The slots are static and outlive a single test, so a newly added one must be emptied here too or
// it carries over into the next.
void FeatureLink::ResetForTests() {
  sendMainInfo = nullptr;
  sendInventoryInfo = nullptr;
  initRevisionPenal = nullptr;
  sendMainSceneInfo = nullptr;
  setVibrator = nullptr;
  sendLevShop = nullptr;
  resetFriendship = nullptr;
  showLevelPopUp = nullptr;
  netErrorStageReset = nullptr;
}
