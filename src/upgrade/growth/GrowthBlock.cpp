/*
 * Turns the JSON blocks of the growth answers into three record types with one table of keys and
 * members, instantiated for each type. A reader first finds its block; a missing one gives an
 * all-empty record, so callers need no null check. Once the texts are copied, two fields are
 * reworked in place: the ability key becomes its language text and the move-jam figure is capped.
 * The current block then gets its two extra fields.
 */
#include "upgrade/growth/GrowthBlock.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/language/LocalHelper.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

namespace growthblock {
namespace {

// Ties a JSON key to a text member of R, so one loop can fill any record with these member names.
// A record that lacks one of them does not compile.
template <class R>
struct Field {
  const char* key;
  std::string R::*member;
};

// The fields every growth block has; the current block adds "item_id" and "exp".
template <class R>
constexpr std::array<Field<R>, 35> kShared = {{
    {"hold_time_enhance", &R::m_HoldTimeEnhance},
    {"tension_enhance", &R::m_TensionEnhance},
    {"next_exp", &R::m_NextExp},
    {"skill_rage_raise", &R::m_SkillRageRaise},
    {"max_growth", &R::m_MaxGrowth},
    {"exp_inc", &R::m_ExpInc},
    {"attack_rage_raise", &R::m_AttackRageRaise},
    {"tension_recovery", &R::m_TensionRecovery},
    {"crazy_rage_descend", &R::m_CrazyRageDescend},
    {"high_tension_resist", &R::m_HighTensionResist},
    {"reel_rage_raise", &R::m_ReelRageRaise},
    {"critical", &R::m_Critical},
    {"ph_tension_penalty", &R::m_PhTensionPenalty},
    {"anger_rage_descend", &R::m_AngerRageDescend},
    {"time_enhance", &R::m_TimeEnhance},
    {"ability", &R::m_Ability},
    {"hold_move_resist", &R::m_HoldMoveResist},
    {"fish_recovery_resist", &R::m_FishRecoveryResist},
    {"distance_rage_raise", &R::m_DistanceRageRaise},
    {"high_tension_attack_inc", &R::m_HighTensionAttackInc},
    {"tension_recovery_inc", &R::m_TensionRecoveryInc},
    {"ph_tension_recovery", &R::m_PhTensionRecovery},
    {"release_rage_descend", &R::m_ReleaseRageDescend},
    {"ph_impact", &R::m_PhImpact},
    {"dive_rage_descend", &R::m_DiveRageDescend},
    {"gold_inc", &R::m_GoldInc},
    {"tension_resist", &R::m_TensionResist},
    {"hold_rage_raise", &R::m_HoldRageRaise},
    {"attack_inc", &R::m_AttackInc},
    {"attack", &R::m_Attack},
    {"fish_move_jam", &R::m_FishMoveJam},
    {"next_growth", &R::m_NextGrowth},
    {"reel_speed_inc", &R::m_ReelSpeedInc},
    {"reel_speed", &R::m_ReelSpeed},
    {"growth", &R::m_Growth},
}};

// The block `key` of the answer, or null (logged) when it is not there.
const nlohmann::json* BlockOf(const nlohmann::json& answer, std::string_view key) {
  if (answer.is_object()) {
    const auto it = answer.find(key);
    // Points into the answer itself, so it is valid only while the answer lives unchanged. A key
    // that holds a list, a text or null counts as missing.
    if (it != answer.end() && it->is_object()) return &*it;
  }
  engine::Log::Warning("growth answer: no block \"" + std::string(key) + "\"; it reads as empty");
  return nullptr;
}

// The loop has to run first, since the steps after it rework what it stored: m_Ability holds the
// server's key only until the lookup replaces it with the text.
template <class R>
R Read(const nlohmann::json& block) {
  R record;
  for (const Field<R>& f : kShared<R>) record.*f.member = JsonText(block, f.key);
  // An item without an ability has an empty key: no text to look up.
  if (!record.m_Ability.empty()) record.m_Ability = LocalHelper::GetLangServer(record.m_Ability).txt;
  record.m_FishMoveJam = CappedMoveJam(record.m_FishMoveJam);
  return record;
}

// A missing block skips Read altogether, so it causes no ability lookup and no move-jam warning,
// just the one from BlockOf.
template <class R>
R ReadBlock(const nlohmann::json& answer, std::string_view key) {
  const nlohmann::json* block = BlockOf(answer, key);
  return block ? Read<R>(*block) : R{};
}

}  // namespace

std::string CappedMoveJam(const std::string& text) {
  const std::optional<double> jam = engine::TryParseDouble(text);
  if (!jam) {
    engine::Log::Warning("growth block: \"fish_move_jam\" \"" + text + "\" is not a number; kept as sent");
    return text;
  }
  // The number serves only for the comparison. With the cap at 100, "130" becomes "100", while
  // "100" and "99.5" go back exactly as received.
  if (*jam > PacketAnalyzer_fishing::MAX_FISH_MOVE_JAM)
    return engine::NumberText(PacketAnalyzer_fishing::MAX_FISH_MOVE_JAM);
  return text;
}

// Fetches the block itself instead of using ReadBlock, because it needs the block again for the
// two keys outside the shared table.
CurGrowItemData ReadCurrent(const nlohmann::json& answer, std::string_view key) {
  const nlohmann::json* block = BlockOf(answer, key);
  if (!block) return {};
  CurGrowItemData record = Read<CurGrowItemData>(*block);
  record.m_ItemId = JsonText(*block, "item_id");
  record.m_Exp = JsonText(*block, "exp");
  return record;
}

NextMaxGrowItemData ReadNextMax(const nlohmann::json& answer, std::string_view key) {
  return ReadBlock<NextMaxGrowItemData>(answer, key);
}

GrowItemData ReadShop(const nlohmann::json& answer, std::string_view key) {
  return ReadBlock<GrowItemData>(answer, key);
}

}  // namespace growthblock
