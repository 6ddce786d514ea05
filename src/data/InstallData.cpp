#include "data/InstallData.h"

#include <memory>

#include "core/interfaces/Subsystems.h"
#include "data/BanWordList.h"
#include "data/CConvertKorean.h"
#include "data/DailyQuests.h"
#include "data/ExpTable.h"
#include "data/GameDataSubsystem.h"
#include "data/HidenCollectionTable.h"
#include "data/LoadingFishInfo.h"
#include "data/LoadingTipTable.h"
#include "data/LocalCashPrice.h"
#include "data/ReadPackageItemIcon.h"
#include "data/SettingTable.h"
#include "data/SkillTable.h"
#include "data/TutorialTextInfo.h"
#include "data/VibratorData.h"
#include "data/aquarium/AquaBackTable.h"
#include "data/aquarium/AquaFishMoveParse.h"
#include "data/aquarium/AquaIconTable.h"
#include "data/fish/AnimationList.h"
#include "data/fish/FishGrowthTable.h"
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
#include "data/items/CCostumeLoad.h"
#include "data/items/CFishingLoad.h"
#include "data/items/CSkillLoad.h"
#include "data/items/CTotalLoad.h"
#include "data/items/CUseLoad.h"
#include "data/items/LoadProdItemData.h"
#include "platform/ComponentRegistry.h"

namespace {

void RegisterFishingTables() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<SkillTable>("SkillTable");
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
}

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

void InstallData() {
  static bool registered = false;
  if (!registered) RegisterComponents();
  registered = true;
  Subsystems::Install<IGameData>(std::make_unique<GameDataSubsystem>());
}
