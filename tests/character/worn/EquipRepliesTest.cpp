/*
 * Feeds equipment answers to the client and checks three results: the kit stored in the
 * select-info classes and ItemCount, the model parts passed to SharedObject2, and the screen or
 * cast that the answer sets going. EquipBlock gives a member that is not overridden its own name
 * as value, so a stored "top_id" shows which member was read. SendScene and the casting flags
 * decide whether a screen is redrawn, the supplies are asked for or the cast is played. A test
 * that expects calls on a screen or the fishing scene has to build it before the answer comes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "character/KitFixture.h"
#include "character/requests/CharacterPackets.h"
#include "character/worn/EquipReplies.h"
#include "character/worn/ItemCount.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/BodyPart.h"
#include "platform/Log.h"

namespace {

using chartest::KitTest;
using S = eScene;

class WornEquipment : public KitTest {};

// The counters are optional texts that start unset, so a rod durability of "0" differs from no
// value at all. Those in the closing loop are not filled by this answer and keep no value.
TEST_F(WornEquipment, StoresTheBlockAndLeavesTheCountersNoAnswerSetsUnset) {
  ItemCount* count = ItemCount::GetInstance();
  EXPECT_EQ(count, ItemCount::GetInstance());
  EXPECT_FALSE(count->RodCount.has_value());

  Receive(EquipAnswer(EquipBlock({{"rod_id", ""}, {"rod_dur", "0"}})));
  EXPECT_EQ(equipSelectInfo::mRodID, "");
  EXPECT_EQ(equipSelectInfo::mRodSeq, "rod_seq");
  EXPECT_EQ(equipSelectInfo::m_RodSynthLv, "rod_synth_lvl");
  EXPECT_EQ(equipSelectInfo::mFloatName, "bob_id");
  EXPECT_EQ(equipSelectInfo::m_FloatGreade, "bob_grade");
  EXPECT_EQ(cosSelectInfo::mUpperName, "top_id");
  EXPECT_EQ(cosSelectInfo::m_PantsMaxGrowth, "pants_max_growth");
  EXPECT_EQ(cosSelectInfo::m_AccessoryGrowth, "accessory_growth");
  EXPECT_EQ(count->RodCount, "0");
  EXPECT_EQ(count->UpperMaxCount, "top_max_dur");
  EXPECT_EQ(count->AccessoryCount, "accessory_dur");
  // An empty rod id is worn as no rod, on the model too.
  SharedObject2* so = SharedObject2::GetInstance();
  EXPECT_TRUE(so->SetParts);
  EXPECT_EQ(so->rod_ID, "");
  EXPECT_EQ(so->upper_ID, "top_id");
  EXPECT_EQ(so->pants_ID, "pants_id");
  for (auto field : {&ItemCount::GBaitCount, &ItemCount::UpSkillCount, &ItemCount::SideSkillCount,
                     &ItemCount::DownSkillCount, &ItemCount::LineMaxCount, &ItemCount::BaitMaxCount})
    EXPECT_FALSE((count->*field).has_value());
}

// The preview undo reloads what these say is worn, so they answer from the stored kit.
TEST_F(WornEquipment, TheWornPartsAreReportedFromTheStoredKit) {
  Receive(EquipAnswer(EquipBlock({{"pants_id", ""}})));
  ICharacterFacts& facts = Subsystems::Get<ICharacterFacts>();
  EXPECT_EQ(facts.WornPartId(BodyPart::Rod), "rod_id");
  EXPECT_EQ(facts.WornPartId(BodyPart::Hair), "hair_id");
  EXPECT_EQ(facts.WornPartId(BodyPart::Upper), "top_id");
  EXPECT_EQ(facts.WornPartId(BodyPart::Pants), "");  // none worn
}

// Nothing is written unless the required members are there: the block without accessory_max_growth
// also brings a new rod id and hair_dur "9", yet the old values stay and the model is not told to
// change.
TEST_F(WornEquipment, ABlockWithAMissingMemberChangesNothing) {
  Receive(EquipAnswer(EquipBlock({{"rod_id", "old_rod"}})));
  // The first answer raised this flag; it is lowered so that the broken one can be seen not to
  // raise it.
  SharedObject2::GetInstance()->SetParts = false;
  nlohmann::json broken = EquipBlock({{"rod_id", "new_rod"}, {"hair_dur", "9"}});
  broken.erase("accessory_max_growth");
  engine::LogCapture log;
  Receive(EquipAnswer(broken));
  EXPECT_EQ(equipSelectInfo::mRodID, "old_rod");
  EXPECT_EQ(ItemCount::GetInstance()->HairCount, "hair_dur");
  EXPECT_FALSE(SharedObject2::GetInstance()->SetParts);
  EXPECT_TRUE(log.Contains("Recv Error : equip_info: no \"accessory_max_growth\""));

  // A member that is not stored need not be there.
  nlohmann::json lean = EquipBlock({{"rod_id", "lean_rod"}});
  lean.erase("rod_growth");
  lean.erase("top_max_synth");
  Receive(EquipAnswer(lean));
  EXPECT_EQ(equipSelectInfo::mRodID, "lean_rod");
}

// An ordinary answer stores levels 2 and 3, then the combined block goes straight to
// RecvMyEquipCommendOK. Its bob_synth_lvl of 8 is ignored and its rod_synth_lvl is absent, yet the
// new rod id is stored and the levels stay 2 and 3.
TEST_F(WornEquipment, TheCombinedBlockKeepsTheSynthesisLevelsOfTheLastEquipmentAnswer) {
  Receive(EquipAnswer(EquipBlock({{"rod_synth_lvl", "2"}, {"bob_synth_lvl", "3"}})));
  nlohmann::json block =
      EquipBlock({{"rod_synth_lvl", "7"}, {"bob_synth_lvl", "8"}, {"rod_id", "combined_rod"}});
  block.erase("rod_synth_lvl");  // not read at all by the combined block
  engine::LogCapture log;
  SharedObject2::GetInstance()->SendScene = S::SCENE_CASTING_OK;
  RecvMyEquipCommendOK(block, S::SCENE_DEFAULT);
  EXPECT_EQ(equipSelectInfo::mRodID, "combined_rod");
  EXPECT_EQ(equipSelectInfo::m_RodSynthLv, "2");
  EXPECT_EQ(equipSelectInfo::m_FloatSynthLv, "3");
  EXPECT_TRUE(
      log.Contains("=============================> SharedObject2.GetInstance().NetErrorCasting : False"));
}

// The screen that asked is redrawn even when other requests were sent in between.
TEST_F(WornEquipment, TheAnswerRedrawsTheScreenItsRequestNamed) {
  // A redraw needs the screen's manager object, so both are created here: if the wrong screen were
  // chosen, its call would be recorded.
  engine::GameObject::Create("MyShopManager");
  engine::GameObject::Create("MyInfoManager");
  CharacterPackets::SendMyEquipInfo(S::SCENE_SHOP_INFO);
  CharacterPackets::SendMainInfo(S::SCENE_QUEST_INFO);  // a later request naming another screen
  Receive(EquipAnswer(EquipBlock()));
  EXPECT_EQ(shop->calls, std::vector<std::string>{"SetEquipPenal"});
  EXPECT_TRUE(inventory->calls.empty());
  // The answer acts for SCENE_SHOP_INFO, the scene of its own request, but leaves the slot with
  // the value of the later request.
  EXPECT_EQ(SharedObject2::GetInstance()->SendScene, S::SCENE_QUEST_INFO);

  // An answer no pending request waits for acts on the slot as it stands.
  SharedObject2::GetInstance()->SendScene = S::SCENE_MY_ROOM_INFO;
  Receive(EquipAnswer(EquipBlock()));
  EXPECT_EQ(inventory->calls, std::vector<std::string>{"SetMyItemEquip"});
  EXPECT_EQ(shop->calls.size(), 1u);
}

// No manager object is created, so the redraw is skipped; passing the parts to the model does not
// depend on it.
TEST_F(WornEquipment, AScreenThatIsGoneIsNotRedrawnAndTheModelStillFollows) {
  CharacterPackets::SendMyEquipInfo(S::SCENE_MY_ROOM_INFO);
  Receive(EquipAnswer(EquipBlock()));
  EXPECT_TRUE(inventory->calls.empty());
  EXPECT_TRUE(SharedObject2::GetInstance()->SetParts);
  EXPECT_EQ(SharedObject2::GetInstance()->hair_ID, "hair_id");
}

// The cast's road: the flags and slot as the answer finds them, and what it leaves behind.
struct CastCase {
  const char* name;
  eScene slot;
  bool netError;
  bool notAuto;
  bool failAni;
  bool ingame;
  std::vector<std::string> sent;     // "<req_id>@<scene>"
  std::vector<std::string> fishing;  // calls on the fishing scene
  // State after the answer. In the table setParts is true only for the row with neither a cast nor
  // a failed catch.
  bool netErrorAfter, notAutoAfter, failAniAfter, setParts;
  eScene slotAfter;
};

// GoogleTest finds this function by argument-dependent lookup and prints the row's name instead of
// the raw bytes of the struct.
void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }

class CastRoad : public KitTest, public ::testing::WithParamInterface<CastCase> {};

// The slot and flags are set directly, with no request sent first, so the answer acts on the slot
// as it stands. Flags expected to stay unchanged are compared too.
TEST_P(CastRoad, EquipmentAnswer) {
  const CastCase& c = GetParam();
  // One row leaves the scene out, to show that a resumed auto cast clears NetErrorCasting and the
  // slot even with nowhere to play.
  if (c.ingame) BuildFishingScene();
  SharedObject2* so = SharedObject2::GetInstance();
  so->SendScene = c.slot;
  so->NetErrorCasting = c.netError;
  so->g_FishingNotAuto = c.notAuto;
  so->g_CastingFailAniFlage = c.failAni;
  Receive(EquipAnswer(EquipBlock()));
  EXPECT_EQ(Pending(), c.sent);
  EXPECT_EQ(fishing->calls, c.fishing);
  EXPECT_EQ(so->NetErrorCasting, c.netErrorAfter);
  EXPECT_EQ(so->g_FishingNotAuto, c.notAutoAfter);
  EXPECT_EQ(so->g_CastingFailAniFlage, c.failAniAfter);
  EXPECT_EQ(so->SetParts, c.setParts);
  EXPECT_EQ(so->SendScene, c.slotAfter);
}

const std::vector<std::string> kNone;
// The calls of a cast played at once, which takes SCENE_CASTING_OK with NetErrorCasting set and
// g_FishingNotAuto clear. With both flags set the answer sends "supply_info@0" and the slot ends
// at SCENE_DEFAULT; with neither set it sends "supply_info@16" and the slot moves to
// SCENE_CASTING_START. A failed-catch flag stays set when a cast is waiting, since the cast is
// handled first.
const std::vector<std::string> kCast = {"SetCastingEffect", "SetStartTension"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, CastRoad,
    ::testing::Values(
        //       name                                 slot                 netErr notAuto failAni ingame sent               fishing netErr' notAuto' failAni' parts  slot'
        CastCase{"CastWaiting",                       S::SCENE_CASTING_OK, false, false,  false,  true,  {"supply_info@16"}, kNone,  false,  false,   false,   false, S::SCENE_CASTING_START},
        CastCase{"ResumedNotAuto",                    S::SCENE_CASTING_OK, true,  true,   false,  true,  {"supply_info@0"},  kNone,  false,  true,    false,   false, S::SCENE_DEFAULT},
        CastCase{"ResumedAuto",                       S::SCENE_CASTING_OK, true,  false,  false,  true,  {},                 kCast,  false,  false,   false,   false, S::SCENE_DEFAULT},
        CastCase{"ResumedAutoOutsideTheFishingScene", S::SCENE_CASTING_OK, true,  false,  false,  false, {},                 kNone,  false,  false,   false,   false, S::SCENE_DEFAULT},
        CastCase{"CastWinsOverAFailedCatch",          S::SCENE_CASTING_OK, false, false,  true,   true,  {"supply_info@16"}, kNone,  false,  false,   true,    false, S::SCENE_CASTING_START},
        CastCase{"FailedCatch",                       S::SCENE_DEFAULT,    false, false,  true,   true,  {},                 kNone,  false,  false,   false,   false, S::SCENE_DEFAULT},
        CastCase{"NoCast",                            S::SCENE_DEFAULT,    true,  true,   false,  true,  {},                 kNone,  true,   true,    false,   true,  S::SCENE_DEFAULT}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(WornEquipment, AFailedCatchKeepsThePartsOnlyForOneAnswer) {
  SharedObject2* so = SharedObject2::GetInstance();
  // One answer uses the flag up: "r1" goes into the kit but not to the model, whose rod_ID stays
  // empty, while "r2" reaches the model.
  so->g_CastingFailAniFlage = true;
  Receive(EquipAnswer(EquipBlock({{"rod_id", "r1"}})));
  EXPECT_EQ(equipSelectInfo::mRodID, "r1");
  EXPECT_FALSE(so->SetParts);
  EXPECT_EQ(so->rod_ID, "");
  Receive(EquipAnswer(EquipBlock({{"rod_id", "r2"}})));
  EXPECT_TRUE(so->SetParts);
  EXPECT_EQ(so->rod_ID, "r2");
}

// The whole road: the equipment answer asks for the supplies and their report plays the cast,
// even when another request named another screen in between.
TEST_F(WornEquipment, TheCastIsPlayedWhenTheSupplyReportTheRoadAskedForArrives) {
  BuildFishingScene();
  SharedObject2* so = SharedObject2::GetInstance();
  so->SendScene = S::SCENE_CASTING_OK;
  Receive(EquipAnswer(EquipBlock()));
  ASSERT_EQ(Pending(), std::vector<std::string>{"supply_info@16"});
  // Changes the slot between request and report; the cast is still played because the report goes
  // by the scene its own request named.
  CharacterPackets::SendMainInfo(S::SCENE_IN_GAME);
  Receive(SupplyAnswer(SupplyBlock()));
  // The empty-supply popup is closed before the two cast calls. All three come from the supply
  // report, as the equipment answer only sends the request.
  EXPECT_EQ(fishing->calls,
            (std::vector<std::string>{"CloseFishPopup(SupplyEmpty)", "SetCastingEffect", "SetStartTension"}));
}

}  // namespace
