/*
 * Copies an equipment block into static text holders, has the asking screen redraw, then leaves by
 * one of three ways. A cast waiting in the session's SendScene slot is carried on; failing that, a
 * raised g_CastingFailAniFlage is lowered and nothing more happens; failing that, the worn ids go
 * to the session and SetParts is raised. Both public handlers share this path.
 */
#include "character/worn/EquipReplies.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "character/blocks/BlockText.h"
#include "character/requests/CharacterPackets.h"
#include "character/worn/ItemCount.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/ICasting.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using engine::GameObject;
using engine::Log;

namespace {

using E = equipSelectInfo;
using C = cosSelectInfo;

// Which answer brought the block: it decides whether the synthesis levels are stored and whether
// ContinueCast logs its extra line.
enum class Answer { Single, Combined };

// One holder field and the member it is copied from, in the order of the copy.
struct Copy {
  std::string_view key;
  // Points at a static member of one of the two holders, so the address can sit in a constant
  // table and stays valid for the whole process.
  std::string* field;
  bool singleOnly = false;  // the combined block's values are not kept
};

// The size is written out: 18 rod and float rows plus 9 for each of four costume parts make 54.
// One row too many does not compile; one too few leaves an entry with an empty key and a null
// field, which StoreBlock would still process.
const std::array<Copy, 54> kCopies = {{
    {"rod_id", &E::mRodID},
    {"rod_seq", &E::mRodSeq},
    {"rod_dur", &E::mRodDur},
    {"rod_max_dur", &E::mRodMaxDur},
    {"rod_grade", &E::m_RodGrade},
    {"rod_enchant_lvl", &E::RodEnchantLv},
    {"rod_max_growth", &E::m_RodMaxGrowth},
    {"rod_grow_or_ench", &E::m_RodGrowOrEnch},
    {"bob_id", &E::mFloatName},
    {"bob_seq", &E::mFloatSeq},
    {"bob_dur", &E::mFloatDur},
    {"bob_max_dur", &E::mFloatMaxDur},
    {"bob_grade", &E::m_FloatGreade},
    {"bob_enchant_lvl", &E::FloatEnchantLv},
    {"bob_max_growth", &E::m_FloatMaxGrowth},
    {"bob_grow_or_ench", &E::m_FloatGrowOrEnch},
    {"rod_synth_lvl", &E::m_RodSynthLv, true},
    {"bob_synth_lvl", &E::m_FloatSynthLv, true},
    {"hair_id", &C::mHairName},
    {"hair_seq", &C::mHairSeq},
    {"hair_dur", &C::mHairDur},
    {"hair_max_dur", &C::mHairMaxDur},
    {"hair_grade", &C::m_HairGrade},
    {"hair_enchant_lvl", &C::HairEnchantLv},
    {"hair_grow_or_ench", &C::m_HairGrowOrEnch},
    {"hair_growth", &C::m_HairGrowth},
    {"hair_max_growth", &C::m_HairMaxGrow},
    {"top_id", &C::mUpperName},
    {"top_seq", &C::mUpperSeq},
    {"top_dur", &C::mUpperDur},
    {"top_max_dur", &C::mUpperMaxDur},
    {"top_grade", &C::m_UpperGrade},
    {"top_enchant_lvl", &C::UpperEnchantLv},
    {"top_grow_or_ench", &C::m_UpperGrowOrEnch},
    {"top_growth", &C::m_UpperGrowth},
    {"top_max_growth", &C::m_UpperMaxGrow},
    {"pants_id", &C::mPantsName},
    {"pants_seq", &C::mPantsSeq},
    {"pants_dur", &C::mPantsDur},
    {"pants_max_dur", &C::mPantsMaxDur},
    {"pants_grade", &C::m_PantsGrade},
    {"pants_enchant_lvl", &C::PantsEnchantLv},
    {"pants_grow_or_ench", &C::m_PantsGrowOrEnch},
    {"pants_growth", &C::m_PantsGrowth},
    {"pants_max_growth", &C::m_PantsMaxGrowth},
    {"accessory_id", &C::mAccessoryName},
    {"accessory_seq", &C::mAccessorySeq},
    {"accessory_dur", &C::mAccessoryDur},
    {"accessory_max_dur", &C::mAccessoryMaxDur},
    {"accessory_grade", &C::m_AccessoryGrade},
    {"accessory_enchant_lvl", &C::AccessoryEnchantLv},
    {"accessory_grow_or_ench", &C::m_AccessoryGrowOrEnch},
    {"accessory_growth", &C::m_AccessoryGrowth},
    {"accessory_max_growth", &C::m_AccessoryMaxGrow},
}};

// The worn slots whose durability the counters mirror.
struct Counter {
  // Includes the underscore, since StoreBlock only appends "dur" or "max_dur": "rod_" gives
  // "rod_dur" and "rod_max_dur".
  std::string_view prefix;
  engine::OptString ItemCount::*count;
  engine::OptString ItemCount::*max;
};
const std::array<Counter, 6> kCounters = {{
    {"rod_", &ItemCount::RodCount, &ItemCount::RodMaxCount},
    {"bob_", &ItemCount::FloatCount, &ItemCount::FloatMaxCount},
    {"hair_", &ItemCount::HairCount, &ItemCount::HairMaxCount},
    {"top_", &ItemCount::UpperCount, &ItemCount::UpperMaxCount},
    {"pants_", &ItemCount::PantsCount, &ItemCount::PantsMaxCount},
    {"accessory_", &ItemCount::AccessoryCount, &ItemCount::AccessoryMaxCount},
}};

const char* TrueFalse(bool flag) { return flag ? "True" : "False"; }

// Reads every member first, so a block with one missing leaves the holders as they were.
void StoreBlock(const nlohmann::json& block, Answer answer) {
  constexpr std::string_view what = "equip_info";
  std::vector<std::pair<std::string*, std::string>> values;
  for (const Copy& c : kCopies) {
    // The two synthesis rows are passed over before they are read, so a combined block need not
    // contain them; 52 texts are gathered instead of 54.
    if (c.singleOnly && answer == Answer::Combined) continue;
    values.emplace_back(c.field, kitblock::Text(block, c.key, what));
  }
  std::vector<std::pair<engine::OptString*, std::string>> counts;
  ItemCount* count = ItemCount::GetInstance();
  for (const Counter& k : kCounters) {
    // Reads the same durability members as the copy table, so after one block the counters and the
    // holders agree.
    counts.emplace_back(&(count->*k.count), kitblock::Text(block, std::string(k.prefix) + "dur", what));
    counts.emplace_back(&(count->*k.max), kitblock::Text(block, std::string(k.prefix) + "max_dur", what));
  }
  // Writing starts only here, once every text has been gathered; the remaining work is moving them
  // into place.
  for (auto& [field, text] : values) *field = std::move(text);
  for (auto& [field, text] : counts) *field = std::move(text);
}

// The cast request left SCENE_CASTING_OK in the slot: the equipment answer carries the cast on.
void ContinueCast(Answer answer) {
  SharedObject2* so = SharedObject2::GetInstance();
  if (answer == Answer::Combined)
    Log::Debug(std::string("=============================> SharedObject2.GetInstance().NetErrorCasting : ") +
               TrueFalse(so->NetErrorCasting));
  if (so->NetErrorCasting) {
    Log::Debug(std::string("SharedObject2.GetInstance().g_FishingNotAuto = ") +
               TrueFalse(so->g_FishingNotAuto));
    if (so->g_FishingNotAuto) {
      CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_DEFAULT);
    } else if (GameObject::Find("Ingame")) {
      ICasting& ingame = Subsystems::Get<ICasting>();
      ingame.SetCastingEffect();
      ingame.SetStartTension();
    }
    so->NetErrorCasting = false;
    // Empties the slot HandleEquipment tests, so a later equipment answer is not taken for this
    // same cast. The branch below does not change the slot itself.
    so->SendScene = eScene::SCENE_DEFAULT;
  } else {
    CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_CASTING_START);
  }
  Log::Debug("=====================================================> return RecvMyEquipOK1");
}

