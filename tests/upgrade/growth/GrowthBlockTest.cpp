/*
 * Checks how a block of a server answer becomes the three growth records, ReadCurrent, ReadNextMax
 * and ReadShop each taking the answer and the block's key. Tables pair each field's name with a
 * pointer to it, and one key rule both builds the answer and predicts what is read, so the tables
 * are the single place that lists fields. The ability text, the capped move jam and a missing
 * block have tests of their own. Their log checks rely on a capture that is alive before the read.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/language/LocalHelper.h"
#include "platform/Log.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "upgrade/growth/GrowthBlock.h"

namespace {

using nlohmann::json;

// "m_HoldTimeEnhance" -> "hold_time_enhance": the key the server names each field by.
std::string SnakeKey(const std::string& field) {
  std::string key;
  for (char c : field.substr(2)) {
    // The cast matters because isupper and tolower are undefined for negative char values.
    if (std::isupper(static_cast<unsigned char>(c))) {
      if (!key.empty()) key += '_';
      key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      key += c;
    }
  }
  return key;
}

// A member pointer lets one loop read the same field from any record of type R, with the name kept
// beside it for the key and the failure message.
template <class R>
using Fields = std::vector<std::pair<std::string, std::string R::*>>;

// The text and the pointer come from one token, so a name cannot drift away from the field it
// labels.
#define FIELD(R, name) \
  { #name, &R::name }
// Expands once per record type, so a field added here is checked in all three records and must
// exist in each of them.
#define SHARED_FIELDS(R)                                                                                    \
  FIELD(R, m_HoldTimeEnhance), FIELD(R, m_NextExp), FIELD(R, m_TensionEnhance), FIELD(R, m_SkillRageRaise), \
      FIELD(R, m_AttackRageRaise), FIELD(R, m_ExpInc), FIELD(R, m_MaxGrowth), FIELD(R, m_TensionRecovery),  \
      FIELD(R, m_CrazyRageDescend), FIELD(R, m_ReelRageRaise), FIELD(R, m_HighTensionResist),               \
      FIELD(R, m_Critical), FIELD(R, m_PhTensionPenalty), FIELD(R, m_AngerRageDescend),                     \
      FIELD(R, m_TimeEnhance), FIELD(R, m_HoldMoveResist), FIELD(R, m_FishRecoveryResist),                  \
      FIELD(R, m_DistanceRageRaise), FIELD(R, m_HighTensionAttackInc), FIELD(R, m_TensionRecoveryInc),      \
      FIELD(R, m_PhTensionRecovery), FIELD(R, m_ReleaseRageDescend), FIELD(R, m_PhImpact),                  \
      FIELD(R, m_DiveRageDescend), FIELD(R, m_GoldInc), FIELD(R, m_HoldRageRaise),                          \
      FIELD(R, m_TensionResist), FIELD(R, m_AttackInc), FIELD(R, m_Attack), FIELD(R, m_ReelSpeedInc),       \
      FIELD(R, m_NextGrowth), FIELD(R, m_Growth), FIELD(R, m_ReelSpeed)

// Every plain field of the record (the ability and the move jam are read by their own rules).
const Fields<CurGrowItemData> kCurrentFields = {
    FIELD(CurGrowItemData, m_ItemId), FIELD(CurGrowItemData, m_Exp), SHARED_FIELDS(CurGrowItemData)};
const Fields<NextMaxGrowItemData> kNextMaxFields = {SHARED_FIELDS(NextMaxGrowItemData)};
const Fields<GrowItemData> kShopFields = {SHARED_FIELDS(GrowItemData)};

#undef SHARED_FIELDS
#undef FIELD

// An answer whose block "b" carries each field's own key with a value naming it.
template <class R>
json AnswerNamingEach(const Fields<R>& fields) {
  // The two keys outside the field tables get values that pass through quietly: an empty ability
  // reads as empty, and "0" is a number below the move jam's limit.
  json block = {{"ability", ""}, {"fish_move_jam", "0"}};
  // Each value contains its own key, so a field filled from a neighbour's key shows up as a
  // mismatch.
  for (const auto& [name, member] : fields) block[SnakeKey(name)] = "v:" + SnakeKey(name);
  return {{"b", block}};
}

template <class R>
void ExpectEachFieldFromItsKey(const Fields<R>& fields, const R& read) {
  for (const auto& [name, member] : fields) EXPECT_EQ(read.*member, "v:" + SnakeKey(name)) << name;
}

class GrowthBlock : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    testenv::UseBuiltInContent();  // the shipped server texts, in English
  }
};

TEST_F(GrowthBlock, EachRecordReadsEveryFieldFromItsSnakeCaseKey) {
  ExpectEachFieldFromItsKey(kCurrentFields, growthblock::ReadCurrent(AnswerNamingEach(kCurrentFields), "b"));
  ExpectEachFieldFromItsKey(kNextMaxFields, growthblock::ReadNextMax(AnswerNamingEach(kNextMaxFields), "b"));
  ExpectEachFieldFromItsKey(kShopFields, growthblock::ReadShop(AnswerNamingEach(kShopFields), "b"));
}

// The server sends a text key, and the record holds the text it stands for. An empty key and an
// absent one both give an empty ability.
TEST_F(GrowthBlock, TheAbilityIsItsServerText) {
  struct Case {
    json block;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{{"ability", "ability_tide_luck"}}, "Tide Luck: rarer fish bite more often."},
      {{{"ability", ""}}, ""},
      {json::object(), ""},
  };
  for (const Case& c : cases) {
    const json answer = {{"b", c.block}};
    EXPECT_EQ(growthblock::ReadNextMax(answer, "b").m_Ability, c.text) << c.block.dump();
    EXPECT_EQ(growthblock::ReadShop(answer, "b").m_Ability, c.text) << c.block.dump();
    EXPECT_EQ(growthblock::ReadCurrent(answer, "b").m_Ability, c.text) << c.block.dump();
  }
}

TEST_F(GrowthBlock, TheMoveJamIsCappedOnlyAboveTheLimit) {
  struct Case {
    json sent;
    std::string kept;
    bool logged;
  };
  // A value above 100 becomes "100", whether sent as text or as a number. "99.5" keeps its exact
  // text instead of being rounded, and "lots" is kept as sent but logged under its key.
  const std::vector<Case> cases = {
      {"150", "100", false},   {"100.01", "100", false}, {150, "100", false},    {"100", "100", false},
      {"99.5", "99.5", false}, {"0", "0", false},        {"lots", "lots", true},
  };
  for (const Case& c : cases) {
    // A fresh capture per case keeps the warning for one value from counting toward another.
    engine::LogCapture log;
    const json answer = {{"b", {{"fish_move_jam", c.sent}}}};
    EXPECT_EQ(growthblock::ReadCurrent(answer, "b").m_FishMoveJam, c.kept) << c.sent.dump();
    EXPECT_EQ(growthblock::ReadShop(answer, "b").m_FishMoveJam, c.kept) << c.sent.dump();
    EXPECT_EQ(log.Contains("\"fish_move_jam\""), c.logged) << c.sent.dump();
  }
}

// An absent block, a text and an array are all treated as no block, with one warning each, hence
// 3. The move jam then stays empty and does not become "0".
TEST_F(GrowthBlock, AMissingBlockReadsEmptyAndIsLogged) {
  engine::LogCapture log;
  for (const json& answer : {json::object(), json{{"b", "text"}}, json{{"b", json::array()}}}) {
    const CurGrowItemData read = growthblock::ReadCurrent(answer, "b");
    EXPECT_EQ(read.m_Growth, "");
    EXPECT_EQ(read.m_FishMoveJam, "");
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no block \"b\""), 3);
}

}  // namespace
