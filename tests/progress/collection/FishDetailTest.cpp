// The fish information popup: rarity, texts or the secret text, the model through the loader's
// parking slots, the tap and drag of the model, and the size records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Input.h"
#include "progress/collection/CollectionBookFixture.h"
#include "progress/collection/detail/Detail_IndexBook.h"

namespace collectiontest {
namespace {

using Texts = std::vector<std::string>;

// The first cell of the fish grid, where a list of one fish puts that fish.
const std::string kCell = kFishGrid + "/_1/Button1";
const std::string kPanel = kInfo + "/PanelInfo/";
const std::string kBadge = kInfo + "/PanelFishImage/Sprite (icon_rarity)";

class FishDetail : public CollectionBookTest {
 protected:
  /// The list of `collection` with one fish, and a tap on it; the sent requests are taken.
  void OpenDetail(const std::string& collection, const std::string& fishID, const std::string& collected) {
    OpenFishList(collection, {Fish(fishID, collected)});
    // Clears what loading the list may have queued, so `sent` holds the requests of the tap alone.
    so().m_SendPacketList.clear();
    Click(kCell, "indexFishDetail");
    sent = TakeSentTexts();
  }
  /// Lets the loader place the popup's model and show it.
  static void LoadModel() { engine::Runtime::Get().StepFrames(4); }
  // The order is place, bait, supply, name, description; the expected lists in the tests have to
  // follow it.
  static Texts FishTexts() {
    return {Text(kPanel + "Label_place"), Text(kPanel + "Label_bait"), Text(kPanel + "Label_supply"),
            Text(kInfo + "/PanelFishImage/Label"), Text(kPanel + "Label_desc")};
  }
  // Puts a changed copy into the database's slot instead of editing the record, so anyone still
  // holding the old pointer keeps the old rarity. Call it before the popup opens, and with an
  // index the database has, as the lookup is dereferenced.
  static void SetRarity(int fishIndex, int rarity) {
    auto record = std::make_shared<cFishInfo>(*XmlDatabase::GetInstance()->GetFishInfo(fishIndex));
    record->m_iRarity = rarity;
    XmlDatabase::GetInstance()->m_XmlFishInfoList[fishIndex] = record;
  }
  Detail_IndexBook& Holder() { return *At(kCube)->GetComponent<Detail_IndexBook>(); }
  // Reports which of the holder's two clips is playing, or an empty string when neither is.
  static std::string PlayingClip() {
    auto* animation = At(kCube)->GetComponent<engine::Animation>();
    for (const char* clip : {Detail_IndexBook::kIn, Detail_IndexBook::kOut})
      if (animation->IsPlaying(clip)) return clip;
    return "";
  }

