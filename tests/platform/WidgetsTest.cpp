/*
 * Checks how labels hide colour markup, how sprites cope with atlases, unknown names and fill
 * values, and how a sprite animation steps through its frames. The sprite tests start with an
 * atlas made but not yet assigned, so a test that needs one assigns it itself. The animation tests
 * put sprite and animation on one object, advance the clock with Runtime steps, and read the
 * result back from the sprite's name and size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetFixture.h"

using namespace engine;

namespace {

TEST(LabelMarkup, StripRemovesColourSymbolsOnly) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // A colour tag is six or eight hex digits in brackets, and "[-]" closes it; whatever else stands
  // in brackets stays as text. In "[[FF0000]]" only the inner tag goes, which leaves the outer
  // pair "[]".
  const Case cases[] = {
      {"[FF0000]Lv.[-]", "Lv."},
      {"[ffffff]12[-]", "12"},
      {"[5dae44]Gold[-] x 3", "Gold x 3"},
      {"[FFA500]open end", "open end"},
      {"[80FF00CC]with alpha[-]", "with alpha"},
      {"line 1\n[00FF00]line 2[-]", "line 1\nline 2"},
      {"[12345]five digits", "[12345]five digits"},
      {"[GGGGGG]not hex", "[GGGGGG]not hex"},
      {"[b]bold[/b]", "[b]bold[/b]"},
      {"unclosed [-", "unclosed [-"},
      {"[[FF0000]]", "[]"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UILabel::StripMarkup(c.text), c.shown) << c.text;
  }
}

TEST_F(WidgetTest, LabelKeepsMarkupInItsTextAndShowsItStripped) {
  auto* label = GameObject::Create("LabelLV")->AddComponent<UILabel>();
  label->text = "[FF0000]7[-]";
  EXPECT_EQ(label->text, "[FF0000]7[-]");
  EXPECT_TRUE(label->text.starts_with("["));
  EXPECT_EQ(label->processedText(), "7");
}

class SpriteTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    atlas = MakeAtlas("itematlas",
                      {{"Icon_aqua", 64, 48}, {"Btn_Synth_Active", 120, 40}, {"grade_normal", 30, 30}});
    sprite = GameObject::Create("Sprite (itembox_normal)")->AddComponent<UISprite>();
  }
  std::shared_ptr<Atlas> atlas;
  UISprite* sprite = nullptr;
};

TEST_F(SpriteTest, UnknownNamesAreKeptAndNeverFail) {
  sprite->atlas = atlas;
  sprite->spriteName = "../../etc/passwd";
  EXPECT_EQ(sprite->spriteName, "../../etc/passwd");
  EXPECT_FALSE(sprite->isValid());
  LogCapture log;
  sprite->MakePixelPerfect();
  // With no atlas entry to size from, the sprite keeps its width of 100, and the unknown name is
  // logged once as a warning.
  EXPECT_EQ(sprite->width, 100);
  EXPECT_EQ(log.Count(LogLevel::Warning, "../../etc/passwd"), 1);

  // A name the atlas does hold is no help while the atlas is null: the call must still return
  // without touching the size.
  sprite->atlas = nullptr;
  sprite->spriteName = "Icon_aqua";
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width, 100);
}

TEST_F(SpriteTest, PixelPerfectTakesTheNaturalSizeAndAtlasesAreShared) {
  sprite->atlas = atlas;
  sprite->spriteName = "Icon_aqua";
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width, 64);
  EXPECT_EQ(sprite->height, 48);

  // A sprite takes the atlas of a hidden template sprite, or of an atlas holder object.
  GameObject* holder = GameObject::Create("Prod_Item_Image");
  holder->AddComponent<UIAtlas>()->atlas = MakeAtlas("prod", {{"coupon_7", 10, 10}});
  auto* other = GameObject::Create("DontDelete/Item1")->AddComponent<UISprite>();
  other->atlas = holder->GetComponent<UIAtlas>()->atlas;
  sprite->atlas = other->atlas;
  sprite->spriteName = "coupon_7";
  EXPECT_TRUE(sprite->isValid());
}

TEST_F(SpriteTest, FillAmountIsClampedToZeroToOne) {
  // NaN fails every ordered comparison, so a plain min/max clamp can let it through; the setter
  // has to turn it into 0.
  const std::pair<float, float> cases[] = {
      {0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (auto [set, read] : cases) {
    sprite->SetFillAmount(set);
    EXPECT_EQ(sprite->fillAmount(), read) << set;
  }
}

class SpriteAnimationTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    obj = GameObject::Create("SkillCharge");
    sprite = obj->AddComponent<UISprite>();
    // Atlas order is not name order; frames play in name order.
    sprite->atlas =
        MakeAtlas("fx", {{"charge_2", 10, 10}, {"other", 5, 5}, {"charge_1", 12, 12}, {"charge_3", 14, 14}});
    anim = obj->AddComponent<UISpriteAnimation>();
    anim->SetNamePrefix("charge_");
    anim->framesPerSecond = 10;
  }
  GameObject* obj = nullptr;
  UISprite* sprite = nullptr;
  UISpriteAnimation* anim = nullptr;
};

TEST_F(SpriteAnimationTest, PlaysPrefixedFramesInNameOrderAndStopsWithoutLoop) {
  EXPECT_EQ(anim->spriteNames(), (std::vector<std::string>{"charge_1", "charge_2", "charge_3"}));
  anim->loop = false;
  std::vector<std::string> shown;
  // At 10 frames per second a frame lasts 0.1 s, so each 0.11 s step moves on by one. The third
  // step runs past the end: playing stops and the index returns to 0, but the sprite keeps showing
  // charge_3, whose width is 14.
  for (int i = 0; i < 4; ++i) {
    Runtime::Get().Step(0.11f);
    shown.push_back(sprite->spriteName);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"charge_2", "charge_3", "charge_3", "charge_3"}));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(anim->frameIndex(), 0);
  EXPECT_EQ(sprite->width, 14);  // pixel perfect on each frame

  anim->ResetToBeginning();  // restart from the first frame, shown at once
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_EQ(sprite->spriteName, "charge_1");
  Runtime::Get().Step(0.11f);
  EXPECT_EQ(sprite->spriteName, "charge_2");
}

TEST_F(SpriteAnimationTest, LoopsBackToTheFirstFrame) {
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    Runtime::Get().Step(0.11f);
    shown.push_back(sprite->spriteName);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"charge_2", "charge_3", "charge_1"}));
  EXPECT_TRUE(anim->isPlaying());
}

TEST_F(SpriteAnimationTest, OneFrameOrNoRateNeverChangesTheSprite) {
  sprite->spriteName = "start";
  // The prefix "other" matches a single frame, so even ten steps of 0.2 s must leave the name
  // alone; the second half does the same with three frames and a rate of 0.
  anim->SetNamePrefix("other");
  Runtime::Get().StepFrames(10, 0.2f);
  EXPECT_EQ(sprite->spriteName, "start");
  anim->SetNamePrefix("charge_");
  anim->framesPerSecond = 0;
  Runtime::Get().StepFrames(10, 0.2f);
  EXPECT_EQ(sprite->spriteName, "start");
}

}  // namespace
