/*
 * Checks how a character's clips are chosen, faded and followed by other clips, and what the clip
 * events do to the casting panel and the guide. Most tests stand a character on its model, ask for
 * an animation by index, step the clock and read back the current index, the playing clip or the
 * scene objects. Timing tests look shortly before and shortly after the moment they expect, mostly
 * worked out from the clip's own length. Conditions other than the index are set through
 * SharedObject2 flags and hooks on the fake session.
 */
#include <gtest/gtest.h>

#include "character/FishingSceneFixture.h"
#include "character/animation/AniEvent.h"
#include "character/animation/CharacterClips.h"
#include "character/animation/CharacterIdle.h"
#include "character/animation/CharacterIdle2.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "support/fakes/FakeProgress.h"

namespace chartest {
namespace {

using CharacterModel = FishingSceneTest;

TEST_F(CharacterModel, StandsOnTheModelOfItsGenderAtTheMarker) {
  struct Case {
    const char* gender;
    const char* model;
    bool male;
  };
  for (const Case c : {Case{"M", "base_m", true}, Case{"F", "base_w", false}}) {
    SCOPED_TRACE(c.gender);
    // The framework has already run SetUp once, so each row first closes that scene and opens a
    // new one. The last SetUp is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    // Two characters are created on purpose. The first stays the one GetInstance returns, while
    // m_MyCharacter ends up as the second, which is the one that was initialised.
    auto first = cCharacter::Create();
    auto character = StandCharacter(c.gender);
    ASSERT_NE(character->GetCharacterObject(), nullptr);
    EXPECT_EQ(character->GetCharacterObject()->name(), c.model);
    EXPECT_EQ(character->GetGender(), c.male);
    EXPECT_EQ(character->GetPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(cCharacter::GetInstance(), first);
    EXPECT_EQ(GameDataObject::GetInstance()->m_MyCharacter, character);
    // No animation has been asked for yet, and -1 stands for that.
    EXPECT_EQ(character->GetCurAninameIndex(), -1);
    EXPECT_EQ(character->GetHp(), 0);
    EXPECT_EQ(character->GetControl(), 0);
  }
}

TEST_F(CharacterModel, AnUnknownGenderFindsNoModelAndAnimationRequestsAreSkipped) {
  auto character = StandCharacter("X");
  // An unknown gender reads as male here although no model is found for it, so GetGender alone
  // does not tell whether there is a model.
  EXPECT_TRUE(character->GetGender());
  EXPECT_EQ(character->GetCharacterObject(), nullptr);
  character->PlayAnimation(0);
  EXPECT_EQ(character->GetCurAninameIndex(), -1);
}

TEST_F(CharacterModel, TheFloatComesFromTheFishingSession) {
  auto character = StandCharacter("M");
  // Starts at -1 so that a hook that was never called cannot pass for a request of item 3.
  int asked = -1;
  // The hook hands back an empty pointer, so CreateFloatItem also has to get by without a float.
  session->createFloat = [&](int i) {
    asked = i;
    return std::shared_ptr<cFloat>();
  };
  character->CreateFloatItem(3);
  EXPECT_EQ(asked, 3);
}

TEST_F(CharacterModel, CrossFadesByIndex) {
  struct Case {
    int index;
    // Seconds of cross-fade; 0 marks a clip that takes over at once.
    float fade;
  };
  auto character = StandCharacter("M");
  // The length of one frame. The weight is read one Step after the request, when a fade has come
  // dt / fade of its way.
  const float dt = 1.0f / 60;
  for (const Case c :
       {Case{1, 0}, Case{5, 0}, Case{28, 1.1f}, Case{12, 0.5f}, Case{33, 0.5f}, Case{9, 0.5f}}) {
    SCOPED_TRACE(c.index);
    character->PlayAnimation(26);  // an immediate switch, so the next clip starts from nothing
    Step();
    character->PlayAnimation(c.index);
    Step();
    const auto record = XmlDatabase::GetInstance()->GetAnimationInfo(c.index);
    // Slot 0 of the record's names is the one used for the male model that stands here.
    auto* state = character->GetCharacterObject()->GetComponent<engine::Animation>()->GetState(
        *record->m_sAnimationName[0]);
    ASSERT_NE(state, nullptr);
    // For index 28 the weight after one frame is (1/60) / 1.1, about 0.015; for a fade of 0.5 s it
    // is about 0.033. A clip without a fade is already at 1.
    EXPECT_NEAR(state->weight(), c.fade == 0 ? 1.0f : dt / c.fade, 1e-3f);
  }
}

TEST_F(CharacterModel, FemaleClipsPlayUnderTheirOwnNames) {
  auto character = StandCharacter("F");
  character->PlayAnimation(26);
  EXPECT_EQ(Playing(*character), "woman_landing");
  EXPECT_EQ(character->GetCurAninameIndex(), 26);
  // A request without a record leaves the current index as it was instead of resetting it to -1.
  character->PlayAnimation(99);  // no record
  EXPECT_EQ(character->GetCurAninameIndex(), 26);
}

TEST_F(CharacterModel, EachFollowOnComesAfterItsDelay) {
  struct Case {
    int index;
    const char* clip;
    float trim;  // the delay is the clip's length less this
    // Decides where the skill clips 29 to 32 lead: the rows with it set go on to 19, the others to
    // 12.
    bool bigTension;
    int next;
  };
  for (const Case c : {Case{1, "man_idle_stretch", 0.3f, false, 0}, Case{2, "man_idle_look", 0.3f, false, 0},
                       Case{3, "man_touch_wave", 0, false, 0}, Case{4, "man_touch_shy", 0, false, 0},
                       Case{5, "man_cast", 0, false, 9}, Case{10, "man_nibble", 0, false, 6},
                       Case{11, "man_strike", 0.7f, false, 9}, Case{29, "man_skill2_right", 0, false, 12},
                       Case{30, "man_skill2_left", 0, true, 19}, Case{31, "man_skill3", 0, false, 12},
                       Case{32, "man_skill1", 0, true, 19}}) {
    SCOPED_TRACE(c.index);
    TearDown();
    SetUp();
    auto character = StandCharacter("M");
    SharedObject2::GetInstance()->BigTension = c.bigTension;
    character->PlayAnimation(c.index);
    // Must be read after PlayAnimation has been asked for and before time is stepped, since the
    // delay counts from the request.
    const float delay = Length(*character, c.clip) - c.trim;
    // Looks 0.05 s before the moment and then 0.05 s after it. That is about three frames on each
    // side, enough to absorb the rounding of StepSeconds to whole frames.
    StepSeconds(delay - 0.05);
    EXPECT_EQ(character->GetCurAninameIndex(), c.index);
    StepSeconds(0.1);
    EXPECT_EQ(character->GetCurAninameIndex(), c.next);
  }
}

TEST_F(CharacterModel, APendingFollowOnSurvivesUnlistedIndices) {
  auto character = StandCharacter("M");
  character->PlayAnimation(5);
  StepSeconds(0.5);
  // Neither 12 nor 26 has a row in the follow-on table above. Playing them changes the current
  // index but does not cancel the timer that clip 5 started.
  character->PlayAnimation(12);
  StepSeconds(0.5);
  character->PlayAnimation(26);
  EXPECT_EQ(character->GetCurAninameIndex(), 26);
  // Two waits of 0.5 s have already passed since clip 5 began, so 1.0 s is taken off the cast's
  // length. The follow-on to 9 then replaces clip 26.
  StepSeconds(Length(*character, "man_cast") - 1.0 + 0.05);
  EXPECT_EQ(character->GetCurAninameIndex(), 9);
}

TEST_F(CharacterModel, GuardedFollowOnsAreDropped) {
  auto character = StandCharacter("M");
  SharedObject2::GetInstance()->bCatchfailWait = true;
  character->PlayAnimation(5);
  StepSeconds(Length(*character, "man_cast") + 0.05);
  EXPECT_EQ(character->GetCurAninameIndex(), 5);
  // The follow-on is lost, not postponed: with the flag cleared and another second gone the index
  // is still 5.
  SharedObject2::GetInstance()->bCatchfailWait = false;
  StepSeconds(1);
  EXPECT_EQ(character->GetCurAninameIndex(), 5);

  // A second guard, asked from the session this time, holds back the step from 10 to 6.
  session->startLanding = true;
  character->PlayAnimation(10);
  StepSeconds(Length(*character, "man_nibble") + 0.05);
  EXPECT_EQ(character->GetCurAninameIndex(), 10);
}

TEST_F(CharacterModel, TouchReactionsSpeakOnlyWhileTheCharacterMayBeTouched) {
  struct Case {
    const char* gender;
    int index;
    bool touch;
    std::vector<int> sounds;
  };
  // Clips 3 and 4 ask for sounds 51 and 52 on the male model and for 53 and 54 on the female one.
  // The last row forbids touching and expects no sound.
  for (const Case& c : {Case{"M", 3, true, {51}}, Case{"F", 3, true, {53}}, Case{"M", 4, true, {52}},
                        Case{"F", 4, true, {54}}, Case{"M", 3, false, {}}}) {
    SCOPED_TRACE(std::string(c.gender) + std::to_string(c.index));
    TearDown();
    SetUp();
    auto character = StandCharacter(c.gender);
    session->characterIdleTouch = c.touch;
    character->PlayAnimation(c.index);
    // Checked before any frame is stepped, so the sound has to be asked for within PlayAnimation
    // itself.
    EXPECT_EQ(sounds, c.sounds);
    // The return to idle does not depend on the touch permission; the silent row comes back to 0
    // as well.
    StepSeconds(2.5);
    EXPECT_EQ(character->GetCurAninameIndex(), 0);
  }
}

TEST_F(CharacterModel, IdlingMoreThanTenSecondsPlaysAVariantThatReturnsToIdle) {
  auto character = StandCharacter("M");
  character->PlayAnimation(0);
  // Stops at 9.9 s, where idle must still be running; the next 0.2 s carry the clock past the
  // ten-second limit.
  StepSeconds(9.9);
  EXPECT_EQ(character->GetCurAninameIndex(), 0);
  StepSeconds(0.2);
  const int variant = character->GetCurAninameIndex();
  // Either variant may be drawn, so the test takes the one it gets and follows that clip's name
  // and length.
  ASSERT_TRUE(variant == 1 || variant == 2) << variant;
  EXPECT_EQ(Playing(*character), variant == 1 ? "man_idle_stretch" : "man_idle_look");
  // The variants go back to idle 0.3 s before their clip ends, the same trim as in the follow-on
  // table.
  StepSeconds(Length(*character, variant == 1 ? "man_idle_stretch" : "man_idle_look") - 0.3 + 0.05);
  EXPECT_EQ(character->GetCurAninameIndex(), 0);
  EXPECT_TRUE(Anim(*character)->bIdleStart);
}

TEST_F(CharacterModel, TheGroundBaitThrowRunsItsThreeTimers) {
  auto character = StandCharacter("M");
  // The id names the bait model to show: with "m_" in front it is the field the session is asked
  // for.
  SharedObject2::GetInstance()->g_GBaitEffectID = "A2020_3_Gbait_1";
  engine::GameObject* floatObj = engine::GameObject::Create("float");
  floatObj->tag = "Float";
  int floatTimers = 0;
  // The float is expected to be the object tagged "Float", and the counter shows when and how
  // often its wait time is reset.
  session->resetWaitTime = [&](engine::GameObject& f) {
    EXPECT_EQ(&f, floatObj);
    ++floatTimers;
  };
  // Hidden beforehand, so that finding it active later proves that the end of the throw showed it.
  Field("m_A2020_3_Gbait_1")->SetActive(false);
  character->PlayAnimation(7);
  const double throwEnd = Length(*character, "man_gbait_throw") - 0.5;  // 3.5 s
  // The first timer falls between 2.55 s and 2.65 s and is seen by m_BaitSoundFlage going false.
  StepSeconds(2.55);
  EXPECT_TRUE(Anim(*character)->m_BaitSoundFlage);
  StepSeconds(0.1);
  EXPECT_FALSE(Anim(*character)->m_BaitSoundFlage);
  // Brings the clock to about 3.45 s, just before the throw ends at 3.5 s; the next 0.1 s takes it
  // past that second timer.
  StepSeconds(throwEnd - 2.65 - 0.05);
  EXPECT_EQ(character->GetCurAninameIndex(), 7);
  StepSeconds(0.1);
  EXPECT_EQ(character->GetCurAninameIndex(), 9);
  // The end of the throw swaps the props: the bait model and the effect appear and the paddle goes
  // away.
  EXPECT_TRUE(Field("m_A2020_3_Gbait_1")->activeSelf());
  EXPECT_FALSE(Field("man_paddle")->activeSelf());
  EXPECT_TRUE(Field("gbait_effect")->activeSelf());
  // The clock stands near 3.55 s. Adding 4.483 - 3.5 - 0.1 = 0.883 s brings it to about 4.43 s,
  // before the third timer at 4.483 s, and the following 0.1 s passes it.
  StepSeconds(4.483 - throwEnd - 0.1);
  EXPECT_EQ(floatTimers, 0);
  StepSeconds(0.1);
  EXPECT_FALSE(Field("gbait_effect")->activeSelf());
  EXPECT_EQ(floatTimers, 1);
  EXPECT_FALSE(Anim(*character)->m_bGbaitAnimation);
}

TEST_F(CharacterModel, ARetryAtTheEndOfTheThrowPutsTheEndStepOneFrameLater) {
  auto character = StandCharacter("M");
  SharedObject2* so = SharedObject2::GetInstance();
  // The id and the field need not match letter for letter: A2062_3_Gbait_5 is shown by the object
  // m_A2060_3_Gbait_5.
  so->g_GBaitEffectID = "A2062_3_Gbait_5";
  Field("m_A2060_3_Gbait_5")->SetActive(false);
  character->PlayAnimation(7);
  StepSeconds(3.4);
  // Set about 0.1 s before the throw ends at 3.5 s, so the end step finds it raised.
  so->g_Retry = true;
  while (character->GetCurAninameIndex() != 9) Step();
  // The end step has used up the retry flag and moved the index on to 9, but has left the bait
  // model hidden. The raised baitani marks the work still due, which the next frame does.
  EXPECT_FALSE(so->g_Retry);
  EXPECT_FALSE(Field("m_A2060_3_Gbait_5")->activeSelf());
  EXPECT_TRUE(Anim(*character)->baitani);
  Step();
  EXPECT_TRUE(Field("m_A2060_3_Gbait_5")->activeSelf());
  EXPECT_FALSE(Anim(*character)->baitani);
}

TEST_F(CharacterModel, AThrowLongerThanTheEffectNeverReachesItsEnd) {
  auto character = StandCharacter("M");
  auto* player = character->GetCharacterObject()->GetComponent<engine::Animation>();
  auto longThrow = std::make_shared<engine::AnimationClip>();
  // The throw would now end at 5.0 - 0.5 = 4.5 s, just after the effect's end at 4.483 s. The
  // effect's end closes the sequence first, so the index stays 7 and the paddle stays in view.
  longThrow->length = 5.0f;
  player->AddClip(longThrow, "man_gbait_throw");
  character->PlayAnimation(7);
  StepSeconds(6);
  EXPECT_EQ(character->GetCurAninameIndex(), 7);
  EXPECT_TRUE(Field("man_paddle")->activeSelf());
  EXPECT_FALSE(Anim(*character)->m_bGbaitAnimation);
}

TEST_F(CharacterModel, WaitingWithTheLineOutStacksTheCastingPanel) {
  auto character = StandCharacter("M");
  SharedObject2* so = SharedObject2::GetInstance();
  so->g_NiceCasting = true;
  so->g_UseBait = true;
  so->g_UseBaitID = "B3010_2_Bait_1";
  so->g_UseBaitGrade = "2";
  // The entry used is number 1 and entry 0 stays blank, so an ignored index would show as an empty
  // sprite name.
  so->baitList.resize(2);
  so->baitList[1].Item_Icon = "bait_icon";
  // The table maps an item id to its place in baitList, written as text: "1" leads to baitList[1]
  // and so to "bait_icon".
  so->HashTableBait["B3010_2_Bait_1"] = "1";
  character->PlayAnimation(9);
  EXPECT_TRUE(Shown("1_Casting/NiceCasting"));
  EXPECT_FALSE(Shown("1_Casting/BigFishCasting"));
  EXPECT_FALSE(Shown("2_Gbait/Gbait"));
  // g_StageBait was left unset, so the bait appears in the Noconform_Stage row and the other row
  // stays hidden.
  EXPECT_TRUE(Shown("3_Bait/Noconform_Stage"));
  EXPECT_FALSE(Shown("3_Bait/Conform_Stage"));
  EXPECT_EQ(Pos("1_Casting"), (engine::Vector3{0, 40, -680}));
  // Only visible rows take a place. The casting row is at y 40 and the bait comes next at -50,
  // since the ground-bait row between them is hidden.
  EXPECT_EQ(Pos("3_Bait"), (engine::Vector3{0, -50, -680}));
  EXPECT_EQ(Sprite("3_Bait/Noconform_Stage/ItemBait"), "bait_icon");
  EXPECT_EQ(Sprite("3_Bait/Noconform_Stage/Icon_grade"), "itembox_rare");
  // Showing the panel uses up the flags and the bait id, so the same cast is not shown again by
  // the next request.
  EXPECT_FALSE(so->g_NiceCasting || so->g_UseBait || so->g_StageBait);
  EXPECT_EQ(so->g_UseBaitID, "");

  so->g_UseGBait = true;  // with ground bait the clip's event fills the panel instead
  so->g_LuckCasting = true;
  character->PlayAnimation(9);
  // The flag is still up, which shows that this request did not go through the panel.
  EXPECT_TRUE(so->g_LuckCasting);
}

TEST_F(CharacterModel, TheCastingEventFillsThePanelWithGroundBait) {
  AniEvent& events = *engine::GameObject::Create("events")->AddComponent<AniEvent>();
  SharedObject2* so = SharedObject2::GetInstance();
  // A failed cast: the event only lowers this flag, and the ground bait stays noted for a later
  // call.
  so->g_CasttingFalse = true;
  so->g_UseGBait = true;
  events.ShowCastingEffect();
  EXPECT_FALSE(so->g_CasttingFalse);
  EXPECT_TRUE(so->g_UseGBait);

  so->g_LuckCasting = true;
  so->g_UseGBaitID = "A2020_3_Gbait_1";
  so->g_UseGBaitGrade = "1";
  so->useList.resize(1);
  so->useList[0].Item_Icon = "gbait_icon";
  so->HashTableUse["A2020_3_Gbait_1"] = "0";
  events.ShowCastingEffect();
  EXPECT_TRUE(Shown("1_Casting/BigFishCasting"));
  EXPECT_TRUE(Shown("2_Gbait/Gbait"));
  // With ground bait in use, this row takes the place at y -50 that the bait had in the test
  // before.
  EXPECT_EQ(Pos("2_Gbait"), (engine::Vector3{0, -50, -680}));
  EXPECT_EQ(Sprite("2_Gbait/Gbait/ItemGbait"), "gbait_icon");
  EXPECT_EQ(Sprite("2_Gbait/Gbait/Icon_grade"), "itembox_legend");
  EXPECT_FALSE(Shown("3_Bait/Conform_Stage"));
  EXPECT_FALSE(Shown("3_Bait/Noconform_Stage"));
  EXPECT_FALSE(so->g_UseGBait || so->g_LuckCasting);
  EXPECT_EQ(so->g_UseGBaitID, "");

  // The last ground bait went with this cast only once its quantity is empty.
  so->g_LastGBaitFlage = true;
  useSelectInfo::mGBaitName = "A2020_3_Gbait_1";
  // With one left, the selected name is kept and the session is not called. Once the quantity is
  // an empty string, the name is cleared, the inventory is set through the session and the flag is
  // lowered.
  FishingSupplyInfo::m_ChumQty = "1";
  events.ShowCastingEffect();
  EXPECT_EQ(useSelectInfo::mGBaitName, "A2020_3_Gbait_1");
  EXPECT_TRUE(session->calls.empty());
  FishingSupplyInfo::m_ChumQty = "";
  events.ShowCastingEffect();
  EXPECT_EQ(useSelectInfo::mGBaitName, "");
  EXPECT_EQ(session->calls, std::vector<std::string>{"SetInventory(true)"});
  EXPECT_FALSE(so->g_LastGBaitFlage);
}

// The event's guide keeps the speaker that is on show, unlike the one after a basic-info answer.
TEST_F(CharacterModel, TheSuperRaidEventShowsItsTipWithoutChangingTheSpeaker) {
  using engine::GameObject;
  GameObject* camera = GameObject::Create("Camera", GameObject::Create("Tutorial_TextBox"));
  camera->SetActive(false);
  GameObject* tip = GameObject::Create("TutorialTip", GameObject::Create("Anchor", camera));
  GameObject* chars = GameObject::Create("Panel_char", tip);
  GameObject* chunhyang = GameObject::Create("Sprite_Chunhyang", chars);
  GameObject* laban = GameObject::Create("Sprite_Laban", chars);
  laban->SetActive(false);
  GameObject* label = GameObject::Create("Label_tip", GameObject::Create("Panel_Tip", tip));
  std::vector<std::string> shown;
  // The fake records the tutorial index and checks that the text is meant for the tip's own label.
  testenv::InstallFake<testenv::FakeProgress>().showTutorial = [&](const std::string& index,
                                                                   GameObject& obj) {
    shown.push_back(index);
    EXPECT_EQ(&obj, label);
  };
  SharedObject2::GetInstance()->g_SuperRaidGuideAppear = true;

  AniEvent& events = *GameObject::Create("events")->AddComponent<AniEvent>();
  events.SuperRaidGuideEvent();
  EXPECT_EQ(shown, std::vector<std::string>{"84"});
  EXPECT_TRUE(camera->activeSelf());
  EXPECT_TRUE(chunhyang->activeSelf());
  EXPECT_FALSE(laban->activeSelf());
  // The event leaves the flag raised, whereas the guide shown after a basic-info answer lowers it.
  EXPECT_TRUE(SharedObject2::GetInstance()->g_SuperRaidGuideAppear);
}

TEST_F(CharacterModel, ClipEventsReachTheModelsReceiver) {
  auto character = StandCharacter("M");
  SharedObject2* so = SharedObject2::GetInstance();
  character->PlayAnimation(32);
  Step();
  EXPECT_TRUE(so->g_SkillAniPlaying);
  // After one whole clip length on top of the first frame, the clip's closing event must have
  // lowered the flag again.
  StepSeconds(Length(*character, "man_skill1"));
  EXPECT_FALSE(so->g_SkillAniPlaying);

  character->PlayAnimation(5);
  StepSeconds(0.5);
  // The list is compared as a whole and was not emptied after the skill clip, so that clip must
  // not have asked for a sound either.
  EXPECT_EQ(sounds, std::vector<int>{5});
}

TEST_F(CharacterModel, SceneIdlersFollowTheirOwnGenderChoice) {
  SharedObject2::GetInstance()->CharacterGender = "X";
  engine::GameObject* idler = engine::GameObject::Create("idler");
  auto* player = idler->AddComponent<engine::Animation>();
  // Automatic play is off, so a clip runs only because the idle component started it.
  player->playAutomatically = false;
  // The gender is "X", and this idler settles on the woman's clips, although cCharacter reads the
  // same value as male.
  CharacterClips::Register(*player, true);
  auto* idle = idler->AddComponent<CharacterIdle>();
  Step();
  EXPECT_EQ(idle->m_iPlayIndex, 0);
  // This component leaves idle after about 7 s, sooner than the ten seconds of the player's
  // character.
  StepSeconds(7.1);
  ASSERT_TRUE(idle->m_iPlayIndex == 1 || idle->m_iPlayIndex == 2) << idle->m_iPlayIndex;
  StepSeconds(player->GetState(idle->m_iPlayIndex == 1 ? "woman_idle_stretch" : "woman_idle_look")->length() -
              1.5);
  EXPECT_EQ(idle->m_iPlayIndex, 0);

  SharedObject2::GetInstance()->CharacterGender = "M";
  engine::GameObject* poser = engine::GameObject::Create("poser");
  poser->AddComponent<engine::Animation>()->playAutomatically = false;
  // No clips are registered by the test here, so the component has to provide its own pose clip
  // for the male gender.
  auto* pose = poser->AddComponent<CharacterIdle2>();
  Step();
  EXPECT_EQ(pose->m_iPlayIndex, 8);
  EXPECT_TRUE(poser->GetComponent<engine::Animation>()->IsPlaying("man_pose"));
}

}  // namespace
}  // namespace chartest
