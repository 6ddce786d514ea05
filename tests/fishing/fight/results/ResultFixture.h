/*
 * Builds the state that the result panel tests start from and gives them short helpers to read the
 * screen. SetUp works in a fixed order: client and fakes, then the persistent scene and loop
 * sounds, then the fishing scene, and last the landed catch and the totals. Tests adjust that
 * state through so(), SetTotals and the pointers kept here, then open the result or click a
 * handler.
 */
#pragma once
// The shipped fishing scene with the real fight installed, opened up to its ready state, and a
// landed catch in the shared state as the casting and landing answers leave it: a fish record,
// the character's totals on "SceneManager" and one level of the experience table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/basic/CharacterInfoEx.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceFixture.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/csv/CSVReader.h"
#include "data/tables/ExpTable.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlRecords.h"
#include "fishing/fight/results/IngameResult.h"
#include "fishing/session/ingame/Ingame.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"
#include "support/LoopSounds.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"
#include "support/fakes/FakeProgress.h"

namespace resulttest {

using engine::GameObject;

inline constexpr int kFishIndex = 12;
// Ends in a slash so that child names can be appended directly. Being inline, it is one object for
// all files that include it, and it is initialised before constants built from it further down,
// such as kButtons.
inline const std::string kPanel = "UI Root (2D)/Camera_ui/Anchor_Right/ResultPanel/";

class ResultTest : public testenv::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    RegisterBuiltinFolders();
    LocalHelper::Init(LOCAL_LANGUAGE::EN);
    SharedObject2::GetInstance()->SetResourceScheme(ResourceManagementScheme::RESOURCES);
    InstallClient(7);
    testenv::InstallFake<testenv::FakeProgress>();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    // The persistent scene's own SoundScript is removed at once, before the test's replacement is
    // made. The replacement is marked to survive scene loads because the fishing scene is loaded
    // after it.
    engine::DestroyImmediate(SoundScript::Find()->gameObject());
    loops = testenv::MakeLoopSounds();
    engine::DontDestroyOnLoad(loops->gameObject());
    engine::Random::Seed(11);
    so().m_IsTutorial = false;
    so().m_StopIngame = false;
    auto op = engine::Scenes::LoadSceneAsync("Scene_Ingame");
    // Loading finishes over several frames, so the engine is stepped until it is done, with a
    // limit of 10 so that a stuck load fails the assertion below and does not hang.
    for (int i = 0; i < 10 && !op->isDone; ++i) Step();
    ASSERT_TRUE(op->succeeded);
    Step();
    ASSERT_NE(Ingame::Current(), nullptr);
    GameObject* panel = Ingame::Current()->ResultUI.get();
    ASSERT_NE(panel, nullptr);
    result = panel->GetComponent<IngameResult>();
    ASSERT_NE(result, nullptr);
    result->m_ExpAniValue = 10;

    auto record = std::make_shared<cFishInfo>();
    record->m_iIndex = kFishIndex;
    record->m_sKName = "Bass";
    // The record's key and curFishID hold the same number, 12, once as an integer and once as
    // text. Change them together, or the shared state will name a fish that has no record here.
    XmlDatabase::GetInstance()->m_XmlFishInfoList[kFishIndex] = record;
    so().curFishID = std::to_string(kFishIndex);
    so().curFishType = "fish";
    so().curFishRarity = 2;
    so().curFishGrade = 3;
    so().strHeight = "45.37";
    so().curFishSellCost = "300";
    so().GoldPerHour = "120.7";
    so().eventFishpt = "0";
    so().topUserID = "captain";
    so().topUserFishHeight = "88.1";
    so().topUserGrade = "4";
    so().g_UserRankPoint = "77";
    so().curAddExp = "50";
    so().levelUp = false;
    GameObject* manager = GameObject::Find("SceneManager");
    ASSERT_NE(manager, nullptr);
    totals = manager->GetOrAddComponent<CharacterInfoEx>();
    SetTotals("250", "1000", "4");
  }
  void TearDown() override {
    // The experience table is static state, so it is reset here to keep one test's levels out of
    // the next.
    ExpTable::ResetForTests();
    ResourceTest::TearDown();
  }

  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  void SetTotals(const char* exp, const char* maxExp, const char* lvl) {
    totals->exp = exp;
    totals->m_MaxExp = maxExp;
    totals->lvl = lvl;
    totals->char_id = "hero";
  }

  /// Shows the result object and opens it, as the fishing controller does.
  void OpenResult() {
    result->gameObject()->SetActive(true);
    result->SetLandingInfo();
  }
  void Frames(int n, float dt) { engine::Runtime::Get().StepFrames(n, dt); }

  static GameObject* At(const std::string& path) { return testenv::At(path); }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  // A missing object or component gives a marker text, so a failed comparison shows the cause and
  // a null pointer is not followed.
  static std::string SpriteOf(GameObject* obj) {
    auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName : "<no sprite>";
  }
  static std::string Text(GameObject* obj) {
    auto* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text : "<no label>";
  }
  /// The shown digits of the size, left to right, as their sprite names' last character.
  std::string Digits() const {
    // A hidden or missing digit gives "_" and keeps its place, so a hidden first digit followed by
    // sprites ending in 4, 5, 3 and 7 reads "_4537". An empty sprite name gives "?". An object
    // without a sprite gives ">", the last character of the marker from SpriteOf.
    std::string out;
    for (const auto& digit :
         {result->fishsize1, result->fishsize2, result->fishsize3, result->fishsize4, result->fishsize5}) {
      if (!digit || !digit->activeSelf()) {
        out += '_';
        continue;
      }
      const std::string name = SpriteOf(digit.get());
      out += name.empty() ? '?' : name.back();
    }
    return out;
  }

  IngameResult* result = nullptr;
  CharacterInfoEx* totals = nullptr;
  SoundScript* loops = nullptr;
};

}  // namespace resulttest
