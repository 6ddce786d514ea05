#pragma once
// Language state back at its start and every process-wide game table empty, with the table
// components put on a "SceneManager" object as the game does.
#include <string>

#include "core/language/LanguageFixture.h"
#include "data/CConvertKorean.h"
#include "data/tables/BanWordList.h"
#include "data/tables/DailyQuests.h"
#include "data/tables/ExpTable.h"
#include "data/tables/HidenCollectionTable.h"
#include "data/tables/LoadingFishInfo.h"
#include "data/tables/LoadingTipTable.h"
#include "data/tables/LocalCashPrice.h"
#include "data/tables/ReadPackageItemIcon.h"
#include "data/tables/VibratorData.h"
#include "platform/GameObject.h"

namespace testenv {

class TableTest : public LanguageTest {
 protected:
  /// The persistent object the tables live on.
  engine::GameObject* Manager() {
    if (!manager_) manager_ = engine::GameObject::Create("SceneManager");
    return manager_;
  }
  /// Adds a table component to "SceneManager" and lets it start.
  template <class T>
  T* Start() {
    T* t = Manager()->AddComponent<T>();
    Step();
    return t;
  }

 private:
  engine::GameObject* manager_ = nullptr;
};

}  // namespace testenv
