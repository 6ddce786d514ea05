#include "data/InstallData.h"

#include "data/CConvertKorean.h"
#include "data/tables/BanWordList.h"
#include "data/tables/DailyQuests.h"
#include "data/tables/ExpTable.h"
#include "data/tables/HidenCollectionTable.h"
#include "data/tables/LoadingFishInfo.h"
#include "data/tables/LoadingTipTable.h"
#include "data/tables/LocalCashPrice.h"
#include "data/tables/ReadPackageItemIcon.h"
#include "data/tables/SettingTable.h"
#include "data/tables/TutorialTextInfo.h"
#include "data/tables/VibratorData.h"
#include "platform/ComponentRegistry.h"

void InstallData() {
  static bool done = false;
  if (done) return;
  done = true;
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
}

void ResetDataState() {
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
}
