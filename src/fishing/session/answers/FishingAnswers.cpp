/*
 * Handles the server's answers for a fishing round, from entering a stage through the cast to
 * landing or failure, by copying their fields into the SharedObject2 and GameDataObject singletons
 * and then telling the scene's roles to go on. State left by one answer steers the next: a landing
 * that announces a raid raises g_RaidAlarmFlage, and the following cast reads it to start the fish
 * at full life and open the raid. Storing therefore comes before the calls that read the stored
 * values. The handlers are reached by name through the dispatch table.
 */
#include "fishing/session/answers/FishingAnswers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "character/requests/CharacterPackets.h"
#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/ICasting.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IFishingSceneObjects.h"
#include "core/interfaces/IRaids.h"
#include "core/interfaces/IReel.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/util/AnswerMember.h"
#include "data/CConvertKorean.h"
#include "data/fish/FishAddLifeTable.h"
#include "data/fishing/tuning/FishRageTables.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/session/answers/FightValues.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/stageselect/Stage.h"
#include "fishing/session/state/CheckFishingState.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using engine::Log;

namespace fishinganswers {
namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }
GameDataObject& Data() { return *GameDataObject::GetInstance(); }

// The match is exact and case-sensitive; any other word gives nothing, so the caller can tell an
// unknown weather from sunny, which is 0.
std::optional<int> WeatherNumber(const std::string& weather) {
  if (weather == "sunny") return 0;
  if (weather == "rain") return 1;
  if (weather == "snow") return 2;
  return std::nullopt;
}

// An unknown weather leaves both the number and the word of the previous stage in place, so the
// two stay in step, and the entry still goes through.
void EnterStage(const PacketReply& r, const std::string& weather) {
  if (std::optional<int> number = WeatherNumber(weather)) {
    Data().m_iStageWeather = *number;
    Data().m_strStageWeather = weather;
  }
  // The weather must be stored by now: when the fishing scene asked, its EnteredStage re-lights
  // the stage from m_iStageWeather. When the stage map asked, the same call loads the fishing
  // scene instead.
  AskingScreens::Route(r.AskingScene()).EnteredStage();
  CheckFishingState::Set(FishingStateValue::FISHING_READY);
}

/// The fish block of a casting answer, read and checked whole.
struct Hooked {
  // The texts are kept as received because the session stores several of them unparsed, such as
  // the height and the costs. Members that are only read for an ordinary fish stay empty for a
  // raid.
  std::string fishId, seq, height, weight, factorText, rarity, grade, type, timeLimit, goldPerHour, sellCost,
      retryCost, remainHp, fishClass;
  // These hold their defaults until all six numbers have parsed, so a Hooked that reaches
  // StoreHooked never carries a half-read set.
  int fishIndex = 0;
  float heightValue = 0, weightValue = 0, factor = 0;
  int rarityValue = 0, gradeValue = 0;
  // Never null in a Hooked that ReadHooked returns; StoreHooked dereferences it without a check.
  std::shared_ptr<const cFishInfo> record;
};

std::string Text(const nlohmann::json& block, const char* key) { return JsonText(block, key); }