void HandleEquipment(const nlohmann::json& block, Answer answer, eScene asked) {
  StoreBlock(block, answer);
  // Runs on every path, a waiting cast included, and after the store, so a screen reading the
  // holders gets the new values.
  AskingScreens::Route(asked).RedrawWornKit();
  SharedObject2* so = SharedObject2::GetInstance();
  // The cast's road reads the slot the cast request wrote, whichever screen asked for this answer.
  if (so->SendScene == eScene::SCENE_CASTING_OK) {
    ContinueCast(answer);
    return;
  }
  // Works once per raise: this answer skips the reload and lowers the flag. The session's four ids
  // keep their earlier values here, although the holders are already updated.
  if (so->g_CastingFailAniFlage) {
    so->g_CastingFailAniFlage = false;
    Log::Debug("=====================================================> return RecvMyEquipOK2");
    return;
  }
  so->rod_ID = E::mRodID;
  so->hair_ID = C::mHairName;
  so->upper_ID = C::mUpperName;
  so->pants_ID = C::mPantsName;
  // Raised last, so code acting on the mark finds the four ids already copied.
  so->SetParts = true;
}

}  // namespace

void RecvMyEquipOK(const nlohmann::json& res, eScene asked) {
  // The level is tested first because dump() builds the text of the whole answer.
  if (Log::Enabled(engine::LogLevel::Debug)) Log::DebugExcerpt("RecvMyEquipOK : ", res.dump());
  HandleEquipment(kitblock::Object(res, "equip_info", "equip_info_ok"), Answer::Single, asked);
}

void RecvMyEquipCommendOK(const nlohmann::json& equipInfo, eScene asked) {
  HandleEquipment(equipInfo, Answer::Combined, asked);
}