  Texts sent;
};

// Follows one tap from start to end: the list gives way to the popup, the texts are filled and the
// record request goes out at once, while the model comes some frames later through the loader.
TEST_F(FishDetail, ATapOpensThePopupWithTheFishsTextsModelAndRecordRequest) {
  OpenDetail("col_000", "1004", "Y");
  EXPECT_FALSE(ShownSelf(kFishList));
  EXPECT_TRUE(ShownSelf(kInfo));
  EXPECT_EQ(sent,
            Texts{R"({"char_id":"c1","category":"Fnd","req_id":"collection_top_record","fish_id":"1004"})"});
  EXPECT_EQ(FishTexts(),
            (Texts{"2-1", "B0001_2_bait_1\nbait_004", "360", "Deep Cod", "Lives far below the surface."}));
  // The flag and the model's name are how the popup asks the loader for a model. The flag is down
  // again once the model has been placed, as checked below.
  EXPECT_TRUE(so().g_IndexBookDetail);
  EXPECT_EQ(so().g_IndexBookDetailFishName, "f104_02_03");
  LoadModel();
  engine::GameObject* model = ModelIn(kCube);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->name(), "f104_02_03");
  EXPECT_TRUE(model->activeSelf());
  EXPECT_FALSE(Black(model));
  EXPECT_FALSE(so().g_IndexBookDetail);
  // The swim clip is named after the model, with "_fishswim" added.
  EXPECT_TRUE(model->GetComponent<engine::Animation>()->IsPlaying("f104_02_03_fishswim"));
}

TEST_F(FishDetail, AnUncaughtFishIsSecretOnlyInAHiddenCollectionAndBlackInBoth) {
  // Rarity 4 has both stars and a badge, so the test can see that a secret fish still shows them.
  SetRarity(1004, 4);
  struct Case {
    const char* collection;
    bool secret;
  };
  // The same uncaught fish is opened from two collections, so a difference in the texts can come
  // only from the collection.
  for (const Case& c : {Case{"col_legend_01", true}, Case{"col_000", false}}) {
    OpenDetail(c.collection, "1004", "N");
    const Texts expected = c.secret ? Texts(5, "Secret")
                                    : Texts{"2-1", "B0001_2_bait_1\nbait_004", "360", "Deep Cod",
                                            "Lives far below the surface."};
    EXPECT_EQ(FishTexts(), expected) << c.collection;
    // The rarity and the records stay those of the fish.
    EXPECT_EQ(SpriteOf(kPanel + "Sprite (rarity)"), "icon_star_four") << c.collection;
    EXPECT_TRUE(ShownSelf(kBadge)) << c.collection;
    EXPECT_EQ(sent.size(), 1u) << c.collection;
    LoadModel();
    EXPECT_TRUE(Black(ModelIn(kCube))) << c.collection;
    // Closes the popup so that the second pass starts from the same state as the first.
    At(kInfo)->SetActive(false);
  }
}

TEST_F(FishDetail, EachRarityHasItsStarsAndTheTopTwoABadge) {
  struct Case {
    int rarity;
    const char* stars;
    const char* badge;  // null: hidden
  };
  const Case cases[] = {{1, "icon_star_one", nullptr},
                        {2, "icon_star_two", nullptr},
                        {3, "icon_star_three", nullptr},
                        {4, "icon_star_four", "Randing_icon_boss"},
                        {5, "icon_star_five", "Randing_icon_raid"}};
  // The cases run upwards and end at rarity 5, and the check after the loop relies on the stars
  // and badge that this last pass leaves behind.
  for (const Case& c : cases) {
    SetRarity(1001, c.rarity);
    OpenDetail("col_000", "1001", "Y");
    EXPECT_EQ(SpriteOf(kPanel + "Sprite (rarity)"), c.stars) << c.rarity;
    EXPECT_EQ(ShownSelf(kBadge), c.badge != nullptr) << c.rarity;
    if (c.badge) {
      EXPECT_EQ(SpriteOf(kBadge), c.badge) << c.rarity;
    }
  }
  // Another rarity leaves both as they were.
  SetRarity(1001, 9);
  // Rarity 9 matches no case, so the popup keeps "icon_star_five" and the raid badge from the pass
  // before.
  OpenDetail("col_000", "1001", "Y");
  EXPECT_EQ(SpriteOf(kPanel + "Sprite (rarity)"), "icon_star_five");
  EXPECT_TRUE(ShownSelf(kBadge));
  EXPECT_EQ(SpriteOf(kBadge), "Randing_icon_raid");
}

// Each case checks three moments: after the tap the old fish is still there, on the frame of
// placing the new one is in the holder but hidden, and one frame later it shows. The middle fish
// goes through the other slot, so both slots are used.
TEST_F(FishDetail, TheModelIsParkedHiddenAndThePreviousFishStaysUntilItIsPlaced) {
  struct Case {
    const char* id;
    const char* file;
    bool firstSlot;
  };
  const Case cases[] = {
      {"1001", "f101_01_01", false}, {"1007", "f226_11_05", true}, {"1002", "f102_01_02", false}};
  std::string previous;
  for (const Case& c : cases) {
    OpenDetail("col_000", c.id, "Y");
    // No frame has run since the tap, so the holder must still show the fish of the previous case.
    if (!previous.empty()) {
      ASSERT_NE(ModelIn(kCube), nullptr) << c.file;
      EXPECT_EQ(ModelIn(kCube)->name(), previous) << c.file;
    }
    // The frame the model is placed in: hidden, in its slot.
    for (int i = 0; i < 8 && (!ModelIn(kCube) || ModelIn(kCube)->name() != c.file); ++i)
      engine::Runtime::Get().Step();
    // The loop stops on the very frame the new model appears, as one step more would already show
    // it. If 8 frames are not enough, the name check below fails.
    engine::GameObject* model = ModelIn(kCube);
    ASSERT_NE(model, nullptr) << c.file;
    ASSERT_EQ(model->name(), c.file);
    // One child means the previous model has left the holder, not merely been hidden behind the
    // new one.
    EXPECT_EQ(At(kCube)->childCount(), 1) << c.file;
    EXPECT_FALSE(model->activeSelf()) << c.file;
    // The slot must point to the very object in the holder, not to a second copy of the model.
    EXPECT_EQ((c.firstSlot ? so().IndexBookDetailLoadingFish1 : so().IndexBookDetailLoadingFish2).get(),
              model);
    EXPECT_TRUE(c.firstSlot ? so().IsIndexBookDetailLoadingFish1 : so().IsIndexBookDetailLoadingFish2);
    engine::Runtime::Get().Step();
    EXPECT_TRUE(model->activeSelf()) << c.file;
    // The fish from the first slot ends up turned by 270 degrees and the others by 0. The
    // tolerance allows for rounding in the angles.
    EXPECT_NEAR(model->transform.localEulerAngles().z, c.firstSlot ? 270 : 0, 0.01) << c.file;
    previous = c.file;
  }
}

TEST_F(FishDetail, ATapBringsTheModelInOrOutAndADragTurnsItOnlyWhileIn) {
  Detail_IndexBook& holder = Holder();
  engine::GameObject* cube = At(kCube);
  // The holder reads its starting angles when it starts, which needs the popup active and one
  // frame to pass.
  At(kInfo)->SetActive(true);
  engine::Runtime::Get().Step();  // the holder starts
  EXPECT_EQ(holder.m_RotX, 0);
  EXPECT_EQ(holder.m_RotY, 0);

  // Before the first tap a drag turns nothing, and it blocks taps until the pointer is up.
  holder.OnDrag({10, 5});
  // The drag raises the flag even though nothing turns, and this flag is what makes the tap below
  // do nothing.
  EXPECT_TRUE(holder.m_DragObj);
  EXPECT_EQ(cube->transform.localEulerAngles(), (engine::Vector3{0, 0, 0}));
  Click(kCube, "Detail_IndexBook");
  EXPECT_FALSE(holder.m_Clicked);
  EXPECT_EQ(holder.m_CurAniName, "");
  // The press and the release are put in separate frames, so that the holder sees the release and
  // drops its drag flag.
  engine::Input::PointerDown(0, {10, 10});
  engine::Runtime::Get().Step();
  engine::Input::PointerUp(0, {10, 10});
  engine::Runtime::Get().Step();
  EXPECT_FALSE(holder.m_DragObj);

  Click(kCube, "Detail_IndexBook");
  EXPECT_TRUE(holder.m_Clicked);
  EXPECT_EQ(PlayingClip(), Detail_IndexBook::kIn);
  holder.OnDrag({30, -20});
  holder.OnDrag({10, 0});
  // Both axes are subtracted: 0 - 30 - 10 gives -40, and 0 + 20 - 0 gives 20.
  EXPECT_EQ(holder.m_RotX, -40);
  EXPECT_EQ(holder.m_RotY, 20);
  // The horizontal drag turns the model about y and the vertical drag about z, so m_RotX is the
  // second angle here and m_RotY the third.
  const engine::Quaternion turned = engine::Quaternion::Euler({0, -40, 20});
  EXPECT_EQ(cube->transform.localRotation(), turned);
  // A release of another pointer, number 1, ends the drag too.
  engine::Input::PointerUp(1, {0, 0});
  engine::Runtime::Get().Step();
  EXPECT_FALSE(holder.m_DragObj);

  // A tap within half a second of the last is ignored.
  engine::Runtime::Get().StepSeconds(1);
  // OnClick is called directly because the Click helper steps a whole second, which would carry
  // the second tap past the limit. If that tap counted, m_Clicked would be true again.
  holder.OnClick();
  holder.OnClick();
  EXPECT_FALSE(holder.m_Clicked);
  EXPECT_EQ(PlayingClip(), Detail_IndexBook::kOut);
  holder.OnDrag({5, 5});
  // The model has been sent out, so the drag leaves the rotation at its last value.
  EXPECT_EQ(cube->transform.localRotation(), turned);
}

TEST_F(FishDetail, TheDragAnglesStartFromTheHoldersOwnAngles) {
  // Set before the popup is active, since the holder takes its angles over when it starts; a later
  // change would not reach m_RotX and m_RotY.
  At(kCube)->transform.SetLocalEulerAngles({0, 30, 10});
  At(kInfo)->SetActive(true);
  engine::Runtime::Get().Step();
  Detail_IndexBook& holder = Holder();
  EXPECT_NEAR(holder.m_RotX, 30, 0.01);
  EXPECT_NEAR(holder.m_RotY, 10, 0.01);
  Click(kCube, "Detail_IndexBook");
  holder.OnDrag({5, 0});
  const engine::Vector3 angles = At(kCube)->transform.localEulerAngles();
  // A drag of 5 takes the y angle from 30 to 25. Had the holder counted from zero, the model would
  // jump to -5 on the first drag.
  EXPECT_NEAR(angles.y, 25, 0.01);
  EXPECT_NEAR(angles.z, 10, 0.01);
}

TEST_F(FishDetail, TheExitButtonTakesTheModelOutSoTheNextTapBringsItIn) {
  Detail_IndexBook& holder = Holder();
  At(kInfo)->SetActive(true);
  engine::Runtime::Get().Step();  // the holder starts
  Click(kCube, "Detail_IndexBook");
  ASSERT_TRUE(holder.m_Clicked);
  // Raised by hand to show that the exit button clears it. If it stayed up, the next tap would be
  // ignored like a tap during a drag.
  holder.m_DragObj = true;
  Click(kInfo + "/PanelExit/ButtonExit", "IndexBookAniInit");
  EXPECT_EQ(PlayingClip(), Detail_IndexBook::kOut);
  EXPECT_FALSE(holder.m_Clicked);
  EXPECT_FALSE(holder.m_DragObj);
  EXPECT_EQ(holder.m_CurAniName, Detail_IndexBook::kOut);
  // Exit left m_Clicked false, so this one tap brings the model in. Had it stayed true, the tap
  // would play the way out again.
  Click(kCube, "Detail_IndexBook");
  EXPECT_EQ(PlayingClip(), Detail_IndexBook::kIn);
}

TEST_F(FishDetail, TheRecordsShowADashForNoHeightAndAGradeSpriteOnlyForAGrade) {
  const std::string mine = kInfo + "/PanelMyRanking/";
  const std::string best = kInfo + "/PanelNumberOne/";
  struct Case {
    json my, top;
    // For the sprites, null and "" differ: null expects a hidden sprite, "" a visible one whose
    // name is empty.
    const char *myLength, *mySprite, *topName, *topLength, *topSprite;  // sprite null: hidden
  };
  const std::vector<Case> cases = {
      {{{"height", "25.5"}, {"grade", "1"}},
       {{"height", "48.2"}, {"grade", "5"}, {"char_id", "Harbor"}, {"char_lvl", "12"}},
       "25.5",
       "grade_c",
       "Harbor",
       "48.2",
       "grade_ss"},
      {{{"height", ""}, {"grade", ""}},
       {{"height", ""}, {"grade", ""}, {"char_id", ""}},
       "-",
       nullptr,
       "",
       "-",
       nullptr},
      {{{"height", "30"}, {"grade", "2"}},
       {{"height", "31"}, {"grade", "3"}, {"char_id", "Kelp"}},
       "30",
       "grade_b",
       "Kelp",
       "31",
       "grade_a"},
      {{{"height", "30"}, {"grade", "4"}},
       {{"height", "31"}, {"grade", "7"}, {"char_id", "Kelp"}},
       "30",
       "grade_s",
       "Kelp",
       "31",
       ""},
  };
  // The cases share one popup, so their order matters: the second hides both grade sprites, and
  // the third proves that a grade brings them back. Grades 1 to 5 give c, b, a, s and ss, while
  // the unknown grade 7 leaves the sprite shown without a name.
  for (const Case& c : cases) {
    // The answer comes without the popup being opened first. This works because ShownSelf reads
    // the sprite's own flag, whatever the state of its parents.
    Answer("collection_top_record_ok", {{"my_record", c.my}, {"top_record", c.top}});
    const std::string what = c.my.dump();
    EXPECT_EQ(Text(mine + "LabelLength"), c.myLength) << what;
    EXPECT_EQ(ShownSelf(mine + "PanelRankImage/Sprite (grade_s)"), c.mySprite != nullptr) << what;
    if (c.mySprite) {
      EXPECT_EQ(SpriteOf(mine + "PanelRankImage/Sprite (grade_s)"), c.mySprite) << what;
    }
    EXPECT_EQ(Text(best + "LabelUserName"), c.topName) << what;
    EXPECT_EQ(Text(best + "LabelFishlength"), c.topLength) << what;
    EXPECT_EQ(ShownSelf(best + "PanelRankImage/Sprite (grade_s)"), c.topSprite != nullptr) << what;
    if (c.topSprite) {
      EXPECT_EQ(SpriteOf(best + "PanelRankImage/Sprite (grade_s)"), c.topSprite) << what;
    }
  }
}

}  // namespace
}  // namespace collectiontest
