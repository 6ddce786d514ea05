/*
 * Covers two displays of character stats: the item detail rows written by CCharacterStatusInfo and
 * the help popup opened by StatHelpShow. For the rows, an item is put into the static Operand,
 * ShowDetailInfo() lays it out on the objects of DetailArea, and Rows() reads back what is shown.
 * For the popup, the test builds the UI/Camera/Anchor chain by hand and follows the copies made
 * under the anchor.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "character/CharacterFixture.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/stats/StatHelpShow.h"
#include "platform/Input.h"
#include "platform/Log.h"

using chartest::CharacterTest;
using engine::GameObject;
using Sheet = CCharacterStatusInfo;

namespace {

/// The stat object with its ten rows, and a description object with both optional children.
struct DetailArea {
  GameObject* stat = GameObject::Create("STAT");
  GameObject* text = GameObject::Create("TEXT");
  DetailArea() {
    // Rows 0 to 9 exist and no more, which the overflow check in the detail test relies on.
    for (int i = 0; i < 10; ++i) {
      for (const char* part : {"LabelStat", "LabelStatValue"}) {
        GameObject* row = GameObject::Create(part + std::to_string(i));
        row->AddComponent<engine::UILabel>();
        row->SetParent(stat);
      }
    }
    GameObject* bar = GameObject::Create("SlicedSprite (bg_goldbar)");
    bar->AddComponent<engine::UISprite>();
    bar->SetParent(text);
    GameObject* quest = GameObject::Create("Label_quest");
    quest->AddComponent<engine::UILabel>();
    quest->SetParent(text);
  }
  /// Row number -> text of the shown rows ("" for a shown row without text of its own).
  std::map<int, std::string> Rows() const {
    std::map<int, std::string> rows;
    for (int i = 0; i < 10; ++i) {
      GameObject* row = stat->Child("LabelStat" + std::to_string(i));
      // A hidden row is left out of the map and a shown empty one is kept as "", so comparing maps
      // checks visibility and text together.
      if (row->activeSelf()) rows[i] = row->GetComponent<engine::UILabel>()->text;
    }
    return rows;
  }
};

}  // namespace

TEST_F(CharacterTest, DetailRowsListPositiveStatsThenAbilityAndDescriptionOnEvenRows) {
  // Each name is its own table key with an "s" in front, so an expected row such as "s13" shows
  // which entry was looked up.
  for (const char* n : {"0", "1", "2", "13", "3", "5", "7"})
    CConvertKorean::KoreaHashTable[n] = std::string("s") + n;
  struct Case {
    const char* name;
    SStatusInfo item;
    std::map<int, std::string> rows;
  };
  const std::string o = "[FEA032]";
  // Values are rounded and only those above zero get a row: 0.6 is listed as 1, while 0.4 and -4
  // are dropped. Ability and description each start on the next free even row. Three stats fill
  // rows 0 to 2, so the ability goes to 4 and the description to 6. An empty description still
  // shows its row.
  const std::vector<Case> cases = {
      {"two stats and an ability",
       {.Atk = "30", .m_TensionRecovery = "10", .m_ReelSpeed = "0", .m_Ability = "Ab", .m_ItemDesc = "D"},
       {{0, "s0" + o + "30"}, {1, "s2" + o + "10"}, {2, "Ab"}, {4, "D"}}},
      {"three stats",
       {.Atk = "1", .Exp_Per = "0.6", .Gold_Per = "2.4", .m_ItemDesc = "D"},
       {{0, "s0" + o + "1"}, {1, "s5" + o + "2"}, {2, "s7" + o + "1"}, {4, "D"}}},
      {"three stats and an ability",
       {.Atk = "1", .Cri_Per = "2", .m_FishTime = "3", .m_Ability = "Ab"},
       {{0, "s0" + o + "1"}, {1, "s13" + o + "3"}, {2, "s3" + o + "2"}, {4, "Ab"}, {6, ""}}},
      {"nothing positive", {.Atk = "-4", .Cri_Per = "0.4"}, {{0, ""}}},
  };
  // All cases share one area, so rows left showing by the case before would spoil the comparison:
  // the third reaches row 6, the fourth may show row 0 only.
  DetailArea area;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet::Operand = c.item;
    Sheet::ShowDetailInfo(*area.stat, *area.text);
    EXPECT_EQ(area.Rows(), c.rows);
    EXPECT_EQ(area.text->Child("Label_quest")->GetComponent<engine::UILabel>()->text,
              engine::TextOrEmpty(c.item.m_ItemDesc));
  }

  // All seven stats and an ability: the description would need row 10, which is not there.
  Sheet::Operand = {.Atk = "1",
                    .Exp_Per = "1",
                    .Gold_Per = "1",
                    .Cri_Per = "1",
                    .m_FishTime = "1",
                    .m_TensionRecovery = "1",
                    .m_ReelSpeed = "1",
                    .m_Ability = "Ab",
                    .m_ItemDesc = "D"};
  engine::LogCapture log;
  Sheet::ShowDetailInfo(*area.stat, *area.text);
  // The seven stats take rows 0 to 6 and the ability takes row 8, which makes eight; the
  // description is left out with a warning.
  EXPECT_EQ(area.Rows().size(), 8u);
  EXPECT_EQ(area.Rows().at(8), "Ab");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no row 10"), 1);

  Sheet::InitDetailInfo(*area.stat, *area.text);
  EXPECT_TRUE(area.Rows().empty());
}

TEST_F(CharacterTest, StatHelpOpensACopyPerClickAndItsButtonClosesIt) {
  GameObject* ui = GameObject::Create("UI");
  GameObject* anchor = GameObject::Create("Anchor");
  GameObject* camera = GameObject::Create("Camera");
  camera->SetParent(ui);
  anchor->SetParent(camera);
  GameObject* button = GameObject::Create("StatHelp");
  auto* show = button->AddComponent<StatHelpShow>();
  show->_stathelp = eStatHelp::e_StatHelp_BAG;
  // The component has found the anchor by the time it is added, so the UI chain must be built
  // before the button.
  ASSERT_EQ(show->_StatHelp_Position.get(), anchor);

  engine::Runtime::Get().Step(1.0f);  // past the click debounce of the engine's start
  show->OnClick();
  GameObject* popup = GameObject::Find("UI/Camera/Anchor/Panel_Stat_Ex(Clone)");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(show->_StatHelp_Panel.get(), popup);
  EXPECT_EQ(popup->transform.localPosition().z, -420.0f);

  engine::Runtime::Get().Step(1.0f);  // past the debounce
  show->_stathelp = eStatHelp::e_StatHelp_SHOP;
  show->OnClick();
  // The second click adds a copy and leaves the first open; _StatHelp_Panel now refers to the
  // newer one, at the depth for the shop.
  EXPECT_EQ(anchor->childCount(), 2);
  EXPECT_EQ(show->_StatHelp_Panel->transform.localPosition().z, -800.0f);

  // This closes the first copy, which the component no longer refers to, so the button must act on
  // its own popup and not on the latest.
  engine::Input::Click(popup->Child("Button_Close"));
  Step();
  EXPECT_EQ(anchor->childCount(), 1);
}
