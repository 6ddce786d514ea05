#pragma once
// The game-table fixture with the skill, fishing and aquarium tables empty as well.
#include "data/SkillTable.h"
#include "data/TableFixture.h"
#include "data/aquarium/AquaBackTable.h"
#include "data/aquarium/AquaFishMoveParse.h"
#include "data/aquarium/AquaIconTable.h"
#include "data/fishing/AutoBaitTable.h"
#include "data/fishing/BundleFishRotate.h"
#include "data/fishing/GlobalTable.h"
#include "data/fishing/LevBasicState.h"
#include "data/fishing/LoadBaitBuffScript.h"
#include "data/fishing/LuckyCasting.h"
#include "data/fishing/LuckyCasting2.h"
#include "data/fishing/ReelSpoolSoundTable.h"

namespace testenv {

class FishingTableTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    ResetFishingTables();
  }
  void TearDown() override {
    ResetFishingTables();
    TableTest::TearDown();
  }
  static void ResetFishingTables() {
    SkillTable::ResetForTests();
    GlobalTable::ResetForTests();
    LevBasicState::ResetForTests();
    LuckyCasting::ResetForTests();
    LuckyCasting2::ResetForTests();
    AutoBaitTable::ResetForTests();
    ReelSpoolSoundTable::ResetForTests();
    BundleFishRotate::ResetForTests();
    AquaBackTable::ResetForTests();
    AquaFishMoveParse::ResetForTests();
    AquaIconTable::ResetForTests();
  }
};

}  // namespace testenv