/// The block as a hooked fish; nothing, with the reason logged, when a part of it cannot be used.
std::optional<Hooked> ReadHooked(const PacketReply& r, bool raid) {
  // A raid differs from an ordinary cast in the name of its block and of its sequence member; the
  // numeric checks below are shared.
  const char* blockName = raid ? "super_raid_fish_info" : "fish_info";
  auto it = r.Json().find(blockName);
  if (it == r.Json().end() || !it->is_object()) {
    Log::Error(r.res_id + ": no \"" + blockName + "\" block; the cast ends");
    return std::nullopt;
  }
  const nlohmann::json& b = *it;
  Hooked h;
  h.fishId = Text(b, "fish_id");
  h.seq = Text(b, raid ? "super_raid_seq" : "fishing_seq");
  h.height = Text(b, "height");
  h.weight = Text(b, "weight");
  h.factorText = Text(b, "factor");
  h.rarity = Text(b, "rarity");
  h.grade = Text(b, "grade");
  h.timeLimit = Text(b, "time_limit");
  h.fishClass = Text(b, "fish_class");
  // A raid leaves these five empty. StoreHooked therefore does not copy the remaining life or the
  // type for a raid, but it does store the empty costs and gold.
  if (!raid) {
    h.type = Text(b, "fish_type");
    h.goldPerHour = Text(b, "gold_per_hour");
    h.sellCost = Text(b, "sell_cost");
    h.retryCost = Text(b, "retry_cost");
    h.remainHp = Text(b, "remain_hp");
  }
  // Logs the member at fault and yields the empty result, so each check can log and leave in one
  // statement. The first bad member ends the reading and later ones are not reported.
  auto bad = [&](const char* key, const std::string& value) {
    Log::Error(r.res_id + ": \"" + key + "\" \"" + value + "\" is no number; the cast ends");
    return std::nullopt;
  };
  auto index = engine::TryParseInt32(h.fishId);
  if (!index) return bad("fish_id", h.fishId);
  auto height = engine::TryParseFloat(h.height);
  if (!height) return bad("height", h.height);
  auto weight = engine::TryParseFloat(h.weight);
  if (!weight) return bad("weight", h.weight);
  auto factor = engine::TryParseFloat(h.factorText);
  if (!factor) return bad("factor", h.factorText);
  auto rarity = engine::TryParseInt32(h.rarity);
  if (!rarity) return bad("rarity", h.rarity);
  auto grade = engine::TryParseInt32(h.grade);
  if (!grade) return bad("grade", h.grade);
  h.fishIndex = *index;
  h.heightValue = *height;
  h.weightValue = *weight;
  h.factor = *factor;
  h.rarityValue = *rarity;
  h.gradeValue = *grade;
  // Looked up only after the numbers are known to be good, since it needs the parsed index. A
  // number that parses but has no record in the table still ends the cast.
  h.record = XmlDatabase::GetInstance()->GetFishInfo(h.fishIndex);
  if (!h.record) {
    Log::Error(r.res_id + ": fish " + h.fishId + " is not in the fish table; the cast ends");
    return std::nullopt;
  }
  return h;
}

// A member the server leaves out is shown empty, as before; one of the wrong kind or size is not.
constexpr MemberRule kStageRules[] = {
    {.key = "stage_id", .maxBytes = 32, .optional = true},
    {.key = "target_fish", .maxBytes = 32, .optional = true},
    {.key = "raid_fish", .maxBytes = 32, .optional = true},
    {.key = "curr_collect", .maxBytes = 32, .optional = true},
    {.key = "max_collect", .maxBytes = 32, .optional = true},
    {.key = "clear_yn", .maxBytes = 8, .optional = true},
    {.key = "raid_clear_yn", .maxBytes = 8, .optional = true},
};

// A cast whose answer cannot be used ends as a failed cast does.
void EndCast() {
  // Nibble fishing ends here as well, so the flag does not outlive a cast that never became a
  // fight.
  Session().g_IsNibbleFising = false;
  Subsystems::Get<ICasting>().CatchFail();
  Subsystems::Get<IFishingScene>().ResetIngame();
}

// Expects a Hooked that has passed every check, as it overwrites the previous fish's state piece
// by piece with no way back. For a raid m_RaidLife is not touched, so the value already in the
// session takes part in the choice of life below.
void StoreHooked(const Hooked& h, bool raid) {
  SharedObject2& so = Session();
  if (raid) {
    so.curFishType = "superRaid";
    so.g_RaidGiveUpBtn = true;
    so.g_SuperRaidFishUIResetFlage = true;
  } else {
    so.m_RaidLife = h.remainHp;
    so.curFishType = h.type;
    so.g_IsRaidFish = false;
    so.g_RaidBtnSetFlage = false;
  }
  so.g_FishClass = h.fishClass;
  so.curFishID = h.fishId;
  so.curFishSeq = h.seq;
  so.m_SellCost = h.sellCost;
  so.strHeight = h.height;
  so.curFishHeight = h.heightValue;
  so.curFishWeight = h.weightValue;
  so.m_FishFactor = h.factor;

  const cFishInfo& fish = *h.record;
  // The record is shared with the fish table: the fight writes to it as the table's own.
  so.m_FishInfo = std::const_pointer_cast<cFishInfo>(h.record);
  ReadFishRageTables(fish);

  // The life bonus is looked up by the same key text that SetFishFightValues uses for strength and
  // movement.
  const std::string key = fightvalues::FactorKey(so.m_FishFactor);
  // A table life of 1000 with an add value of 0.5 gives a full life of 1500.
  const float full = fightvalues::TableFloat(fish.m_FishLife) *
                     (fightvalues::TableFloat(FishAddLifeTable::GetFishAddLifeValue(key)) + 1);
  // A remaining life of "-1" means an unhurt fish, and a newly announced raid fish also starts
  // full. Any other text marks the fish as a raid fish with damage already done, even on an
  // ordinary cast, overriding the false set earlier: "300" on a full life of 1500 starts at 300
  // and keeps 1500 as the full life.
  if (so.m_RaidLife == "-1" || so.g_RaidAlarmFlage) {
    so.curFisHp = full;
    so.g_RaidFishCurHP = full;
    so.m_RaidFishFullLife = full;
    so.g_IsRaidFish = false;
  } else {
    so.m_RaidFishFullLife = full;
    // An empty or unreadable remaining life becomes 0, not full life.
    so.curFisHp = engine::TryParseFloat(so.m_RaidLife).value_or(0);
    so.g_IsRaidFish = true;
  }
  fightvalues::SetFishFightValues(fish, so.m_FishFactor, "casting_ok");

  // Has to follow the choice above, which sets curFisHp. It is the life this fight starts with;
  // the undamaged figure stays in m_RaidFishFullLife.
  so.curFishMaxHP = so.curFisHp;
  so.curFishRarity = h.rarityValue;
  so.curFishGrade = h.gradeValue;
  so.curFishSellCost = h.sellCost;
  so.curFishRetryCost = h.retryCost;
  so.GoldPerHour = h.goldPerHour;
  so.time_limit = h.timeLimit;
  Data().m_iFightFish = h.fishIndex;
  so.AddToAquaFailFishName = fish.m_sKName.value_or("");
  so.bFriendAqua = false;
}

}  // namespace

