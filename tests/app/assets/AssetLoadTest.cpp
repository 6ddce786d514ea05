/*
 * Drives AssetLoad with category and file names, against documents and prefabs written to
 * temporary folders, and looks for the results in the shared objects, the global table, the scene
 * and the log. Some categories finish inside the call and others run as a routine a frame later,
 * so where a test calls Step matters: a check made before the step is as much a part of the test
 * as one made after. The components that bring in a scene's ground and a dance clip are covered as
 * well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InstallApp.h"
#include "app/assets/AssetLoad.h"
#include "app/assets/LoadMainStageGround.h"
#include "app/assets/PlayAssetBundleAnimation.h"
#include "core/language/LanguageFixture.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject.h"
#include "core/state/SharedObject2.h"
#include "data/fishing/GlobalTable.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Resources.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class AssetLoadTest : public testenv::LanguageTest {
 protected:
  void SetUp() override {
    LanguageTest::SetUp();
    UseTempFolders();
    loader = GameObject::Create("SceneManager")->AddComponent<AssetLoad>();
    // Lets the loader start, so the frames counted in the tests begin after it.
    Step();
  }
  void Doc(const std::string& file, const std::string& text) {
    WriteDoc("en", file, text);
    // A text already loaded could otherwise be served from the cache, which matters where one test
    // writes the same document several times.
    engine::Resources::BuiltIn().ClearCache();
  }
  // Writes a stage prefab with a root and at most one child: "ground_a" with "Gbait_point" gives
  // the objects "ground_a" and "ground_a/Gbait_point", and an empty `children` gives the root
  // alone.
  void Stage(const std::string& name, const std::string& children) {
    std::string text = "object \"" + name + "\"\n";
    for (const std::string& child : {children}) {
      if (!child.empty()) text += "object \"" + name + "/" + child + "\"\n";
    }
    WriteAsset("ResourceBundle/Stage/" + name + ".prefab", text);
  }
  void Request(const std::string& category, const std::string& file) {
    // The last two arguments appear in the loader's log line as mapIndex and catchcount.
    loader->SetCoroutineFuntion(category, file, -1, 0);
  }
  AssetLoad* loader = nullptr;
};

TEST_F(AssetLoadTest, ACategoryOutsideTheTableOnlyLogsTheCall) {
  // Matching is case-sensitive: "Fish" and "xml" are unknown here, while "fish" and "Xml" are
  // served in other tests.
  for (const char* category : {"fishStage", "Fish", "xml", ""}) {
    SCOPED_TRACE(category);
    LogCapture log;
    loader->SetCoroutineFuntion(category, "balance", 3, 7);
    Step(2);
    // Exactly one line after two frames shows that no routine was started, since a stage or fish
    // that is not found adds a line of its own.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, std::string("AssetLoad::SetCoroutineFuntion ( functionCtg: ") + category +
                                       " fileName: balance mapIndex: 3 catchcount: 7 )");
  }
}

TEST_F(AssetLoadTest, XmlAndPopupWorkWithinTheRequestWhileStagesAndTablesWaitAFrame) {
  Doc("balance.xml", R"(<B><Tension a="0.5" b="2" c="1" /></B>)");
  Doc("Global_Table.csv", "name,value\nRageBonus,1.5\n");
  Stage("ground_a", "Gbait_point");
  Stage("back_a", "");
  // Cleared first, so the 2 expected below can only come from b="2" in the document.
  GameDataObject::GetInstance()->m_TensionMaxValue = 0;
  SharedObject2::GetInstance()->stageground = "Ground";
  SharedObject2::GetInstance()->stageback = "Back";

  Request("Xml", "balance");
  EXPECT_FLOAT_EQ(GameDataObject::GetInstance()->m_TensionMaxValue, 2);
  ASSERT_NE(loader->reader, nullptr);
  LogCapture log;
  Request("Popup", "Prod_Item_Image");
  EXPECT_TRUE(SharedObject2::GetInstance()->directBuyAtlasDone);  // no folder serves popups
  EXPECT_FALSE(SharedObject2::GetInstance()->obj_directBuyAtlas);
  EXPECT_EQ(log.Count(LogLevel::Warning, "LoadPopup: no folder serves Prod_Item_Image"), 1);

  Request("Stageground", "ground_a");
  Request("Stageback", "back_a");
  Request("Txt", "Global_Table");
  // Nothing may exist yet: these three requests do their work in the next frame, not in the call.
  EXPECT_EQ(GameObject::Find("Ground"), nullptr);
  EXPECT_EQ(GameObject::Find("Back"), nullptr);
  EXPECT_TRUE(GlobalTable::m_GlobalTableList()->empty());
  Step();
  // The stage is found under the name held in stageground, "Ground", and not under its file name
  // "ground_a".
  GameObject* ground = GameObject::Find("Ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->FindChild("Gbait_point")->tag, "Gbait");
  EXPECT_NE(GameObject::Find("Back"), nullptr);
  EXPECT_EQ(GlobalTable::GetFishStateValueByType("RageBonus"), "1.5");
}

TEST_F(AssetLoadTest, StageRoutinesNameWhatTheyMakeAndSayWhatIsMissing) {
  Stage("ground_plain", "Shore");
  SharedObject2::GetInstance()->stageground = "Ground";
  SharedObject2::GetInstance()->stageback = "Back";
  LogCapture log;
  Request("Stageground", "ground_plain");
  // Asked for in the same frame as a stage that exists; the missing one only logs and must not
  // disturb the other.
  Request("Stageground", "ground_none");
  Request("Stageback", "back_none");
  Step();
  GameObject* ground = GameObject::Find("Ground");
  ASSERT_NE(ground, nullptr);
  // Only a bait point gets the "Gbait" tag; another child keeps "Untagged".
  EXPECT_EQ(ground->FindChild("Shore")->tag, "Untagged");
  EXPECT_EQ(log.Count(LogLevel::Debug, "Not Find Stage : ground_none"), 1);
  EXPECT_EQ(log.Count(LogLevel::Debug, "LoadStageback::Not Find Stage : back_none"), 1);
  EXPECT_EQ(GameObject::Find("Back"), nullptr);
}

TEST_F(AssetLoadTest, TheGlobalTableSkipsItsHeaderAndReadsTwoColumns) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, engine::OptString>> rows;  // name and value, in order
  };
  // A header alone gives no rows, a row with one column has a name but no value, and a third
  // column is ignored.
  const Case cases[] = {
      {"name,value\n", {}},
      {"name\nHoldGrow\n", {{"HoldGrow", std::nullopt}}},
      {"name,value,note\nA,1,x\nB,2\n", {{"A", "1"}, {"B", "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The table is static, so without the reset the rows of the previous case would still be
    // there.
    GlobalTable::ResetForTests();
    Doc("Global_Table.csv", c.text);
    Request("Txt", "Global_Table");
    Step();
    std::vector<std::pair<std::string, engine::OptString>> got;
    for (const auto& row : *GlobalTable::m_GlobalTableList()) {
      if (row.m_FishStateName) got.emplace_back(*row.m_FishStateName, row.m_FishStateValue);
    }
    EXPECT_EQ(got, c.rows);
  }
}

TEST_F(AssetLoadTest, AnXmlDocumentOtherThanBalanceOrADamagedOneChangesNothing) {
  Doc("Other.xml", R"(<B><Tension a="7" b="8" c="9" /></B>)");
  Doc("balance.xml", R"(<B><Tension a="7" b="8")");
  // A value that neither document contains: a 7 from the Tension element of either one would show
  // in the final check.
  GameDataObject::GetInstance()->m_TensionMinValue = 0.5f;
  Request("Xml", "Other");
  EXPECT_NE(loader->reader, nullptr);
  LogCapture log;
  Request("Xml", "balance");
  // The reader was set by the request before, so null shows that a failed parse also clears the
  // earlier document.
  EXPECT_EQ(loader->reader, nullptr);
  EXPECT_FLOAT_EQ(GameDataObject::GetInstance()->m_TensionMinValue, 0.5f);
  EXPECT_EQ(log.Count(LogLevel::Error, "balance is not well-formed"), 1);
}

TEST_F(AssetLoadTest, TheDatabaseAsksTheLoaderForTheBalanceDocument) {
  // Connects the database to the loader; InitXmlData then reaches the document through the
  // AssetLoad made in SetUp.
  InstallApp();
  Doc("balance.xml", R"(<B><Perfect_Hold_Realtime t="2.9" /></B>)");
  GameDataObject::GetInstance()->m_PerpectHoldRealTime = 0;
  XmlDatabase::GetInstance()->InitXmlData();
  // The fraction of "2.9" is cut off, not rounded.
  EXPECT_EQ(GameDataObject::GetInstance()->m_PerpectHoldRealTime, 2);
}

TEST_F(AssetLoadTest, OnlyAFishRequestSetsTheLandingRig) {
  Request("fish", "f101_01_01");
  EXPECT_EQ(loader->m_CameraAniName, AssetLoad::kLandingRig);
  // A later request of another category clears the name, so the landing rig does not stay on for a
  // float.
  Request("Float", "float_01");
  EXPECT_EQ(loader->m_CameraAniName, "");
}

TEST_F(AssetLoadTest, PlayAnimationAsksForTheFishClipOfItsIndex) {
  // Links the fish id "1005" to the asset name "f225_11_04", from which the clip names are built.
  WriteDoc("en", "Fish.xml", R"(<L><F a="1005" b="f225_11_04" /></L>)");
  {
    LogCapture quiet;
    XmlDatabase::GetInstance()->LoadFishInfoXml();
  }
  SharedObject2::GetInstance()->curFishID = "1005";
  struct Case {
    int index;
    const char* clip;  // null: no request
  };
  // Index 0 adds "_fishswim" and 2 adds "_fishflap"; 1 asks for nothing, and 5 asks for the bare
  // asset name.
  for (const Case& c : {Case{0, "f225_11_04_fishswim"}, Case{1, nullptr}, Case{2, "f225_11_04_fishflap"},
                        Case{5, "f225_11_04"}}) {
    SCOPED_TRACE(c.index);
    LogCapture log;
    loader->PlayAnimation(c.index);
    Step();
    if (!c.clip) {
      EXPECT_TRUE(log.Lines().empty());
      continue;
    }
    EXPECT_EQ(log.Count("functionCtg: fishAni fileName: " + std::string(c.clip) + " mapIndex"), 1);
    // No fish is loaded and no clip file was written, so each request must end in this message.
    EXPECT_EQ(log.Count("LoadFishAni::Not Find Fish : " + std::string(c.clip)), 1);
  }

  GameObject* fish = GameObject::Create("f225_11_04");
  auto* animation = fish->AddComponent<engine::Animation>();
  auto flap = std::make_shared<engine::AnimationClip>();
  flap->name = "f225_11_04_fishflap";
  flap->length = 1;
  animation->AddClip(flap, flap->name);
  // Now the current fish carries the flap clip itself, so the same request finds it and plays it.
  SharedObject2::GetInstance()->m_CurLoadFishObject = fish;
  loader->PlayAnimation(2);
  EXPECT_FALSE(animation->IsPlaying("f225_11_04_fishflap"));  // one frame later
  Step();
  EXPECT_TRUE(animation->IsPlaying("f225_11_04_fishflap"));
}

TEST_F(AssetLoadTest, EachFrameFinishesThePlacementOfTheFishInTheDisplaySlots) {
  SharedObject2& s = *SharedObject2::GetInstance();
  auto make = [](const char* name) {
    GameObject* fish = GameObject::Create(name);
    // Unusual start values make each change visible, and also show which parts of the transform
    // were left alone.
    fish->transform.SetLocalPosition({3, 4, 5});
    fish->transform.SetLocalScale({7, 7, 7});
    fish->transform.SetLocalEulerAngles({10, 0, 0});
    return fish;
  };
  GameObject* book1 = make("book1");
  GameObject* book2 = make("book2");
  GameObject* game1 = make("game1");
  GameObject* game2 = make("game2");
  // Hidden first, so the checks below show that the placement itself activates the two book fish.
  book1->SetActive(false);
  book2->SetActive(false);
  s.IndexBookDetailLoadingFish1 = book1;
  s.IndexBookDetailLoadingFish2 = book2;
  s.InGameLoadingFish1 = game1;
  s.InGameLoadingFish2 = game2;
  s.IsIndexBookDetailLoadingFish1 = s.IsIndexBookDetailLoadingFish2 = true;
  s.IsInGameLoadingFish1 = s.IsInGameLoadingFish2 = true;
  Step();
  // Compares with a tolerance, because angles that pass through a quaternion do not come back
  // exact.
  auto near = [](engine::Vector3 a, engine::Vector3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
  };
  EXPECT_TRUE(book1->activeSelf());
  // Each slot has its own placement. The first book fish is turned to 270 about z at unit scale
  // and keeps its position, while the second is only shown. Both game fish move to the origin, the
  // first turned to 90 about z and the second with no rotation.
  EXPECT_TRUE(near(book1->transform.localRotation().EulerAngles(), {0, 0, 270}));
  EXPECT_TRUE(near(book1->transform.localScale(), {1, 1, 1}));
  EXPECT_TRUE(near(book1->transform.localPosition(), {3, 4, 5}));
  EXPECT_TRUE(book2->activeSelf());
  EXPECT_TRUE(near(book2->transform.localRotation().EulerAngles(), {10, 0, 0}));  // untouched
  EXPECT_TRUE(near(game1->transform.localRotation().EulerAngles(), {0, 0, 90}));
  EXPECT_TRUE(near(game1->transform.localPosition(), {0, 0, 0}));
  EXPECT_TRUE(near(game2->transform.localRotation().EulerAngles(), {0, 0, 0}));
  EXPECT_TRUE(near(game2->transform.localPosition(), {0, 0, 0}));
  // The flags are cleared once served, so later frames do not place the same fish again.
  EXPECT_FALSE(s.IsIndexBookDetailLoadingFish1 || s.IsIndexBookDetailLoadingFish2 || s.IsInGameLoadingFish1 ||
               s.IsInGameLoadingFish2);
}

TEST_F(AssetLoadTest, ASceneGroundIsAskedForWhenItsSceneStarts) {
  Stage("ground_main", "Gbait_point");
  auto* ground = GameObject::Create("MainGround")->AddComponent<LoadMainStageGround>();
  // Set before the first step, because the component reads it when it starts.
  ground->stagename = "ground_main";
  Step();
  // The first frame only records the name and asks for the stage; the object itself appears in the
  // next one.
  EXPECT_EQ(SharedObject2::GetInstance()->stageground, "ground_main");
  Step();
  ASSERT_NE(GameObject::Find("ground_main"), nullptr);
  EXPECT_EQ(GameObject::Find("ground_main")->FindChild("Gbait_point")->tag, "Gbait");
}

TEST_F(AssetLoadTest, DanceClipsLoopOnTheActor) {
  GameObject* actor = GameObject::Create("Dancer");
  auto* animation = actor->AddComponent<engine::Animation>();
  auto* dance = GameObject::Create("Dance")->AddComponent<PlayAssetBundleAnimation>();
  // The clip is listed as "once", so the Loop mode found below must have been set when it was
  // played.
  WriteAsset("3D/Animation/dance/dance01.prefab",
             "object \"dance01\"\n  component Animation\n    playAutomatically = false\n"
             "    clip = \"dance01\"\n    clips = [[\"dance01\", 2, \"once\"]]\n");
  Step();
  {
    LogCapture log;
    dance->PlayInResource("Dancer", "dance02");
    EXPECT_EQ(log.Count(LogLevel::Debug, " anifile is null dance02"), 1);
  }
  dance->PlayInResource("Dancer", "dance01");
  EXPECT_TRUE(animation->IsPlaying("dance01"));
  EXPECT_EQ(animation->GetState("dance01")->wrapMode, engine::WrapMode::Loop);

  // The folder does not exist, so Play has no file to open: it logs the path it built and the two
  // frames after it add no further line.
  SharedObject::GetInstance()->assetBundlePath = "/nonexistent-folder";
  LogCapture log;
  dance->Play("Dancer", "dance03");
  Step(2);
  ASSERT_EQ(log.Lines().size(), 1u);  // only the path
  EXPECT_EQ(log.Lines()[0].text, "/nonexistent-folder/Animation/dance/dance03.twk");
}

}  // namespace
