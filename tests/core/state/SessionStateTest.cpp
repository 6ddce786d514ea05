/*
 * Guards the start values of SharedObject2, its tutorial reset, its delayed grid reset and its
 * animation name lookup. Long lists of fields are held as tables of names and member pointers,
 * which the tests apply to a fresh object from the fixture. Texts of type OptString can be absent,
 * a state kept apart from empty text throughout. The grid reset takes two calls: ResetGrid notes
 * the grid, and a later CheckGrid carries the request out and forgets it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/records/eScene.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"

using engine::OptString;

namespace {

using Text = std::string SharedObject2::*;
using MaybeText = OptString SharedObject2::*;
using Flag = bool SharedObject2::*;

// Takes the printed name and the member pointer from the same word, so a failure message cannot
// name a different field. It suits non-static members, since a static one would give an ordinary
// pointer.
#define FIELD(name) \
  { #name, &SharedObject2::name }

// Generic over the pointer type so that FIELD rows can serve optional texts, plain texts and flags
// alike.
template <class M>
struct Named {
  const char* name;
  M member;
};

// The forty texts that start with no text at all, not the empty text.
const std::vector<Named<MaybeText>> kAbsentAtStart = {
    FIELD(TargetID),
    FIELD(TargetLv),
    FIELD(TargetTime),
    FIELD(curFishID),
    FIELD(curFishSeq),
    FIELD(strHeight),
    FIELD(curFishSellCost),
    FIELD(curFishRetryCost),
    FIELD(curFishType),
    FIELD(GoldPerHour),
    FIELD(time_limit),
    FIELD(m_CurFishLife),
    FIELD(curAddExp),
    FIELD(curQuestExp),
    FIELD(topUserID),
    FIELD(topUserFishHeight),
    FIELD(topUserGrade),
    FIELD(g_UserRankPoint),
    FIELD(SelectMyItemSeq),
    FIELD(SelectMyItemCtg),
    FIELD(SelectMyItemIcon),
    FIELD(SelectMyItemEnchantLv),
    FIELD(m_SelectMyItemName),
    FIELD(m_SelectMyITemID),
    FIELD(g_SlecetMyItemGrade),
    FIELD(m_EquipMyItemRodGreade),
    FIELD(m_EquipMyItemLineGreade),
    FIELD(m_EquipMyItemFloatGreade),
    FIELD(m_EquipMyItemBaitGreade),
    FIELD(m_EquipMyItemGBaitGreade),
    FIELD(m_EquipMyItemUpperGreade),
    FIELD(m_EquipMyItemPantsGreade),
    FIELD(m_EquipMyItemHairGreade),
    FIELD(m_EquipMyItemAccessoryGreade),
    FIELD(prod_id),
    FIELD(g_Currency),
    FIELD(prevQuestList),
    FIELD(FishingDoneSuccess),
    FIELD(LastAccess),
    FIELD(m_TargetLev),
};

// Adds the expected start value to the name and pointer, as these texts do not share one. The rows
// spell out the name by hand, so it has to be kept equal to the member beside it.
struct TextStart {
  const char* name;
  Text member;
  const char* value;
};

// Texts that start non-empty, and look-alikes next to them that start empty.
const std::vector<TextStart> kTextStarts = {
    {"g_PCAccount", &SharedObject2::g_PCAccount, ""},
    {"m_FreeViewItemPartsNum", &SharedObject2::m_FreeViewItemPartsNum, "-1"},
    {"m_TutorialFish", &SharedObject2::m_TutorialFish, "f109_08_06"},
    {"g_TutorialNum", &SharedObject2::g_TutorialNum, "0"},
    {"g_CurTutorialIndex", &SharedObject2::g_CurTutorialIndex, ""},
    {"g_BeforChumID", &SharedObject2::g_BeforChumID, "NoChum"},
    {"g_CurrChumID", &SharedObject2::g_CurrChumID, ""},
    {"m_SellCost", &SharedObject2::m_SellCost, "0"},
    {"g_SumSellCost", &SharedObject2::g_SumSellCost, ""},
    {"ItemSlotCtg", &SharedObject2::ItemSlotCtg, "-1"},
    {"prevEquipItemCtg", &SharedObject2::prevEquipItemCtg, "-1"},
    {"prevEquipItemGrade", &SharedObject2::prevEquipItemGrade, "-1"},
    {"prevEquipItemName", &SharedObject2::prevEquipItemName, "-1"},
    {"SelectItemCtg", &SharedObject2::SelectItemCtg, "-1"},
    {"SelectItemID", &SharedObject2::SelectItemID, "-1"},
    {"SelectItemSeq", &SharedObject2::SelectItemSeq, "-1"},
    {"SelectItemIcon", &SharedObject2::SelectItemIcon, ""},
    {"currentItemID", &SharedObject2::currentItemID, ""},
    {"m_LuckCnt", &SharedObject2::m_LuckCnt, "-1"},
    {"g_InviteCount", &SharedObject2::g_InviteCount, "0"},
    {"SelectedQuestID", &SharedObject2::SelectedQuestID, "-1"},
    {"SelectedQuestSeq", &SharedObject2::SelectedQuestSeq, "-1"},
    {"m_NewQuest", &SharedObject2::m_NewQuest, "N"},
    {"m_MainQuest", &SharedObject2::m_MainQuest, "N"},
    {"g_CurFishName", &SharedObject2::g_CurFishName, ""},
    {"NextScene", &SharedObject2::NextScene, ""},
};

// Flags that start set; a port that zeroes every bool breaks each of these.
const std::vector<Named<Flag>> kFlagsSetAtStart = {
    FIELD(m_ShowIndicator),
    FIELD(g_RecordPacketTime),
    FIELD(ResetUIFlag),
    FIELD(m_EffectSoundMute),
    FIELD(m_BgmSoundMute),
    FIELD(m_VibFlage),
    FIELD(m_FishStateChange),
    FIELD(g_OptionFirst),
    FIELD(g_OptingSecond),
    FIELD(m_IsTutorial),
    FIELD(m_StopIngame),
    FIELD(m_TutorialHp),
    FIELD(m_TutorialReel),
    FIELD(g_TutorialRetry),
    FIELD(g_SuperRaidGuideCasting1),
    FIELD(m_CastingFlage),
    FIELD(m_StartFlyFloatFlage),
    FIELD(m_StartDropFloatFlage),
    FIELD(g_DoubleCasting),
    FIELD(g_ChumOnFlage),
    FIELD(bCatchfailWait),
    FIELD(m_ItemExpandBtn),
    FIELD(m_NeedLevPupup),
    FIELD(m_ItemGread),
    FIELD(m_ItemEnchant),
    FIELD(g_PackageShopFirstAccect),
    FIELD(ClearFishList),
    FIELD(FriendAquaBaseInfoSetFlag),
    FIELD(g_LodingKakaoList),
};

// Works on an object of its own and not on GetInstance, so each test begins with the values set by
// the constructor.
class SessionState : public testenv::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    so = std::make_unique<SharedObject2>();
  }
  std::unique_ptr<SharedObject2> so;
};

TEST_F(SessionState, AbsentTextsStartWithNoTextOthersWithTheirDefault) {
  // The raw pointer is fetched first because unique_ptr offers no ->* operator. The check is
  // has_value, since a present but empty text would be a failure here.
  for (const auto& f : kAbsentAtStart) EXPECT_FALSE((so.get()->*f.member).has_value()) << f.name;
  for (const auto& f : kTextStarts) EXPECT_EQ(so.get()->*f.member, f.value) << f.name;
}

TEST_F(SessionState, NonZeroStartValues) {
  for (const auto& f : kFlagsSetAtStart) EXPECT_TRUE(so.get()->*f.member) << f.name;
  EXPECT_FALSE(so->m_IsSendPacket);  // a neighbour that starts clear
  // Read through load(), unlike the plain flags around it, so it cannot join the Flag table.
  EXPECT_TRUE(so->ShowNetworkPacket.load());
  EXPECT_EQ(so->loadingidx, 1);
  EXPECT_EQ(so->m_HeightValue, 480);
  EXPECT_EQ(so->m_LevShopIndex, -1);
  EXPECT_EQ(so->selectfriendfishseq, -1);
  EXPECT_EQ(so->ResourceScheme(), ResourceManagementScheme::RESOURCES);
  EXPECT_EQ(so->SendScene, eScene::SCENE_DEFAULT);
  // These three belong to the class, not to the object, so a new SharedObject2 does not restore
  // them. A test that changes one must put it back, or this check depends on the order of tests.
  EXPECT_EQ(SharedObject2::sendcount, 1);
  EXPECT_EQ(SharedObject2::recvcheck, 1);
  EXPECT_EQ(SharedObject2::curAquarium, "");
}

TEST_F(SessionState, ContainersStartEmptyAndReferencesAbsent) {
  EXPECT_TRUE(so->m_SendPacketList.empty());
  EXPECT_TRUE(so->BackBtnUsePopupStack.empty());
  EXPECT_TRUE(so->JustEquipQue.empty());
  EXPECT_TRUE(so->compQuestQue.empty());
  EXPECT_TRUE(so->HashTableEquip.empty());
  EXPECT_TRUE(so->AnimationList.empty());
  EXPECT_FALSE(so->SelectGrid);
  EXPECT_FALSE(so->m_FishInfo);
  EXPECT_FALSE(so->g_CheckFishingState);
}

// Code that stores or sends a scene as a number depends on these values. An enumerator without an
// explicit number is one more than its predecessor, so inserting one in the middle can shift those
// after it.
TEST_F(SessionState, SceneNumbersAreFixed) {
  const std::vector<std::pair<eScene, int>> numbers = {
      {eScene::SCENE_DEFAULT, 0},
      {eScene::SCENE_MAIN_INFO, 1},
      {eScene::SCENE_IN_GAME, 3},
      {eScene::SCENE_CUPON_FAILE, 13},
      {eScene::SCENE_CASTING_OK, 15},
      {eScene::SCENE_CASTING_START, 16},
      {eScene::SCENE_REPAIR_OK, 17},
      {eScene::SCENE_STAGE_INFO, 21},
      {eScene::SCENE_MYROOM_SKILL_ENCHANT, 29},
      {eScene::SCENE_GLOBAL_SHOP, 31},
      {eScene::SCENE_CHAR_CREATE, 32},
      {eScene::SCENE_FRIEND_SCENE, 33},
  };
  for (auto [scene, number] : numbers) EXPECT_EQ(static_cast<int>(scene), number);
}

TEST_F(SessionState, OneInstanceForTheProcess) {
  SharedObject2* first = SharedObject2::GetInstance();
  EXPECT_EQ(SharedObject2::GetInstance(), first);
  // Holds while no test in the process changes this field on the shared instance; the other tests
  // here use their own object.
  EXPECT_EQ(first->m_HeightValue, 480);
}

// The address is put together when the object is built. The fixture's object was made before the
// key was set and has an empty one, while a new object gets "kakao", the key and "://exec".
TEST_F(SessionState, RedirectAddressComesFromTheSetting) {
  EXPECT_EQ(so->g_ClientRedirectURL, "");
  engine::Settings::Set("kakao.app_key", "12345678901234567");
  EXPECT_EQ(SharedObject2().g_ClientRedirectURL, "kakao12345678901234567://exec");
}

// Every field that InitAllFlags puts back, moved off its start value first.
TEST_F(SessionState, InitAllFlagsResetsTheTutorialOnly) {
  const std::vector<Named<Flag>> resetToFalse = {
      FIELD(g_Tutorial67),
      FIELD(TutorialReelBlock),
      FIELD(m_TutorialAquaBtn),
      FIELD(m_TutorialSkillAct),
      FIELD(g_SimiTutorial),
      FIELD(g_TutorialFloat),
      FIELD(g_MyRoomTutorial),
      FIELD(g_MyRoomEnchantTutorial),
      FIELD(g_MyRoomTutorialEnchant5),
      FIELD(g_MyRoomSkillEnchantTutorial),
      FIELD(g_MyRoomSkillTutorialYN),
      FIELD(g_CheckTutorial_5),
      FIELD(g_TutorialQuestShow),
      FIELD(g_TutorialCompPupUp),
      FIELD(g_ItemTutorial),
      FIELD(g_Tutorial8),
      FIELD(g_TutorialReRe),
      FIELD(g_TutorialNoReward),
      FIELD(g_LastTutorialQuestPupUpBtn),
      FIELD(g_TutorialNoBaitFlage),
      FIELD(isCheckedTuto8Bait),
  };
  // For these four the reset value is true, so a reset that simply cleared every flag would fail
  // here.
  const std::vector<Named<Flag>> resetToTrue = {FIELD(m_IsTutorial), FIELD(m_TutorialHp),
                                                FIELD(m_TutorialReel), FIELD(g_TutorialRetry)};
  // Besides the tutorial texts, currentIapId is emptied as well.
  const std::vector<Named<Text>> resetToEmpty = {FIELD(m_TutorialIndex), FIELD(g_TutorialType),
                                                 FIELD(g_CurTutorialIndex), FIELD(g_TutorialNibbleIndex),
                                                 FIELD(currentIapId)};
  // Tutorial fields that look alike but keep their value.
  const std::vector<Named<Flag>> keptFlags = {FIELD(g_MyRoomEnchantYN), FIELD(g_MyRoomSkillEnchantDone),
                                              FIELD(g_TuturialStopFlage), FIELD(g_AutoGuide),
                                              FIELD(autobaittutorialEquip)};

  // Every field is moved to the opposite of its expected result first; otherwise a field that
  // InitAllFlags forgot would still pass.
  for (const auto& f : resetToFalse) so.get()->*f.member = true;
  for (const auto& f : resetToTrue) so.get()->*f.member = false;
  for (const auto& f : resetToEmpty) so.get()->*f.member = "7";
  // These two go back to their own defaults, "f109_08_06" and "0", and not to empty text, which is
  // why they are not in the table above.
  so->m_TutorialFish = "f001";
  so->g_TutorialNum = "3";
  for (const auto& f : keptFlags) so.get()->*f.member = true;
  so->m_StopIngame = false;  // starts true; must stay false
  // The chum ID and the luck count stand for session values outside the tutorial, which have to
  // survive the reset.
  so->g_CurrChumID = "C1";
  so->m_LuckCnt = "4";

  engine::LogCapture log;
  so->InitAllFlags();

  EXPECT_EQ(log.Count("TRX *** SharedObject2.InitAllFlags() ***"), 1);
  for (const auto& f : resetToFalse) EXPECT_FALSE(so.get()->*f.member) << f.name;
  for (const auto& f : resetToTrue) EXPECT_TRUE(so.get()->*f.member) << f.name;
  for (const auto& f : resetToEmpty) EXPECT_EQ(so.get()->*f.member, "") << f.name;
  EXPECT_EQ(so->m_TutorialFish, "f109_08_06");
  EXPECT_EQ(so->g_TutorialNum, "0");
  // Shows that InitAllFlags is no full return to the start state: this flag starts true, and the
  // reset leaves it as it was.
  EXPECT_FALSE(so->m_StopIngame);
  for (const auto& f : keptFlags) EXPECT_TRUE(so.get()->*f.member) << f.name;
  EXPECT_EQ(so->g_CurrChumID, "C1");
  EXPECT_EQ(so->m_LuckCnt, "4");
}

// Stands in for the toolkit's scroll view: counts its resets.
struct FakeScrollView : engine::Component {
  int resets = 0;
  FakeScrollView() {
    // The count rises only when a "ResetPosition" message arrives, so it measures what CheckGrid
    // sends. The handler keeps a pointer to this component and must not be called after it is
    // gone.
    RegisterMessage("ResetPosition", [this](const engine::Value&) { ++resets; });
  }
};

// There is room for one pending grid, not a queue: asking for A, then null, then B leaves B, and
// A's view is never reset in that round.
TEST_F(SessionState, GridResetRunsOnceForTheLastGridAsked) {
  auto* viewA = engine::GameObject::Create("ScrollA")->AddComponent<FakeScrollView>();
  auto* viewB = engine::GameObject::Create("ScrollB")->AddComponent<FakeScrollView>();
  // The grids are children of the scroll views, because CheckGrid looks for the view above the
  // grid. Both have the same name, so the right view can only be found through the object itself.
  engine::GameObject* gridA = engine::GameObject::Create("Grid", viewA->gameObject());
  engine::GameObject* gridB = engine::GameObject::Create("Grid", viewB->gameObject());

  so->CheckGrid();  // nothing pending
  so->ResetGrid(gridA);
  so->ResetGrid(nullptr);  // ignored; A stays asked for
  so->ResetGrid(gridB);    // the later grid wins
  so->CheckGrid();
  // The second call must do nothing, as the first one has already used up the request; otherwise
  // viewB would count 2.
  so->CheckGrid();
  EXPECT_EQ(viewA->resets, 0);
  EXPECT_EQ(viewB->resets, 1);

  // viewA is still at 0 here, so the 1 expected below comes from this round, and null has not
  // cancelled the request.
  so->ResetGrid(gridA);
  so->ResetGrid(nullptr);
  so->CheckGrid();
  EXPECT_EQ(viewA->resets, 1);
}

// Two failures with different weight: a grid destroyed in the meantime is normal and gives a debug
// line, while a living grid without a scroll view above it gives a warning.
TEST_F(SessionState, GridResetOfAGoneGridIsDroppedAndOneWithoutAScrollViewWarns) {
  engine::GameObject* view = engine::GameObject::Create("Scroll");
  engine::GameObject* grid = engine::GameObject::Create("Grid", view);
  so->ResetGrid(grid);
  // Destroys the grid too, since it is a child of the view, so the pending request now refers to
  // an object that no longer exists.
  engine::DestroyImmediate(view);  // the scene was left before the next frame
  engine::LogCapture log;
  so->CheckGrid();
  EXPECT_FALSE(so->GridReset);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Debug, "CheckGrid: the grid to reset is gone"), 1);

  so->ResetGrid(engine::GameObject::Create("Orphan"));  // a scene fault: no scroll view above it
  so->CheckGrid();
  // The request is dropped even though it could not be carried out, so the warning does not repeat
  // on later checks.
  EXPECT_FALSE(so->GridReset);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(SessionState, AnimationFileCheckSkipsMissingRowsAndFindsTheFirstMatch) {
  engine::LogCapture log;
  // With an empty list the answer is empty text, and the name asked for is logged.
  EXPECT_EQ(so->GetAnimationFileCheck("ani_cast"), "");
  EXPECT_EQ(log.Count(" GetAnimationFileCheck ani_cast"), 1);

  auto row = [](OptString name) { return std::make_shared<AniInfo>(AniInfo{std::move(name)}); };
  // A null row, then a row without a name, then two named ones: the search has to get past the
  // first three to reach "ani_cast".
  so->AnimationList = {nullptr, row(std::nullopt), row("ani_idle"), row("ani_cast")};
  EXPECT_EQ(so->GetAnimationFileCheck("ani_cast"), "ani_cast");
  // One line, from the null row; the row that exists but has no name is passed over without this
  // message.
  EXPECT_EQ(log.Count("info == null"), 1);
  EXPECT_EQ(so->GetAnimationFileCheck("ani_reel"), "");
  EXPECT_EQ(so->GetAnimationFileCheck(""), "");  // an unset name is not the empty name
}

}  // namespace