void RecvEnterStageOK(const PacketReply& r) { EnterStage(r, r.Str("weather")); }

// Does not read the answer's weather, because a refusal may bring none; "sunny" is a known word,
// so weather 0 is always stored.
void EnterRaidStage(const PacketReply& r) { EnterStage(r, "sunny"); }

// Reads, stores, then moves on, in that order. After storing, a nibble cast goes off to load the
// fishing scene, while a cast made in that scene carries on with the reel and the casting effects.
void RecvEnterCastingOK(const PacketReply& r) {
  const bool raid = r.res_id == "super_raid_casting_ok";
  // Started before the block is checked, so an ordinary answer starts it even when its cast is
  // then ended.
  if (!raid) r.analyzer.StartCoroutine(r.analyzer.Delay());
  std::optional<Hooked> hooked = ReadHooked(r, raid);
  if (!hooked) {
    EndCast();
    return;
  }
  StoreHooked(*hooked, raid);
  SharedObject2& so = Session();
  // The flag comes from an earlier landing answer that announced a raid. Opening the raid needs
  // the full life StoreHooked has just worked out.
  if (so.g_RaidAlarmFlage) {
    so.g_FriendRaidFishSeq = hooked->seq;
    // Rounded to a whole number so that the text has no decimals; under the default rounding mode
    // halves go to the even side, so 1500.5 is sent as "1500".
    Subsystems::Get<IRaids>().SendRaidInit(
        std::to_string(static_cast<long long>(std::nearbyint(so.m_RaidFishFullLife))), hooked->seq);
  }
  // The reel and casting calls below are skipped for a nibble cast, which was not made in the
  // fishing scene. NextScene has to be set before the loading scene is asked for.
  if (so.g_IsNibbleFising) {
    so.m_BeforScene.clear();
    so.NextScene = "Scene_Ingame";
    Subsystems::Get<IScenes>().MoveLoadingScene(true);
    return;
  }
  // Relies on m_PlayerCurTension, which SetFishFightValues has written from this fish's start
  // tension during StoreHooked.
  Subsystems::Get<IReel>().SetReelStartTension(so.m_PlayerCurTension);
  Subsystems::Get<ICasting>().SetCastingEffect();
  Subsystems::Get<ICasting>().SetStartTension();
}

