/*
 * Connects the data tables to the rest of the program. InstallData() registers the table
 * components under their names, once per process, and then installs a GameDataSubsystem as the
 * IGameData service. Registration only makes the types known by name; it loads no table here.
 * ResetDataState() is the counterpart for tests: it clears table contents but leaves both the
 * registrations and the installed service in place.
 */
#include "data/InstallData.h"

#include <memory>

#include "core/interfaces/Subsystems.h"
#include "data/CConvertKorean.h"
#include "data/GameDataSubsystem.h"
#include "data/aquarium/AquaBackTable.h"
#include "data/aquarium/AquaFishMoveParse.h"
#include "data/aquarium/AquaIconTable.h"
#include "data/fish/AnimationList.h"
#include "data/fish/FishAddLifeTable.h"
#include "data/fish/FishAddStrengthTable.h"
#include "data/fish/FishMoveMentTable.h"
#include "data/fish/FishMovePatten.h"
#include "data/fish/FishSizeTable.h"
#include "data/fish/FishTypeHelp.h"
#include "data/fishing/AutoBaitTable.h"
#include "data/fishing/BundleFishRotate.h"
#include "data/fishing/GlobalTable.h"
#include "data/fishing/LevBasicState.h"
#include "data/fishing/LoadBaitBuffScript.h"
#include "data/fishing/LuckyCasting.h"
#include "data/fishing/LuckyCasting2.h"
#include "data/fishing/ReelSpoolSoundTable.h"
#include "data/fishing/tuning/ComBoDamageTable.h"
#include "data/fishing/tuning/PerfectHold.h"
#include "data/fishing/tuning/RageTable.h"
#include "data/fishing/tuning/RageValueTable.h"
#include "data/fishing/tuning/TensionDownValue.h"
#include "data/fishing/tuning/TuningDocument.h"
#include "data/items/CCostumeLoad.h"
#include "data/items/CFishingLoad.h"
#include "data/items/CSkillLoad.h"
#include "data/items/CTotalLoad.h"
#include "data/items/CUseLoad.h"
#include "data/items/LoadProdItemData.h"
#include "data/tables/BanWordList.h"
#include "data/tables/DailyQuests.h"
#include "data/tables/ExpTable.h"
#include "data/tables/HidenCollectionTable.h"
#include "data/tables/LoadingFishInfo.h"
#include "data/tables/LoadingTipTable.h"
#include "data/tables/LocalCashPrice.h"
#include "data/tables/ReadPackageItemIcon.h"
#include "data/tables/SettingTable.h"
#include "data/tables/SkillTable.h"
#include "data/tables/TutorialTextInfo.h"
#include "data/tables/VibratorData.h"
#include "data/xml/XmlDatabase.h"
#include "platform/ComponentRegistry.h"

