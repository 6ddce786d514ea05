#pragma once
// The shipped fishing scene with a landed catch (the catch result's fixture), the release
// scene's controller on "Ingame/Release", a worn costume and its table, and a fake of the item
// upgrades that records the release requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../results/ResultFixture.h"
#include "character/worn/cosSelectInfo.h"
#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/GrowCostumeData.h"
#include "data/fish/FishSizeTable.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/release/ClickFishReleaseBtn.h"
#include "support/fakes/FakeUpgrade.h"

namespace releasetest {

using engine::GameObject;

inline const std::string kRelease = "Ingame/Release/";
inline const std::string kAnchor = kRelease + "UI Root (2D)/Camera/Anchor/";
inline const std::string kGrow = kAnchor + "Panel_grow/";

/// The part panels by the answer's part code.
inline std::string PanelOf(const std::string& part) {
  if (part == "5") return kGrow + "Panel_hair";
  if (part == "6") return kGrow + "Panel_upper";
  if (part == "7") return kGrow + "Panel_pants";
  return kGrow + "Panel_acc";
}

/// A growth entry: part, levels before / after / top, experience before and after, and the
/// full bars after and before.
inline GrowCostumeData Entry(const char* part, const char* prev, const char* curr, const char* max,
                             const char* prevExp = "0", const char* currExp = "0",
                             const char* currMaxExp = "100", const char* prevMaxExp = "100") {
  GrowCostumeData e;
  e.m_Parts = part;
  e.m_IssueSeq = "7001";
  e.m_ItemID = "cos_b";
  e.m_ItemName = "Cap";
  e.m_PrevGrowth = prev;
  e.m_CurrGrowth = curr;
  e.m_NextGrowth = curr;
  e.m_MaxGrowth = max;
  e.m_PrevExp = prevExp;
  e.m_CurrExp = currExp;
  e.m_CurrMaxExp = currMaxExp;
  e.m_PrevMaxExp = prevMaxExp;
  return e;
}

/// The catch on show as the release scene draws it: a three-star bass of 45.37 with its record.
inline void PutReleasedCatch() {
  SharedObject2& so = *SharedObject2::GetInstance();
  auto record = std::make_shared<cFishInfo>();
  record->m_iIndex = resulttest::kFishIndex;
  record->m_sKName = "Bass";
  record->m_iRarity = 3;
  record->m_sFileName = "bass";
  XmlDatabase::GetInstance()->m_XmlFishInfoList[resulttest::kFishIndex] = record;
  so.m_FishInfo = record;
  so.curFishHeight = 45.37f;
  so.curFishSeq = "9001";
  so.currentAuto = false;
}

class ReleaseTest : public resulttest::ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    if (HasFatalFailure()) return;
    upgrade = &testenv::InstallFake<testenv::FakeUpgrade>();
    progress = dynamic_cast<testenv::FakeProgress*>(&Subsystems::Get<ITutorial>());
    ASSERT_NE(progress, nullptr);
    release = ClickFishReleaseBtn::InScene();
    ASSERT_NE(release, nullptr);
    PutReleasedCatch();
    cosSelectInfo::m_HairGrade = "3";
    cosSelectInfo::m_UpperGrade = "0";
    cosSelectInfo::m_PantsGrade = "2";
    cosSelectInfo::m_AccessoryGrade = "";
    so().costumeList.assign(2, CostumeInfo{});
    so().costumeList[0].ItemIcon = "icon_first";
    so().costumeList[1].ItemIcon = "icon_cap";
    so().HashTableCos = {{"cos_b", "1"}};
  }
  void TearDown() override {
    cosSelectInfo::Reset();
    ResultTest::TearDown();
  }

  /// Opens the release scene the way the release answer does.
  void ShowRelease(const std::vector<GrowCostumeData>& growth) {
    Subsystems::Get<IAfterFight>().SetReleaseFishScene(growth);
  }

  static bool Shown(const std::string& path) { return testenv::ShownSelf(path); }
  static std::string Sprite(const std::string& path) { return SpriteOf(At(path)); }
  static float Bar(const std::string& part) {
    GameObject* bar = At(PanelOf(part) + "/Progress");
    auto* slider = bar ? bar->GetComponent<engine::UIProgressBar>() : nullptr;
    return slider ? slider->value() : -1.0f;
  }
  static std::string Percent(const std::string& part) { return Text(PanelOf(part) + "/Label_num"); }

  /// Steps frames of 0.25 s until the bars' wait of 0.7 s is over.
  void WaitForBars() {
    Frames(3, 0.25f);
    ASSERT_TRUE(release->m_StartExpAni);
  }

  testenv::FakeUpgrade* upgrade = nullptr;
  testenv::FakeProgress* progress = nullptr;
  ClickFishReleaseBtn* release = nullptr;
};

}  // namespace releasetest
