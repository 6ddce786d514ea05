#include "data/InstallData.h"

#include "data/BanWordList.h"
#include "data/CConvertKorean.h"
#include "data/DailyQuests.h"
#include "data/ExpTable.h"
#include "data/HidenCollectionTable.h"
#include "data/LoadingFishInfo.h"
#include "data/LoadingTipTable.h"
#include "data/LocalCashPrice.h"
#include "data/ReadPackageItemIcon.h"
#include "data/SettingTable.h"
#include "data/TutorialTextInfo.h"
#include "data/VibratorData.h"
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
