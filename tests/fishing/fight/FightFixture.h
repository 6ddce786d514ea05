#pragma once
// A fight stand for subsystem 7: the client installed up to the fight, "SceneManager" with the rage
// table (the global table and the movement rows are filled directly), "Ingame" with the rage gauge, the loop
// sounds, a fish record with its pattern, and the hooked fish's values as the casting answer leaves them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/resources/ResourceFixture.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/csv/CSVReader.h"
#include "data/fish/FishMovePatten.h"
#include "data/fishing/GlobalTable.h"
#include "data/fishing/tuning/RageTable.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlRecords.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/fish/cFishAnimation.h"
#include "fishing/fight/rage/RageSystem.h"
#include "main/ClientRoot.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "support/LoopSounds.h"
#include "support/TutorialBox.h"

namespace fighttest {

using engine::GameObject;

inline constexpr int kFishIndex = 31;

class FightTest : public testenv::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    RegisterBuiltinFolders();
    InstallClient(7);
    testenv::InstallTutorialBox();
    engine::Random::Seed(7);
    // The table lookups are class-wide; their components would reload the documents on start.
    GameObject::Create("SceneManager")->AddComponent<RageTable>();
    GameObject::Create("Ingame")->AddComponent<RageSystem>();
    loops = testenv::MakeLoopSounds();

    record = std::make_shared<cFishInfo>();
    record->m_iIndex = kFishIndex;
    record->m_sFileName = "f_bass";
    record->m_iRarity = 2;
    record->m_iPattern = 1;
    record->m_FishType = "1";
    XmlDatabase::GetInstance()->m_XmlFishInfoList[kFishIndex] = record;
    pattern.m_iIndex = 1;
    pattern.m_fNormalPercent = 40;
    pattern.m_fRagePercent = 30;
    pattern.m_fCrazyPercent = 20;
    pattern.m_fHidePercent = 10;
    pattern.m_fNormalMinTime = 2;
    pattern.m_fNormalMaxTime = 2;
    pattern.m_fRageMinTime = 3;
    pattern.m_fRageMaxTime = 3;
    pattern.m_fCrazyMinTime = 4;
    pattern.m_fCrazyMaxTime = 4;
    pattern.m_fHideMinTime = 5;
    pattern.m_fHideMaxTime = 5;
    pattern.m_fNormalTensionFactor = 1.5f;
    pattern.m_fRageTensionFactor = 2.5f;
    pattern.m_fHideAccumValue = 0.7f;
    XmlDatabase::GetInstance()->m_XmlFishPatternList[0] = pattern;

    SharedObject2& shared = *SharedObject2::GetInstance();
    shared.m_FishInfo = std::make_shared<cFishInfo>(*record);
    shared.m_RaidLife = "-1";
    shared.curFishGrade = 3;
    shared.curFishRarity = 5;
    shared.curFishWeight = 12.5f;
    shared.curFishMaxHP = 1000;
    shared.curFisHp = 1000;
    shared.m_CurFishStrength = 200;
    shared.m_CurFishBasicMoveValue = 4;
    shared.m_IsTutorial = false;
    GameDataObject::GetInstance()->m_iFightFish = kFishIndex;
  }

  /// A new fight kept as the fish being fought, as the round does.
  cFish& StartFight(int startAttack = 0) {
    auto fish = std::make_shared<cFish>(startAttack);
    GameDataObject::GetInstance()->m_Fish = fish;
    return *fish;
  }
  static cFightingFish* Behaviour(cFish& fish) {
    GameObject* object = fish.m_FightingObject.get();
    return object ? object->GetComponent<cFightingFish>() : nullptr;
  }
  static void GlobalRows(const std::string& rows) {
    CSVReader reader;
    reader.parse("name,value\n" + rows, false);
    GlobalTable::AppendRows(reader);
  }
  static void MoveRow(const char* stay, const char* reverse, const char* min, const char* max) {
    FishMovePatten::m_FishMovePattenList.push_back({"1", reverse, stay, min, max});
  }

  SoundScript* loops = nullptr;
  std::shared_ptr<cFishInfo> record;
  stFightingFishPattern pattern;
};

}  // namespace fighttest
