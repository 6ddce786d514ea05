/*
 * Pins down the start values of GameDataObject and SharedObject and the lookups over
 * SharedObject's five lists of character parts. Those lookups search by item code or by model
 * name, and signal a miss by an empty text, a null pointer or -1. The fixture fills the lists with
 * a few parts, among them one code present in two lists, so that the search order shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject.h"
#include "platform/Log.h"
#include "support/EngineTest.h"

namespace {

// Builds its own object instead of using GetInstance, so values changed elsewhere in the process
// cannot disturb the checks.
TEST(PlayerData, FreshGameDataHasNoMapNoFishAndTwoCharacterSlots) {
  auto data = std::make_unique<GameDataObject>();
  EXPECT_EQ(data->m_iFightFish, -1);
  EXPECT_EQ(data->m_iMapID, -1);
  EXPECT_EQ(data->m_iSelectedStage, 1);
  EXPECT_EQ(data->m_sLastPlayID, "");
  EXPECT_EQ(data->m_stCreateCharacterInfo.size(), 2u);
  // The slot exists but its ID is absent, which differs from m_sLastPlayID above, present as empty
  // text.
  EXPECT_FALSE(data->m_stCreateCharacterInfo[0].m_sCharacterID.has_value());
  EXPECT_FALSE(data->m_MyStage);
  EXPECT_EQ(data->m_fBreakLine, 0.0f);
  EXPECT_EQ(GameDataObject::GetInstance(), GameDataObject::GetInstance());
}

// The defaults suit a hair part. A caller that leaves them out gets them as well, so "f1" in the
// face list carries part "hair", a value no test here reads.
ItemInfo Part(const char* code, const char* prefab, const char* sex = "1", const char* part = "hair") {
  ItemInfo info;
  info.code = code;
  info.prefabname = prefab;
  info.sex = sex;
  info.part = part;
  return info;
}

class LegacyRecord : public testenv::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A new record for each test, because PartsSettingReset and the tests themselves change its
    // fields.
    so = std::make_unique<SharedObject>();
    so->hairpartslist = {Part("h1", "fe_hair_001", "2")};
    so->facepartslist = {Part("f1", "face_001")};
    so->toppartslist = {Part("t1", "ma_top_001", "1", "top"), Part("dup", "fe_top_002", "2", "top")};
    so->pantspartslist = {Part("dup", "fe_pants_001", "2", "pants")};
    so->shoespartslist = {Part("s1", "ma_shoes_001", "1", "shoes")};
  }
  std::unique_ptr<SharedObject> so;
};

// Uses a separate object because the fixture's own record already has filled part lists.
TEST_F(LegacyRecord, StartValues) {
  SharedObject fresh;
  EXPECT_EQ(fresh.FriendListFlag, "w");  // lower case, unlike the tab codes the screens set
  EXPECT_EQ(fresh.basehair_f, "fe_hair_004");
  EXPECT_EQ(fresh.baseshoes_m, "ma_shoes_001");
  EXPECT_EQ(fresh.GetUpdateVersion(), 10042);
  EXPECT_EQ(fresh.nextSpeechNumber, 2);
  EXPECT_EQ(fresh.characterSex, "F");
  EXPECT_EQ(fresh.curCount, "0");
}

// The result is the position of the list, not of the item: "h1" in the hair list gives 0 and "s1"
// in the shoes list gives 4. An unknown code gives -1 and a log line.
TEST_F(LegacyRecord, PartsByCodeTakeTheEarliestList) {
  engine::LogCapture log;
  EXPECT_EQ(so->FindPartsByCode("h1"), 0);
  EXPECT_EQ(so->FindPartsByCode("dup"), 2);  // in both top and pants: top wins
  EXPECT_EQ(so->FindPartsByCode("s1"), 4);
  EXPECT_EQ(so->FindPartsByCode("zz"), -1);
  EXPECT_EQ(log.Count(" Invalid Parts zz"), 1);
}

TEST_F(LegacyRecord, FindByCodeGivesTheModelOrEmptyWithALogLine) {
  engine::LogCapture log;
  EXPECT_EQ(so->FindHair("h1"), "fe_hair_001");
  EXPECT_EQ(so->FindTop("dup"), "fe_top_002");
  // "t1" exists, but in the top list. FindHair looks at the hair list alone, so this counts as a
  // miss.
  EXPECT_EQ(so->FindHair("t1"), "");
  EXPECT_EQ(log.Count("not find item  hair : t1"), 1);
  EXPECT_EQ(so->FindHairInfo("t1"), nullptr);
  // The same capture is still running, so the count rises to 2: the text and the Info lookup each
  // log the same line on a miss.
  EXPECT_EQ(log.Count("not find item  hair : t1"), 2);
  EXPECT_EQ(so->FindShoes("x"), "");
  EXPECT_EQ(log.Count("not find item  Shoes : x"), 1);

  // Finds the pants although a top has the same code, because the search stays within the pants
  // list, unlike FindPartsByCode above.
  ItemInfo* info = so->FindPantsInfo("dup");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->prefabname, "fe_pants_001");
}

// These two lookups take the model name instead of the code and are not told the list; the hits
// here lie in the hair and the pants lists.
TEST_F(LegacyRecord, ByModelNameSexAndPart) {
  EXPECT_EQ(so->GetSexByPrefabName("fe_hair_001"), "2");
  EXPECT_EQ(so->GetPartByPrefabName("fe_pants_001"), "pants");
  EXPECT_EQ(so->GetSexByPrefabName("no_such_model"), "");
  EXPECT_EQ(so->GetPartByPrefabName("no_such_model"), "");
}

TEST_F(LegacyRecord, PartsSettingResetForgetsWhatIsOnShow) {
  engine::GameObject* hair = engine::GameObject::Create("hair");
  so->curhairidx = 3;
  so->firstshoesChange = true;
  so->EquiphairObj = hair;
  so->PartsSettingReset();
  EXPECT_EQ(so->curhairidx, 0);
  EXPECT_FALSE(so->firstshoesChange);
  // The reference is dropped without destroying the object, so whoever created it still has to
  // remove it from the scene.
  EXPECT_FALSE(so->EquiphairObj);
  EXPECT_NE(engine::GameObject::Find("hair"), nullptr);  // the object itself stays
}

}  // namespace
