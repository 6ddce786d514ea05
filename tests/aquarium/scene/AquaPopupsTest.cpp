/*
 * Tests two popups of the player's own aquarium scene: the fish info opened by touching a fish
 * row, and the tank list whose rows count their gold. The fixture brings the scene to a shown tank
 * with two fish by answering the requests in order, or builds a list row by hand with chosen
 * values. The tests then click components directly, step the clock frame by frame and compare
 * labels, the model slot, the shared state and the queued requests. Model loading and counting
 * both run over frames, so a result may be read only after enough steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aquarium/AquariumFixture.h"
#include "aquarium/scene/AquaFishInfo.h"
#include "aquarium/scene/ClickAquaList.h"
#include "aquarium/scene/ClickAquaListBtn.h"
#include "aquarium/scene/aquafishcom.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace aquatest {
namespace {

constexpr const char* kFishInfo = "UI Root (2D)/Camera/fish_info";
constexpr const char* kListPopup = "UI Root (2D)/Camera/Anchor/Panel_2/Popup_AquaList";

class AquaPopups : public AquariumTest {
 protected:
  /// The tank "1" shown with the fish 11 (fish 1001, 25.5 cm) and 12 (fish 1002, 30 cm).
  void OpenWithTwoFish() {
    // The order is that of the game: the tanks first, then the fish of tank 1, then the model
    // loading, which must be over before a touch asks for the popup's own model.
    ASSERT_TRUE(Open());
    AnswerTanks({TankOf("1", "Y")});
    json second = FishOf("12", "1002", "30");
    // Differs from the 40 that the first fish shows, so a price left over from the fish touched
    // before would be noticed.
    second["sell_cost"] = "75";
    AnswerFish("1", {FishOf("11", "1001", "25.5"), second});
    LoadModels();
  }
  static engine::GameObject* FishRow(int index) { return At(kFishRows)->GetChild(index); }
  static void Touch(engine::GameObject* row) {
    // Puts a second between two touches, so that they count as separate clicks and not as one
    // quick double touch.
    engine::Runtime::Get().StepSeconds(1);
    row->GetComponent<AquaFishInfo>()->OnClick();
  }
  /// The live models in the popup's model slot, once the loader has placed the last one asked for.
  std::vector<std::string> PanelModels() {
    // AquaFishSelect stays set while the popup's model is on its way. The wait is limited to 20
    // frames, so a model that never arrives fails the comparison instead of hanging, and one more
    // frame passes before the slot is read.
    for (int i = 0; i < 20 && so().AquaFishSelect; ++i) Step();
    Step();
    return Rows(std::string(kFishInfo) + "/FishPanel");
  }

  /// A started list row under the list popup's grid with the four values.
  ClickAquaList* ListRow(const std::string& seq, const std::string& cur, const std::string& max,
                         const std::string& perSec) {
    engine::GameObject* row =
        engine::GameObject::Create("AquaList_" + seq, At(std::string(kListPopup) + "/Grid"));
    // The counter writes to these siblings of the button, so they must exist before its first
    // frame.
    for (const char* label : {"Gold_Slash", "Gold_max"})
      engine::GameObject::Create(label, row)->AddComponent<engine::UILabel>();
    engine::GameObject::Create("Progress Bar_Gold", row)->AddComponent<engine::UISlider>();
    auto* button = engine::GameObject::Create("Button", row)->AddComponent<ClickAquaList>();
    // The four values are set before the first step, since the row takes its start values from
    // them when it starts.
    button->m_ClickAquaSeq = seq;
    button->m_CurGold = cur;
    button->m_MaxGold = max;
    button->m_GoldPerSec = perSec;
    // A short start frame; the cases count their frames from the end of it.
    engine::Runtime::Get().Step(0.001f);
    // Drops the 0.001 seconds of the start frame. At 4 frames a second the fourth frame then lands
    // on a full second and not slightly past it.
    button->m_Time = 0;
    return button;
  }
  // The fixture does not set m_Parent; the component finds it itself, so this is meant for rows
  // that came out of ListRow.
  static std::string Shown(const ClickAquaList& row) {
    return row.m_Parent->Child("Gold_Slash")->GetComponent<engine::UILabel>()->text;
  }
  /// Error lines other than the transport's: with no game server the scene's first request fails to
  /// connect on the network thread, at a moment the stepped clock does not control.
  static int SceneErrors(const engine::LogCapture& log) {
    int n = 0;
    for (const engine::LogLine& line : log.Lines()) {
      const bool transport = line.text.find("ConnectGameServer") != std::string::npos ||
                             line.text.find("game server") != std::string::npos ||
                             line.text.find("game-server address") != std::string::npos;
      // A line counts only if it is an error and holds none of the three transport texts. Warnings
      // are left out, so tests that care about those count them separately.
      if (line.level == engine::LogLevel::Error && !transport) ++n;
    }
    return n;
  }
  static float Bar(const ClickAquaList& row) {
    return row.m_Parent->Child("Progress Bar_Gold")->GetComponent<engine::UISlider>()->value();
  }
};

TEST_F(AquaPopups, TheSceneHoldsThePopupsAndTheirButtons) {
  ASSERT_TRUE(Open());
  // The buttons and labels that the tests and the click handlers reach by path. A renamed object
  // shows up here by its path and not as a null pointer in another test.
  for (const std::string& p :
       {std::string(kFishInfo) + "/Sell_value/Label", std::string(kFishInfo) + "/FishPanel",
        std::string("UI Root (2D)/") + AquaFishInfo::kHeightLabel, std::string(kFishInfo) + "/Button_Move",
        std::string(kFishInfo) + "/Button_Close", std::string(kListPopup) + "/Grid/AquaList_1/Button",
        std::string(kListPopup) + "/Button_havest", std::string(kListPopup) + "/Button_close",
        std::string("Gold_effect_Aqua/Camera"),
        std::string("AquariumList/Camera/Anchor/popup/Anchor - Center/Window Root/Button_havestAll")})
    EXPECT_NE(At(p), nullptr) << p;
  // The tank actions' popups, each with its close button; the sale confirmations with their price.
  const std::string popups = "Aquarium_Popup/Camera/Anchor/Panel/";
  for (const char* p :
       {"Panel_AquaSell", "Panel_AquaSell2", "Panel_FishExist", "Panel_BaseAqua", "Panel_MoveAqua"}) {
    auto* close = At(popups + p + "/Button_close");
    ASSERT_NE(close, nullptr) << p;
    EXPECT_NE(close->GetComponentByName("ClickCloseAquaListBtn"), nullptr) << p;
  }
  for (const char* p : {"Panel_AquaSell", "Panel_AquaSell2"})
    EXPECT_NE(At(popups + p + "/Panel_BuyAqua/aqua_buy_cost/Labelprice"), nullptr) << p;
  // The grid itself has no scroll view; it must sit directly under the object that does.
  EXPECT_NE(Manager().MoveAquaGrid->parent()->GetComponentByName("UIScrollView"), nullptr);
  const std::vector<std::pair<std::string, std::vector<std::string>>> templates = {
      {AquariumManager::kMoveRow,
       {"Label_name", "Label_maxgold", "Label_maxfish", "Label_Gold", "Label_Cash", "Label_NowFish",
        "Progress Bar_Gold", "Icon_aqua", "Button"}},
      {AquariumManager::kTankRow, {"Button_reresent", "Button_sell"}},
  };
  for (const auto& [path, children] : templates) {
    engine::Template tmpl = engine::LoadTemplate(path);
    ASSERT_TRUE(tmpl) << path;
    engine::GameObject* made = engine::Instantiate(tmpl);
    for (const std::string& c : children) EXPECT_NE(made->Child(c), nullptr) << path << " " << c;
  }
  for (const char* c : {"ClickAquaListBtn", "AquaListBtn"})
    EXPECT_NE(At("UI Root (2D)/Camera/Anchor/Panel_2/Button_AquaList")->GetComponentByName(c), nullptr) << c;
  EXPECT_NE(At("AquaManager")->GetComponentByName("AquaFishAdd"), nullptr);
  EXPECT_EQ(Manager().FishInfo.get(), At(kFishInfo));
  engine::Template row = engine::LoadTemplate(AquariumManager::kFishRow);
  ASSERT_TRUE(row);
  EXPECT_NE(engine::Instantiate(row)->GetComponentByName("AquaFishInfo"), nullptr);
}

// Covers the replacement of one fish by another while the popup stays open. Sequence number,
// price, height and model must change together, or the popup would mix two fish.
TEST_F(AquaPopups, TouchingTwoFishInTurnLeavesTheSecondOpen) {
  OpenWithTwoFish();
  engine::LogCapture log;
  Touch(FishRow(0));
  EXPECT_TRUE(ShownSelf(kFishInfo));
  EXPECT_EQ(Text(std::string(kFishInfo) + "/Sell_value/Label"), "40");
  EXPECT_EQ(Text(std::string("UI Root (2D)/") + AquaFishInfo::kHeightLabel), "25.5cm");
  EXPECT_EQ(engine::TextOrEmpty(so().curFishSeq), "11");
  EXPECT_EQ(PanelModels(), std::vector<std::string>{"f101_01_01"});
  EXPECT_EQ(SceneErrors(log), 0) << "an empty model slot takes its first model";

  Touch(FishRow(1));
  EXPECT_EQ(engine::TextOrEmpty(so().curFishSeq), "12");
  EXPECT_EQ(Text(std::string(kFishInfo) + "/Sell_value/Label"), "75");
  EXPECT_EQ(Text(std::string("UI Root (2D)/") + AquaFishInfo::kHeightLabel), "30cm");
  // Comparing the whole list proves two things at once: the second model has arrived and the first
  // one is gone.
  EXPECT_EQ(PanelModels(), std::vector<std::string>{"f102_01_02"});
  EXPECT_FALSE(so().AquaFishSelect);
  EXPECT_EQ(Rows("FishCrowd").size(), 2u) << "the popup's model is not one of the swimming fish";

  // Without a sale price child the rest still opens the fish.
  engine::DestroyImmediate(At(std::string(kFishInfo) + "/Sell_value"));
  Touch(FishRow(0));
  // The price label's parent was removed, yet the number and the height still change back to fish
  // 11, so a missing label does not stop the rest.
  EXPECT_EQ(engine::TextOrEmpty(so().curFishSeq), "11");
  EXPECT_EQ(Text(std::string("UI Root (2D)/") + AquaFishInfo::kHeightLabel), "25.5cm");
}

TEST_F(AquaPopups, WithoutFishInfoATouchDoesNothing) {
  OpenWithTwoFish();
  engine::DestroyImmediate(At("Fish_info"));
  // Neither fish has the number 900. If it is still there after the touch, the touch ended before
  // it wrote any selection.
  so().curFishSeq = "900";
  engine::LogCapture log;
  Touch(FishRow(0));
  EXPECT_EQ(engine::TextOrEmpty(so().curFishSeq), "900");
  EXPECT_FALSE(so().AquaFishSelect);
  EXPECT_FALSE(ShownSelf(kFishInfo));
  EXPECT_EQ(SceneErrors(log), 0);
}

TEST_F(AquaPopups, TheFriendSceneShowsTheLastVisitorOnlyWhenKnown) {
  OpenWithTwoFish();
  // The loop hangs each new object under the previous one and moves on, so panel ends up as the
  // innermost object, Panel_userdata2, which holds the labels.
  engine::GameObject* panel = engine::GameObject::Create(AquaFishInfo::kFriendRoot);
  for (const char* n : {"Camera", "fish_info", "Panel_userdata2"})
    panel = engine::GameObject::Create(n, panel);
  engine::GameObject::Create("Label_id", panel)->AddComponent<engine::UILabel>();
  engine::GameObject::Create("Label_level", panel)->AddComponent<engine::UILabel>();
  engine::GameObject::Create("Label_minnum", engine::GameObject::Create("minute", panel))
      ->AddComponent<engine::UILabel>();

  // The first fish has no last visitor, so the touch has to hide the panel that was just built.
  Touch(FishRow(0));
  EXPECT_FALSE(panel->activeSelf());

  auto* fish = FishRow(1)->GetComponent<aquafishcom>();
  fish->m_LastCharName = "Kai";
  fish->m_LastCharLev = "12";
  // The text reaches the minute label unchanged: 35 is shown as 35, with no conversion from
  // seconds as for the friend's last access.
  fish->m_LastAccess = "35";
  Touch(FishRow(1));
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->Child("Label_id")->GetComponent<engine::UILabel>()->text, "Kai");
  EXPECT_EQ(panel->Child("Label_level")->GetComponent<engine::UILabel>()->text, "12");
  EXPECT_EQ(panel->Child("minute/Label_minnum")->GetComponent<engine::UILabel>()->text, "35");
}

struct CounterCase {
  const char* name;
  const char *cur, *max, *perSec;
  float fps;
  std::vector<std::string> shown;  // "Gold_Slash" at the start, then after each step
  float lastBar;
};

TEST_F(AquaPopups, AListRowCountsItsGoldOnceASecondKeepingTheFraction) {
  // The start is rounded with halves going to the even number, so 94.5 begins as 94 and 7.5 as 8.
  // From there the fraction is kept: 94.5 shows 94, 95 shows 95, 95.5 shows 96. With quarters,
  // 8.25 and 8.5 show 8 and 8.75 shows 9. At 0.4 frames a second a frame lasts 2.5 seconds but
  // still adds 3 once, so three frames give 19 of 100, a bar of 0.19.
  const CounterCase cases[] = {
      {"a half start and rate",
       "94.5",
       "100",
       "0.5",
       4,
       {"94", "94", "95", "96", "96", "96", "97", "98", "98", "98", "99", "100", "100", "100"},
       1.0f},
      {"quarter steps up to the maximum", "7.5", "9", "0.25", 4, {"8", "8", "8", "9", "9", "9"}, 1.0f},
      {"a frame longer than the step adds once", "10", "100", "3", 0.4f, {"10", "13", "16", "19"}, 0.19f},
      {"values never set show 0", "", "", "", 4, {"0", "0", "0"}, 0.0f},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open());
    engine::Runtime::Get().SetFrameRate(c.fps);
    engine::LogCapture log;
    ClickAquaList* row = ListRow("7", c.cur, c.max, c.perSec);
    EXPECT_EQ(row->m_Parent->Child("Gold_max")->GetComponent<engine::UILabel>()->text, *c.max ? c.max : "0");
    EXPECT_EQ(Shown(*row), c.shown[0]);
    for (std::size_t i = 1; i < c.shown.size(); ++i) {
      // One step a second: at 4 frames a second the fourth frame makes it.
      const int frames = c.fps >= 1 ? static_cast<int>(c.fps) : 1;
      for (int f = 1; f < frames; ++f) {
        Step();
        EXPECT_EQ(Shown(*row), c.shown[i - 1]) << "step " << i << " frame " << f;
      }
      Step();
      EXPECT_EQ(Shown(*row), c.shown[i]) << "step " << i;
    }
    EXPECT_NEAR(Bar(*row), c.lastBar, 1e-6f);
    EXPECT_EQ(log.Count("list row") + log.Count("ClickAquaList"), 0) << "unset values are no fault";
    // The rate belongs to the runtime and outlasts the case, so it is put back before the next
    // scene is opened.
    engine::Runtime::Get().SetFrameRate(60);
  }
  // The scene's own row holds no values: it shows 0 and never divides by zero.
  EXPECT_EQ(Text(std::string(kListPopup) + "/Grid/AquaList_1/Gold_Slash"), "0");
  EXPECT_EQ(At(std::string(kListPopup) + "/Grid/AquaList_1/Progress Bar_Gold")
                ->GetComponent<engine::UISlider>()
                ->value(),
            0.0f);
}

TEST_F(AquaPopups, AListRowShowsItsTankOnlyAfterTheListButton) {
  OpenWithTwoFish();
  ClickAquaList* row = ListRow("7", "10", "100", "1");
  // Removes the requests made while opening, so that the first click can be seen to send nothing.
  so().m_SendPacketList.clear();
  engine::Runtime::Get().StepSeconds(1);
  row->OnClick();
  EXPECT_TRUE(SentIds().empty());
  EXPECT_EQ(so().m_CurAquaSeq, "");
  EXPECT_EQ(Rows("FishCrowd").size(), 2u);

  // The list button sets m_AquaListType to "AquaList", which the row checks before it acts. The
  // same click on the same row was without effect a moment ago and shows tank 7 afterwards.
  At("UI Root (2D)/Camera/Anchor/Panel_2/Button_AquaList")->GetComponent<ClickAquaListBtn>()->OnClick();
  EXPECT_EQ(so().m_AquaListType, "AquaList");
  EXPECT_EQ(SentIds(), std::vector<std::string>{"aquarium_list"});
  // The tank list request of the button is dropped, leaving the fish request of the row as the
  // first one in the queue.
  so().m_SendPacketList.clear();
  engine::Runtime::Get().StepSeconds(1);
  row->OnClick();
  EXPECT_EQ(so().m_CurAquaSeq, "7");
  ASSERT_EQ(SentIds(), std::vector<std::string>{"aquarium_fish_list"});
  EXPECT_EQ(Sent()[0]["aquarium_seq"], "7");
  EXPECT_TRUE(Rows("FishCrowd").empty()) << "the shown tank's models are cleared";

  // The popup's close button hides it.
  engine::Runtime::Get().StepSeconds(1);
  At(std::string(kListPopup) + "/Button_close")->GetComponentByName("ClickCloseAquaListBtn")->OnClick();
  EXPECT_FALSE(ShownSelf(kListPopup));
}

}  // namespace
}  // namespace aquatest
