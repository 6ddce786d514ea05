// Sequences of fishing answers, in any order and phase, dispatched by the real dispatcher in the
// real fishing scene with every subsystem installed. The input is read two bytes a step: an
// answer of the round (asked for or not), the request the round's phase sends, a catch, or
// frames of time. An answer the round does not wait for must leave the round as it was; and
// whatever came, the round must not be left waiting for a bite or fighting with no fish hooked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/requests/FishingPackets.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/state/CheckFishingState.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/requests/PacketSender.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/Settings.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }
eIngameState Phase() { return cStage::GetInstance().m_eGameState; }
FishingStateValue RequestState() {
  const CheckFishingState* state = CheckFishingState::Current();
  return state ? state->m_CurrFishingState : FishingStateValue::FISHING_READY;
}

bool LoadScene(const char* name) {
  auto op = engine::Scenes::LoadSceneAsync(name);
  for (int i = 0; i < 20 && !op->isDone; ++i) engine::Runtime::Get().StepFrames(1);
  return op->succeeded;
}

PacketAnalyzer_fishing* Start() {
  engine::Log::SetConsoleEnabled(false);
  engine::Settings::Set("paths.persistent_data", "/tmp/tw-fuzz-round");
  engine::Settings::Set("prefs.folder", "/tmp/tw-fuzz-round/prefs");
  Session().ShowNetworkPacket = false;
  InstallClient();
  for (int i = 0; i < kResourceIdxCount; ++i) {
    const auto idx = static_cast<RESOURCE_IDX>(i);
    ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
  }
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  if (!LoadScene("SceneManager")) __builtin_trap();
  engine::Runtime::Get().StepFrames(1);
  engine::GameObject* host = engine::GameObject::Find("SceneManager/PacketAnalyzer");
  auto* analyzer = host ? host->GetComponent<PacketAnalyzer_fishing>() : nullptr;
  if (!analyzer) __builtin_trap();
  return analyzer;
}

// What an answer the round does not wait for must leave as it was.
struct Round {
  eIngameState phase;
  FishingStateValue state;
  std::string seq, doneSuccess;
  const void* fish;
  bool retry, retryFlag, landingDone, fishDone, nibble;
  bool operator==(const Round&) const = default;
};
Round Now() {
  SharedObject2& so = Session();
  return {Phase(),
          RequestState(),
          so.curFishSeq.value_or(""),
          so.FishingDoneSuccess.value_or(""),
          so.m_FishInfo.get(),
          so.bRetry,
          so.g_Retry,
          so.g_LandingPacketDone,
          so.m_FishDone,
          so.g_IsNibbleFising};
}

// Whether the dispatcher will act on `resId`: a request of it pending, and for an answer that
// moves the round, sent in the phase the round is in now.
bool Awaited(const std::string& resId) {
  const DispatchRow* row = DispatchTable::Find(resId);
  for (const PacketData& p : Session().m_SendPacketList) {
    if (p.m_ReqID + "_ok" == resId || p.m_ReqID + "_fail" == resId)
      return !row || !row->roundAnswer || p.m_RoundPhase == PacketSender::RoundPhaseNow();
  }
  return false;
}

constexpr const char* kAnswers[] = {
    R"({"res_id":"casting_ok","fish_info":{"fish_id":"1001","fishing_seq":"7001","height":"25.5","weight":"0.8","factor":"1.0","rarity":"1","grade":"1","fish_type":"fish","time_limit":"60","gold_per_hour":"7","sell_cost":"120","retry_cost":"50","remain_hp":"-1","fish_class":"1"}})",
    R"({"res_id":"casting_fail","code":"not_enough_inventory_field1","field1":"0"})",
    R"({"res_id":"casting_fail","code":"need_repair_field1"})",
    R"({"res_id":"casting_fail","code":"no_bait"})",
    R"({"res_id":"retry_ok"})",
    R"({"res_id":"retry_fail","code":"not_enough_cash"})",
    R"({"res_id":"fishing_done_ok","reward":{"exp":"10","rank_point":"1"},"top_record":{"char_id":"a","height":"30","grade":"2"},"new_fish":"Y","lvl_up":"N"})",
    R"({"res_id":"fishing_done_ok","super_raid_appear_yn":"Y"})",
    R"({"res_id":"fishing_done_fail","code":"not_enough_gold"})",
    R"({"res_id":"super_raid_casting_ok","super_raid_fish_info":{"fish_id":"1001","super_raid_seq":"9","height":"1","weight":"1","factor":"1","rarity":"1","grade":"1","time_limit":"30"}})",
    R"({"res_id":"super_raid_casting_fail","code":"need_repair_field1"})",
    R"({"res_id":"super_raid_deal_ok"})",
    R"({"res_id":"enter_stage_ok","weather":"rain"})",
    R"({"res_id":"enter_stage_fail","code":"not_enough_gold"})",
    R"({"res_id":"giveup_nibble_ok"})",
    R"({"res_id":"casting_ok"})",
};
constexpr std::size_t kAnswerCount = sizeof kAnswers / sizeof kAnswers[0];