namespace {

// Registers the fishing, aquarium and fight tuning tables. It is called at the end of
// RegisterComponents(), so it falls under the same once-only guard and needs none of its own.
void RegisterFishingTables() {
  using engine::ComponentRegistry;
  // Each text equals its class name and is the key under which the component is registered. When a
  // class is renamed, scene data that names the component still depends on the old text.
  ComponentRegistry::Register<SkillTable>("SkillTable");
  // This class comes from data/fishing/GlobalTable.h. The class of the same name in
  // data/GlobalTable.h is a plain holder and not a component, and including both headers here
  // would define the name twice.
  ComponentRegistry::Register<GlobalTable>("GlobalTable");
  ComponentRegistry::Register<LevBasicState>("LevBasicState");
  ComponentRegistry::Register<LuckyCasting>("LuckyCasting");
  ComponentRegistry::Register<LuckyCasting2>("LuckyCasting2");
  ComponentRegistry::Register<AutoBaitTable>("AutoBaitTable");
  ComponentRegistry::Register<LoadBaitBuffScript>("LoadBaitBuffScript");
  ComponentRegistry::Register<ReelSpoolSoundTable>("ReelSpoolSoundTable");
  ComponentRegistry::Register<BundleFishRotate>("BundleFishRotate");
  ComponentRegistry::Register<AquaBackTable>("AquaBackTable");
  ComponentRegistry::Register<AquaFishMoveParse>("AquaFishMoveParse");
  ComponentRegistry::Register<AquaIconTable>("AquaIconTable");
  // The fight's tuning tables.
  ComponentRegistry::Register<RageTable>("RageTable");
  ComponentRegistry::Register<RageValueTable>("RageValueTable");
  ComponentRegistry::Register<TensionDownValue>("TensionDownValue");
  ComponentRegistry::Register<ComBoDamageTable>("ComBoDamageTable");
  ComponentRegistry::Register<PerfectHold>("PerfectHold");
}

// Registers the general, item and fish tables, then the fishing ones. A new scene-placed table
// needs its header above and a line in one of these two functions.
void RegisterComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<CConvertKorean>("CConvertKorean");
  ComponentRegistry::Register<SettingTable>("SettingTable");
  ComponentRegistry::Register<DailyQuests>("DailyQuests");
  ComponentRegistry::Register<TutorialTextInfo>("TutorialTextInfo");
  ComponentRegistry::Register<ExpTable>("ExpTable");
  ComponentRegistry::Register<LoadingTipTable>("LoadingTipTable");
  ComponentRegistry::Register<LocalCashPrice>("LocalCashPrice");
  ComponentRegistry::Register<ReadPackageItemIcon>("ReadPackageItemIcon");
  ComponentRegistry::Register<HidenCollectionTable>("HidenCollectionTable");
  ComponentRegistry::Register<BanWordList>("BanWordList");
  ComponentRegistry::Register<VibratorData>("VibratorData");
  // The only registration here that also binds members: the four fields are tied to the names
  // "rarity", "place", "bait" and "desc", so renaming a member must leave its text alone.
  ComponentRegistry::Register<LoadingFishInfo>("LoadingFishInfo")
      .Field("rarity", &LoadingFishInfo::rarity)
      .Field("place", &LoadingFishInfo::place)
      .Field("bait", &LoadingFishInfo::bait)
      .Field("desc", &LoadingFishInfo::desc);
  // Item tables.
  ComponentRegistry::Register<CFishingLoad>("CFishingLoad");
  ComponentRegistry::Register<CUseLoad>("CUseLoad");
  ComponentRegistry::Register<CCostumeLoad>("CCostumeLoad");
  ComponentRegistry::Register<CSkillLoad>("CSkillLoad");
  ComponentRegistry::Register<LoadProdItemData>("LoadProdItemData");
  ComponentRegistry::Register<CTotalLoad>("CTotalLoad");
  // Fish tables.
  ComponentRegistry::Register<FishAddLifeTable>("FishAddLifeTable");
  ComponentRegistry::Register<FishAddStrengthTable>("FishAddStrengthTable");
  ComponentRegistry::Register<FishMoveMentTable>("FishMoveMentTable");
  ComponentRegistry::Register<FishMovePatten>("FishMovePatten");
  ComponentRegistry::Register<FishSizeTable>("FishSizeTable");
  ComponentRegistry::Register<FishTypeHelp>("FishTypeHelp");
  ComponentRegistry::Register<AnimationList>("AnimationList");
  RegisterFishingTables();
}

}  // namespace

// May be called repeatedly: the first call registers and installs, while later ones only install a
// fresh GameDataSubsystem.
void InstallData() {
  // ResetDataState() does not touch this flag, so calling InstallData() after a reset does not
  // register the components a second time.
  static bool registered = false;
  if (!registered) RegisterComponents();
  registered = true;
  // Ownership of the new object passes to Subsystems. Since the object has no state, the table
  // contents survive the exchange.
  Subsystems::Install<IGameData>(std::make_unique<GameDataSubsystem>());
}

// Clears table state that outlives a single component, so one test does not see what another
// loaded. Registering a table does not add it here: a table that keeps static data and offers a
// reset needs its own line. After this call the cleared tables must be loaded again before lookups
// can find their entries.
void ResetDataState() {
  // Empties the shared text map, so until the next SetTabel() each numbered lookup logs a warning
  // and gives "".
  CConvertKorean::ResetForTests();
  DailyQuests::ResetForTests();
  ExpTable::ResetForTests();
  LoadingTipTable::ResetForTests();
  LocalCashPrice::ResetForTests();
  ReadPackageItemIcon::ResetForTests();
  HidenCollectionTable::ResetForTests();
  BanWordList::ResetForTests();
  VibratorData::ResetForTests();
  LoadingFishInfo::ResetForTests();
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
  // XmlDatabase is not among the registered components; it is reached through GetInstance(), so
  // its state has to be reset separately.
  XmlDatabase::ResetForTests();
  LoadProdItemData::ResetForTests();
  FishSizeTable::ResetForTests();
  FishTypeHelp::ResetForTests();
  FishAddLifeTable::ResetForTests();
  FishAddStrengthTable::ResetForTests();
  FishMoveMentTable::ResetForTests();
  FishMovePatten::ResetForTests();
  TensionDownValue::ResetForTests();
  ComBoDamageTable::ResetForTests();
  PerfectHold::ResetForTests();
  // Resets the tuning state shared outside the single table classes, in addition to the three
  // tuning tables cleared just above.
  tuning::ResetForTests();
}
