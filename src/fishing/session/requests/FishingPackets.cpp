/*
 * Builds the fishing session's requests as named text fields and hands them to the packet sender.
 * Several calls also write shared session state that belongs to the request, such as the target
 * scene, the current stage or the outcome of a fight, so calling one changes the session as well
 * as sending. The answers are not handled here. Both landing reports go through one helper, which
 * keeps their order of state, request and stored outcome the same.
 */
#include "fishing/session/requests/FishingPackets.h"

#include <algorithm>
#include <cctype>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/state/CheckFishingState.h"
#include "fishing/session/state/FishingStateValue.h"
#include "net/requests/PacketSender.h"
#include "platform/Log.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

const std::string& CharId() { return GameDataObject::GetInstance()->m_sLastPlayID; }

std::string WeatherText(int weather) {
  switch (weather) {
    case 0:
      return "sunny";
    case 1:
      return "rain";
    case 2:
      return "snow";
    default:
      return "";
  }
}

// The landing report: the request-side state first, then the request, then the success value
// the answer reads to tell a landing from a loss.
void SendDone(PacketBuilder packet, const std::string& success) {
  // Only the exact text "Y" counts as a landing; any other text, the empty one included, sets the
  // failed state.
  CheckFishingState::Set(success == "Y" ? FishingStateValue::FISHING_FIGHTING_SUCCESS
                                        : FishingStateValue::FISHING_FIGHTING_FAIL);
  PacketSender::Send(packet);
  Session().FishingDoneSuccess = success;
}

bool IsDecimal(const std::string& text) {
  // The empty text is refused on its own because all_of holds for an empty range. The unsigned
  // char parameter matters since isdigit is undefined for negative values, which plain char can
  // give for bytes above 127.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

void FishingPackets::SendStageInfo() {
  PacketSender::Send(PacketBuilder("region_info")
                         .Add("region_id", std::to_string(GameDataObject::GetInstance()->m_iMapID))
                         .Add("char_id", CharId()));
}

void FishingPackets::SendStageSelect(int region, int stage, eScene scene) {
  SharedObject2& so = Session();
  // The session is written before the request goes out and is not rolled back here, so it names
  // the new stage whatever the server answers.
  so.SendScene = scene;
  // Assigned on every call, so entering region 1 stage 2 after region 1 stage 1 clears it again.
  so.g_SimiTutorial = region == 1 && stage == 1;
  so.g_CurStageIndex = std::to_string(stage);
  so.g_CurRegionIndex = std::to_string(region);
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("enter_stage")
                                   .Add("region_id", std::to_string(region))
                                   .Add("stage_id", std::to_string(stage)));
}

void FishingPackets::SendCasting(bool autocasting, int region, int stage, eScene sendScene,
                                 int castingTypeNum) {
  // Both values are stored before the send, so they describe this cast by the time its answer is
  // read.
  Session().IsAutoCasting = autocasting;
  Session().SendScene = sendScene;
  PacketSender::SendFor(sendScene,
                        PacketBuilder::ForCharacter("casting")
                            .Add("region_id", std::to_string(region))
                            .Add("stage_id", std::to_string(stage))
                            .Add("casting_type", std::to_string(castingTypeNum))
                            .Add("weather", WeatherText(GameDataObject::GetInstance()->m_iStageWeather)));
}

bool FishingPackets::SendRetry(const std::string& seq) {
  // Sent as the server gave it: a sequence is never narrowed to fit a smaller number.
  if (!IsDecimal(seq)) {
    engine::Log::Warning("retry: fishing sequence \"" + seq + "\" is no decimal number; nothing sent");
    return false;
  }
  // The checked text goes out unchanged, leading zeros included, and true means only that the
  // request was handed to the sender.
  PacketSender::Send(PacketBuilder::ForCharacter("retry").Add("fishing_seq", seq));
  return true;
}

void FishingPackets::SendLanding(const std::string& Success) {
  SendDone(PacketBuilder::ForCharacter("fishing_done")
               .Add("fishing_seq", Session().curFishSeq.value_or(""))
               .Add("success_yn", Success),
           Success);
}

// Differs from SendLanding only in the added "remain_hp", which is passed on as the caller wrote
// it.
void FishingPackets::SendLandingBoss(const std::string& Success, const std::string& bossFishLife) {
  SendDone(PacketBuilder::ForCharacter("fishing_done")
               .Add("fishing_seq", Session().curFishSeq.value_or(""))
               .Add("success_yn", Success)
               .Add("remain_hp", bossFishLife),
           Success);
}

void FishingPackets::SendSellFish(const std::string& seq) {
  // Unlike SendRetry, this passes the sequence on without checking that it is a decimal number.
  PacketSender::Send(PacketBuilder::ForCharacter("sell_fish").Add("fishing_seq", seq));
}

void FishingPackets::SendNibbleGiveUp() { PacketSender::Send(PacketBuilder::ForCharacter("giveup_nibble")); }

void FishingPackets::SendIngameCombined() {
  PacketSender::Send(PacketBuilder("combined")
                         .Add("commands", "basic_info|equip_info|supply_info|stat_info")
                         .Add("char_id", CharId()));
}