// The retry flags are raised even when the fishing scene is absent; the views, the hand-over and
// the fighting state change only when "Ingame" is found.
void RecvRetryOK(const PacketReply&) {
  SharedObject2& so = Session();
  so.bRetry = true;
  so.g_Retry = true;
  if (GameObject* ingame = GameObject::Find("Ingame")) {
    if (GameObject* landingX = ingame->Child("LandingX")) {
      landingX->SetActive(true);
      if (GameObject* flash = landingX->Child("UI/effect_white")) flash->SetActive(true);
    }
    Subsystems::Get<IAfterFight>().ArmRetryHandOver();
    CheckFishingState::Set(FishingStateValue::FISHING_FIGHTING_RETRY);
    so.g_SkillAniPlaying = false;
    IFishingSceneObjects& objects = Subsystems::Get<IFishingSceneObjects>();
    // Each object is optional: a missing reel or camera is skipped and the retry goes on without
    // it.
    if (GameObject* reel = objects.ReelBackground()) reel->transform.SetLocalPosition({270, -110, 0});
    if (GameObject* camera = objects.FightingCamera()) {
      camera->transform.SetLocalPosition({0, 3.2f, 0});
      if (auto* c = camera->GetComponent<engine::Camera>()) c->fieldOfView = 20;
    }
  }
  so.m_CameraAniScene = "Scene_Ingame";
}

// Works in two stages: the phase and a possible raid are taken from every answer, the rewards and
// records only when the landing was not marked "N".
void RecvLandingOK(const PacketReply& r) {
  SharedObject2& so = Session();
  Subsystems::Get<IFeedback>().StopVibe();
  so.superraidautocancel = false;
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Landing;
  so.g_RetryBtnClick = false;
  // Keeps the cost of the fish just fought as text, empty when there was none; its name was put
  // aside when the cast was stored.
  so.AddToAquaFailFishCost = so.curFishSellCost.value_or("");
  // Read before the early return below, so a raid can also be announced by a fight that was lost.
  // The alarm flag is what the next casting answer checks.
  if (r.Str("super_raid_appear_yn") == "Y") {
    so.g_RaidAlarmFlage = true;
    so.g_IsSuperRaid = true;
    so.g_RaidGiveUpBtn = true;
    so.superraidautocancel = true;
  }
  // Only an exact "N" stops here; an unset result counts as empty and goes on to the rewards.
  if (so.FishingDoneSuccess.value_or("") == "N") return;
  so.eventFishpt = r.Str("event_aqua_pt");
  // A named object rather than a temporary, because the two references below may be bound to it
  // until the function ends. A missing block is then read as an object without members.
  const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json& reward = r.Json().contains("reward") ? r.Json()["reward"] : empty;
  so.curAddExp = JsonText(reward, "exp");
  so.g_UserRankPoint = JsonText(reward, "rank_point");
  so.m_FishDone = true;
  // The level, quest and shop marks are only raised here, never lowered, so one not yet dealt with
  // survives a later landing. bNewFish and bNewRecord, by contrast, are rewritten each time.
  if (r.Str("lvl_up") == "Y") so.levelUp = true;
  const nlohmann::json& top = r.Json().contains("top_record") ? r.Json()["top_record"] : empty;
  so.topUserID = JsonText(top, "char_id");
  so.topUserFishHeight = JsonText(top, "height");
  so.topUserGrade = JsonText(top, "grade");
  so.bNewFish = r.Str("new_fish") == "Y";
  so.bNewRecord = r.Str("new_record") == "Y";
  if (r.Str("new_quest") == "Y") so.m_NewQuest = "Y";
  if (r.Str("prod_lvl_up") == "Y") so.m_ShowLevShop = true;
  if (GameObject::Find("Ingame")) {
    Subsystems::Get<IAfterFight>().SetReleaseBtn();
    // Raised after the release button is set up, and only while the fishing scene is present.
    so.g_LandingPacketDone = true;
  }
}

// The message is shown in every case; the return to ready applies only to a landing marked "Y" in
// a live fishing scene.
void RecvLandingFail(const PacketReply& r) {
  r.analyzer.ShowPopup(r.Json());
  // A landing left waiting for its answer would hold the scene in Landing for good: the round's
  // own ready closes the landing view, brings the cast button back and disarms the wait.
  if (Session().FishingDoneSuccess.value_or("") != "Y" || !GameObject::Find("Ingame")) return;
  // The phase and the fishing state below are set even when there is no current Ingame, so the
  // round leaves Landing either way.
  if (Ingame* ingame = Ingame::Current()) ingame->FishingReady(false);
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Ready;
  CheckFishingState::Set(FishingStateValue::FISHING_READY);
}