void Deliver(PacketAnalyzer_fishing& analyzer, const char* text) {
  const std::string answer(text);
  const std::string resId = answer.substr(11, answer.find('"', 11) - 11);
  const bool awaited = Awaited(resId);
  const Round before = Now();
  analyzer.Dispatch(answer);
  if (!awaited && !(Now() == before)) __builtin_trap();
}

// The request the round's phase sends, as the scene's own buttons and steps send it.
void Ask(Ingame& ingame, std::uint8_t arg) {
  const GameDataObject& data = *GameDataObject::GetInstance();
  switch (Phase()) {
    case eIngameState::eIngameState_Ready:
      ingame.StartCasting();
      CheckFishingState::Set(FishingStateValue::FISHING_CASTING);
      FishingPackets::SendCasting(false, data.m_iMapID, data.m_iSelectedStage, eScene::SCENE_CASTING_OK,
                                  arg % 3);
      break;
    case eIngameState::eIngameState_Waiting:
      ingame.StartFighting(arg % 16);
      break;
    case eIngameState::eIngameState_Fighting:
      if (arg & 1) {
        ingame.FightingSuccess();
      } else {
        ingame.FightingFail();
      }
      break;
    case eIngameState::eIngameState_LandingX:
      FishingPackets::SendRetry(Session().curFishSeq.value_or(""));
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static PacketAnalyzer_fishing* const analyzer = Start();
  // A fresh fishing scene and round for every input.
  SharedObject2& so = Session();
  so.m_SendPacketList.clear();
  so.m_PacketWaitTime = 0;
  so.m_FishInfo.reset();
  so.curFishSeq.reset();
  so.FishingDoneSuccess.reset();
  so.bRetry = so.g_Retry = so.g_IsNibbleFising = so.currentAuto = false;
  so.g_RaidAlarmFlage = so.g_RaidGoBtn = so.g_IsSuperRaid = false;
  GameDataObject::GetInstance()->m_iMapID = 1;
  GameDataObject::GetInstance()->m_iSelectedStage = 1;
  if (!LoadScene("Scene_Ingame")) __builtin_trap();
  if (!Ingame::Current() || !CheckFishingState::Set(FishingStateValue::FISHING_READY)) __builtin_trap();
  engine::Runtime::Get().StepFrames(2);

  for (std::size_t i = 0; i + 1 < size && i < 64; i += 2) {
    Ingame* ingame = Ingame::Current();
    if (!ingame) break;  // the scene was left (an answer moved on): the round is over
    const std::uint8_t op = data[i] % 4, arg = data[i + 1];
    switch (op) {
      case 0:
        Deliver(*analyzer, kAnswers[arg % kAnswerCount]);
        break;
      case 1:
        Ask(*ingame, arg);
        break;
      default:
        engine::Runtime::Get().StepFrames(1 + arg % 30);
        break;
    }
    so.m_PacketWaitTime = 0;  // no reply time-out: what is unanswered stays unanswered
  }
  // The round is never left waiting or fighting without a hooked fish.
  engine::Runtime::Get().StepFrames(60);
  const eIngameState phase = Phase();
  const bool needsFish = phase == eIngameState::eIngameState_Waiting ||
                         phase == eIngameState::eIngameState_Fighting ||
                         RequestState() == FishingStateValue::FISHING_FIGHTING_RETRY;
  if (Ingame::Current() && needsFish && !so.m_FishInfo) __builtin_trap();
  (void)analyzer;
  return 0;
}
