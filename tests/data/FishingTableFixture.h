#pragma once
// The game-table fixture with the skill, fishing and aquarium tables empty as well.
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
#include "data/tables/SkillTable.h"

namespace testenv {

class FishingTableTest : public TableTest {};

}  // namespace testenv