// Rebuilds the panel's list from the answer and then has it drawn. Without the panel there is
// nowhere to keep the list, so the answer is dropped with a warning.
void RecvStageInfo(const PacketReply& r) {
  GameObject* object = GameObject::Find("Stage");
  Stage* stage = object ? object->GetComponent<Stage>() : nullptr;
  if (!stage) {
    Log::Warning("region_info_ok: no stage panel \"Stage\"; the stage list is not shown");
    return;
  }
  // Emptied before the answer is looked at, so a missing or malformed "stage_list" shows no
  // entries instead of those of the last map.
  stage->m_RegionInfoList.clear();
  auto it = r.Json().find("stage_list");
  if (it != r.Json().end() && it->is_array()) {
    // The stage window shows the map's stages and no more.
    constexpr std::size_t kStages = std::tuple_size_v<decltype(cMapInfo::m_TimeStageInfo)>;
    if (it->size() > kStages)
      Log::Warning("region_info_ok \"stage_list\": " + std::to_string(it->size()) + " entries, past the " +
                   std::to_string(kStages) + " stages of a map; the rest dropped");
    // Bounds both the reservation and the loop, so the server's count cannot make the list grow
    // past the map's stages.
    const std::size_t kept = std::min(it->size(), kStages);
    stage->m_RegionInfoList.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
      const nlohmann::json& e = (*it)[i];
      // A dropped entry leaves no gap: if entry 2 does not fit, entry 3 is stored at index 2.
      if (!MembersFit(e, kStageRules, "region_info_ok \"stage_list\" entry " + std::to_string(i),
                      "entry dropped"))
        continue;
      stage->m_RegionInfoList.push_back(RegionInfo{
          .m_StageID = JsonText(e, "stage_id"),
          .m_TargetFish = JsonText(e, "target_fish"),
          .m_RaidFish = JsonText(e, "raid_fish"),
          .m_CurrCollect = JsonText(e, "curr_collect"),
          .m_MaxCollect = JsonText(e, "max_collect"),
          .m_ClearYN = JsonText(e, "clear_yn"),
          .m_RaidClearYN = JsonText(e, "raid_clear_yn"),
      });
    }
  }
  // Called even with an empty list, so the panel is redrawn for the chosen map.
  stage->ShowStageInfo(Data().m_iMapID);
}

// Sorts a refused cast by its code: a full inventory, worn-out gear, or anything else. FailCasting
// calls it first and does the scene's clean-up afterwards.
void CastingFail(const PacketReply& r) {
  const std::string code = r.Str("code");
  SharedObject2& so = Session();
  if (code == "not_enough_inventory_field1") {
    // A nibble cast has no fishing-scene cast to end, so the player gets the global full-inventory
    // popup and nibble fishing stops. Otherwise the cast itself is failed.
    if (so.g_IsNibbleFising) {
      if (GameObject* popup = GameObject::Find("Popup_Inven_Full_Global")) {
        if (GameObject* camera = popup->Child("Camera")) camera->SetActive(true);
        if (GameObject* text = popup->Child("Camera/Anchor/popup_a-2/text"))
          if (auto* label = text->GetComponent<engine::UILabel>())
            label->text = CConvertKorean::GetText("153");
      }
      so.g_IsNibbleFising = false;
    } else {
      Subsystems::Get<ICasting>().CatchFail();
    }
    CheckFishingState::Set(FishingStateValue::FISHING_READY);
    // Sent with the answer's "field1" after the state is back to ready.
    CharacterPackets::SendInventoryInfo(eScene::SCENE_IN_GAME, r.Str("field1"));
  } else if (code == "need_repair_field1") {
    // Asks for the repair straight away and leaves the fishing state as it is.
    CharacterPackets::SendAllRepairItem();
  } else if (!so.IsAutoCasting) {
    // Auto fishing has its notice for any other code; a hand cast shows nothing, so say it.
    Log::Warning("TRX " + r.res_id + ": code \"" + code + "\" has no message here; the cast is undone");
  }
}

// DispatchTable::Call finds "CastingFail" and "EnterRaidStage" by these exact texts, so renaming
// one means changing its caller as well.
void Bind() {
  DispatchTable::Bind("RecvEnterStageOK", RecvEnterStageOK);
  DispatchTable::Bind("EnterRaidStage", EnterRaidStage);
  DispatchTable::Bind("RecvEnterCastingOK", RecvEnterCastingOK);
  DispatchTable::Bind("RecvRetryOK", RecvRetryOK);
  DispatchTable::Bind("RecvLandingOK", RecvLandingOK);
  DispatchTable::Bind("RecvLandingFail", RecvLandingFail);
  DispatchTable::Bind("RecvStageInfo", RecvStageInfo);
  DispatchTable::Bind("CastingFail", CastingFail);
}

}  // namespace fishinganswers
