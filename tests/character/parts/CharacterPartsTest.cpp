#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assets/AssetLoad.h"
#include "character/animation/CharacterClips.h"
#include "character/parts/CharacterParts.h"
#include "character/parts/PartsFixture.h"
#include "character/parts/Set3DCharParts.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/Scenes.h"

namespace chartest {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

const std::string kHead = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Head";
const std::string kHand = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 R Hand";

// The client up to the character layer with the sample item tables, the real asset loader on
// "SceneManager" and the shipped base models and part files.
class PartsTest : public BuiltInContentTest {
 protected:
  void SetUp() override { BuiltInContentTest::SetUp(); }
  /// The base model of `gender` from its template, under its own name (or `name`).
  static GameObject* Model(const std::string& gender, std::string name = "") {
    const std::string base = gender == "F" ? "base_w" : "base_m";
    engine::Template t = engine::LoadTemplate("3D/Character/" + base);
    GameObject* model = t ? engine::Instantiate(t, nullptr, name.empty() ? base : name) : nullptr;
    if (model) CharacterClips::Register(*model->GetComponent<engine::Animation>(), gender == "F");
    return model;
  }
  /// Wears the items as an equipment answer leaves them and asks for a refresh.
  static void Wear(const std::string& rod, const std::string& hair, const std::string& upper,
                   const std::string& pants) {
    SharedObject2* so = SharedObject2::GetInstance();
    equipSelectInfo::mRodID = so->rod_ID = rod;
    cosSelectInfo::mHairName = so->hair_ID = hair;
    cosSelectInfo::mUpperName = so->upper_ID = upper;
    cosSelectInfo::mPantsName = so->pants_ID = pants;
    so->SetParts = true;
  }
  /// The part files the asset loader was asked for, in order.
  static std::vector<std::string> Requested(const LogCapture& log) {
    const std::string marker = "functionCtg: Character fileName: ";
    std::vector<std::string> files;
    for (const engine::LogLine& line : log.Lines()) {
      const std::size_t at = line.text.find(marker);
      if (at == std::string::npos) continue;
      const std::size_t from = at + marker.size();
      files.push_back(line.text.substr(from, line.text.find(" mapIndex:", from) - from));
    }
    return files;
  }
  /// The names of the model's direct children that carry a skinned mesh.
  static std::vector<std::string> Worn(GameObject* model) {
    std::vector<std::string> names;
    for (GameObject* c : model->children())
      if (c->GetComponent<engine::SkinnedMeshRenderer>()) names.push_back(c->name());
    return names;
  }
  static GameObject* Bone(GameObject* model, const std::string& part) {
    GameObject* worn = model->FindChild(part);
    auto* r = worn ? worn->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    return r && !r->bones.empty() ? r->bones[0].get() : nullptr;
  }
};

TEST_F(PartsTest, TheRefreshWaitsForTheModelThenPlaysIdleAndLoadsRodHairUpperPants) {
  struct Case {
    const char* gender;
    const char* rod;
    const char* hair;
    const char* upper;
    const char* pants;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {"M",
       "A1000_0_rod_1",
       "hair_001",
       "top_001",
       "pants_001",
       {"Rod_001", "H_001_M", "U_001_M", "P_001_M"}},
      {"F", "rod_003", "hair_101", "top_102", "pants_101", {"Rod_003", "H_101_F", "U_102_F", "P_101_F"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gender);
    TearDown();
    SetUp();
    SharedObject2* so = SharedObject2::GetInstance();
    so->CharacterGender = c.gender;
    Wear(c.rod, c.hair, c.upper, c.pants);
    LogCapture log;
    Step(3);  // a scene without the player's model
    EXPECT_TRUE(so->SetParts);
    EXPECT_TRUE(Requested(log).empty());

    GameObject* model = Model(c.gender);
    ASSERT_NE(model, nullptr);
    Step();
    EXPECT_FALSE(so->SetParts);
    EXPECT_EQ(Requested(log), c.files);
    EXPECT_EQ(Worn(model), c.files);
    // Each part draws with the model's own bones, found by name.
    EXPECT_EQ(Bone(model, c.files[0]), model->Child(kHand));
    EXPECT_EQ(Bone(model, c.files[1]), model->Child(kHead));
    const auto idle = XmlDatabase::GetInstance()->GetAnimationInfo(0);
    ASSERT_NE(idle, nullptr);
    const std::string clip = *idle->m_sAnimationName[std::string(c.gender) == "F" ? 1 : 0];
    EXPECT_TRUE(model->GetComponent<engine::Animation>()->IsPlaying(clip)) << clip;
    Step(3);
    EXPECT_EQ(Requested(log).size(), 4u);  // one refresh only
  }
}

TEST_F(PartsTest, AnEmptyIdKeepsTheSlotsPartAndOnlyTheOthersAreReplaced) {
  SharedObject2* so = SharedObject2::GetInstance();
  so->CharacterGender = "M";
  GameObject* model = Model("M");
  Wear("A1000_0_rod_1", "hair_001", "top_001", "pants_001");
  Step();
  Wear("A0999_0_rod_1", "", "", "pants_002");
  LogCapture log;
  Step();
  EXPECT_EQ(Requested(log), (std::vector<std::string>{"Rod_002", "P_002_M"}));
  EXPECT_EQ(Worn(model), (std::vector<std::string>{"H_001_M", "U_001_M", "Rod_002", "P_002_M"}));
}

// The hair changed, so the old hair goes; a model that cannot be loaded puts nothing in its place.
TEST_F(PartsTest, AMissingOrRefusedPartFileTakesTheOldPartOffAndPutsNothingOn) {
  SharedObject2* so = SharedObject2::GetInstance();
  so->CharacterGender = "M";
  GameObject* model = Model("M");
  Wear("A1000_0_rod_1", "hair_001", "", "");
  Step();
  struct Case {
    const char* model;  // the hair's model file as the costume table gives it
    const char* logged;
  };
  const Case cases[] = {
      {"H_404_M", "no model named"},
      {"", "no model named"},  // an id the table lacks
      {"../../../etc/H_001_M", "refused part file \"../../../etc/H_001_M\""},
      {"/tmp/H_001_M", "refused part file \"/tmp/H_001_M\""},
      {"Male/01_hat/..\\..\\H_001_M", "refused part file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    TotalInfo row;
    row.ItemId = std::string("hair_x");
    row.m3DRandering = std::string(c.model);
    Wear("", "hair_001", "", "");
    Step();
    ASSERT_EQ(Worn(model), (std::vector<std::string>{"Rod_001", "H_001_M"}));
    so->costumeListEx.insert(so->costumeListEx.begin(), row);
    Wear("", "hair_x", "", "");
    LogCapture log;
    Step(2);
    EXPECT_EQ(log.Count(c.logged), 1);
    EXPECT_EQ(Worn(model), std::vector<std::string>{"Rod_001"});
    so->costumeListEx.erase(so->costumeListEx.begin());
  }
}

TEST_F(PartsTest, AGenderWithoutAModelStaysPendingAndIsLoggedOnce) {
  SharedObject2* so = SharedObject2::GetInstance();
  Model("M");
  Model("F");
  Wear("A1000_0_rod_1", "", "", "");
  LogCapture log;
  // An unknown gender is bad data; none yet is the wait for the basic info, which may come second.
  const struct {
    const char* gender;
    LogLevel level;
  } cases[] = {{"X", LogLevel::Warning}, {"", LogLevel::Debug}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gender);
    so->CharacterGender = c.gender;
    Step(5);
    EXPECT_TRUE(so->SetParts);
    EXPECT_EQ(log.Count(c.level, "gender \"" + std::string(c.gender) + "\" has no model"), 1);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning, "gender \"\" has no model"), 0);
  so->CharacterGender = "M";
  Step();
  EXPECT_FALSE(so->SetParts);
  EXPECT_EQ(Requested(log), std::vector<std::string>{"Rod_001"});
  // A later request under a bad gender is reported again, once.
  so->CharacterGender = "X";
  so->SetParts = true;
  Step(3);
  EXPECT_EQ(log.Count(LogLevel::Warning, "gender \"X\" has no model"), 2);
}

TEST_F(PartsTest, AnotherPlayersModelIsDressedRodHairPantsTop) {
  GameObject* other = Model("F", "friend_model");
  Set3DCharParts::m_PartsData = {"F", "A0999_0_rod_1", "hair_101", "top_101", "pants_101"};
  LogCapture log;
  Set3DCharParts::Create3DCharParts(other);
  const std::vector<std::string> order{"Rod_002", "H_101_F", "P_101_F", "U_101_F"};
  EXPECT_EQ(Requested(log), order);
  EXPECT_EQ(Worn(other), order);
  EXPECT_EQ(Bone(other, "H_101_F"), other->Child(kHead));
  EXPECT_FALSE(other->GetComponent<engine::Animation>()->isPlaying());

  // Only the sex: the model keeps its base look.
  GameObject* bare = Model("M", "bare_model");
  Set3DCharParts::m_PartsData = {"M", "", "", "", ""};
  log.Clear();
  Set3DCharParts::Create3DCharParts(bare);
  EXPECT_TRUE(Requested(log).empty());
  EXPECT_TRUE(Worn(bare).empty());

  Set3DCharParts::Create3DCharParts(nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "acotr null"), 1);
  EXPECT_TRUE(Requested(log).empty());
}

}  // namespace
}  // namespace chartest
