// The attendance panel (its slots from the two tables, the level art, the notice, the stamps and
// the timed information popups), its close button, and the hot-time ticker's answer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSaver.h"
#include "core/interfaces/IRewards.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/csClickExitButton.h"
#include "data/CConvertKorean.h"
#include "data/csv/CSVReader.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"
#include "progress/attendance/AttendanceAnswers.h"
#include "progress/attendance/csPanel_Attendance.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

using engine::GameObject;
using nlohmann::json;

namespace {

// Scene paths for the lookups below. The panel is an instance made when an answer arrives, so its
// path finds nothing before the first answer or after a close. The basic popup is only hidden and
// shown again.
const std::string kAnchor = "UI/Camera/Anchor/";
const std::string kPanel = kAnchor + "Panel_Attendance(Clone)";
const std::string kTicker = "UI/Camera/Anchor/Panel_HotTimeEvent/";
const std::string kBasic = "Popup_Basic/Camera";

// The whole client on the main menu, the character "Tide", attendance due.
class AttendanceTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    auto op = engine::Scenes::LoadSceneAsync("Scene_main");
    // Loading is asynchronous and advances with the stepped clock. Ten frames is the limit, so a
    // load that never finishes fails at the assertion below instead of hanging the test.
    for (int i = 0; i < 10 && !op->isDone; ++i) engine::Runtime::Get().Step();
    ASSERT_TRUE(op->succeeded);
    engine::Runtime::Get().Step();
    // These values feed the code under test: the play ID becomes "char_id" in the request, the
    // gender picks the reward column, the stored "Y" lets the information popups run, and the
    // language chooses the notice text.
    GameDataObject::GetInstance()->m_sLastPlayID = "Tide";
    so().CharacterGender = "M";
    GameSaver::attendance("Y");
    GameSaver::localLanguage(LOCAL_LANGUAGE::EN);
    analyzer = GameObject::Find("SceneManager")->GetOrAddComponent<PacketAnalyzer_fishing>();
    // Drops the requests queued while the client started, so that a test sees only those it caused
    // itself.
    Sent();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  // Returns the queued request bodies and empties the queue, so a second call in a row gives an
  // empty list. Look at other packet members before calling it, and keep the result if it is
  // needed twice.
  static std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList) out.push_back(p.m_PackData);
    so().m_SendPacketList.clear();
    return out;
  }
  // The assertion leaves only this helper when the handler call fails; the calling test runs on,
  // which is why tests check the panel pointer for null before they rely on it.
  void Answer(const std::string& resId, json body) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, std::move(body)));
  }
  /// The "curr_attend_ok" answer for `level` and `step`; the panel it opened.
  csPanel_Attendance* Attend(const std::string& level, const std::string& step) {
    Answer("curr_attend_ok",
           {{"category", "Fnd"}, {"attend_info", {{"attend_lvl", level}, {"attend_step", step}}}});
    GameObject* panel = testenv::At(kPanel);
    return panel ? panel->GetComponent<csPanel_Attendance>() : nullptr;
  }
  // Slots count from 1 to 10, as the object names do, not from 0.
  static std::string Slot(int k, const std::string& part) {
    return kPanel + "/Panel_Item_" + std::to_string(k) + "/" + part;
  }
  static engine::UISprite* Sprite(const std::string& path) {
    GameObject* o = testenv::At(path);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
  }
  // A missing object or sprite gives "<no sprite>", which can't be confused with a sprite whose
  // name is empty.
  static std::string Art(const std::string& path) {
    engine::UISprite* s = Sprite(path);
    return s ? s->spriteName : "<no sprite>";
  }
  static std::string Element(const std::string& name) { return kPanel + "/Panel_Attendance_Element/" + name; }
  /// What slot k shows: "<art>|<name>|<qty>|<frame>".
  static std::string Shows(int k) {
    return Art(Slot(k, "Item_Box/ItemIcon")) + "|" + testenv::LabelText(Slot(k, "Item_Box/Label_Name")) +
           "|" + testenv::LabelText(Slot(k, "Item_Box/Label_QTY")) + "|" +
           Art(Slot(k, "Item_Box/Sprite (itembox_normal)"));
  }
  // One character per slot, "x" for a visible stamp: step 2 gives "xx........".
  static std::string StampsShown() {
    std::string out;
    for (int k = 1; k <= 10; ++k) out += testenv::ShownSelf(Slot(k, "Panel_Attendance_Stamp")) ? "x" : ".";
    return out;
  }
  // Counts by component among the anchor's children, because a lookup by path yields one object
  // and would not reveal a second panel of the same name.
  static int Panels() {
    int n = 0;
    for (GameObject* child : testenv::At("UI/Camera/Anchor")->children())
      if (child->GetComponent<csPanel_Attendance>()) ++n;
    return n;
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

TEST_F(AttendanceTest, TheRequestsCarryTheirMembersInOrder) {
  Subsystems::Get<IRewards>().SendAttendanceInfo();
  Subsystems::Get<IRewards>().SendHottimeInfo();
  // Has to come before Sent(), which empties the list this loop reads.
  for (const PacketData& p : so().m_SendPacketList) EXPECT_FALSE(p.m_Scene.has_value()) << p.m_ReqID;
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"({"category":"Fnd","req_id":"curr_attend","char_id":"Tide"})",
                                              R"({"category":"Fnd","req_id":"curr_hottime"})"}));
}

TEST_F(AttendanceTest, TheHotTimeTitlesGoToTheTickerThroughTheServerTexts) {
  const json gold = {
      {"cond", "login"}, {"title", "hottime_gold"}, {"fr_time", "1"}, {"to_time", "2"}, {"adj_prob", "2"}};
  const json unknown = {{"title", "no_such_text"}};
  struct Case {
    const char* what;
    json list;
    bool tickerShown;
    std::vector<std::string> labels;  // the three labels' texts, "-" for a hidden one
  };
  const std::string goldText = LocalHelper::GetLangServer("hottime_gold").txt;
  // An unknown key shows an empty text, so an empty gold text would make the known and the unknown
  // title look alike and the cases below prove little.
  ASSERT_FALSE(goldText.empty());
  // Three labels serve a list of any length: with five titles the last two have no label. An
  // unknown title still takes up its label, shown but empty (""), while an unused label is hidden
  // ("-"). All cases use the same ticker, so the last one also proves that labels 2 and 3 are
  // hidden again after the longer list.
  const Case cases[] = {
      {"none", json::array(), false, {"-", "-", "-"}},
      {"one", json::array({gold}), true, {goldText, "-", "-"}},
      {"five", json::array({gold, unknown, gold, gold, gold}), true, {goldText, "", goldText}},
      {"unknown key", json::array({unknown}), true, {"", "-", "-"}},
  };
  for (const Case& c : cases) {
    // The entry 7 is not an object and has no title; it yields an empty string instead of being
    // dropped, so later titles keep their positions.
    SCOPED_TRACE(c.what);
    Answer("curr_hottime_ok", {{"category", "Fnd"}, {"hottime_list", c.list}});
    EXPECT_EQ(testenv::ShownSelf(kTicker + "Panel_HotTimeBg"), c.tickerShown);
    const char* labels[] = {"Label_HotTimeTitle", "Label_HotTimeTitle2", "Label_HotTimeTitle3"};
    for (int i = 0; i < 3; ++i) {
      const std::string path = kTicker + "HotTime_1st/" + labels[i];
      EXPECT_EQ(testenv::ShownSelf(path) ? testenv::LabelText(path) : "-", c.labels[i]) << labels[i];
    }
  }
  // Every title is handed on, in list order.
  EXPECT_EQ(attendanceanswers::HottimeTitles(json::array({gold, unknown, gold, 7, gold})),
            (std::vector<std::string>{"hottime_gold", "no_such_text", "hottime_gold", "", "hottime_gold"}));
}

TEST_F(AttendanceTest, TheAnswerMakesThePanelUnderTheAnchorFromTheSampleTables) {
  // Capturing starts before the answer, so that messages logged while the panel is made and filled
  // are counted too.
  engine::LogCapture log;
  csPanel_Attendance* panel = Attend("1", "3");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(log.Count("missing scene object"), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  GameObject& root = *panel->gameObject();
  EXPECT_EQ(root.transform.localScale(), engine::Vector3::One());
  EXPECT_EQ(root.transform.localPosition(), (engine::Vector3{0, 0, -500}));
  EXPECT_EQ(panel->attendanceLevel, "1");
  EXPECT_EQ(panel->attendanceCount, 3);
  EXPECT_EQ(panel->popupState, 1);
  EXPECT_EQ(panel->sex, "M");
  const std::string gold = CConvertKorean::GetText("65");
  // The name of a gold slot is built from the quantity and text "65", here "500 " and the gold
  // word; an ordinary item such as slot 4 shows its name from the item table.
  EXPECT_EQ(Shows(1), "itemicon_gold|500 " + gold + "|500|itembox_normal");
  EXPECT_EQ(Shows(4), "icon_hair_001|Straw Hat|1|itembox_normal");
  EXPECT_EQ(Shows(10), "icon_rod_002|Carbon Rod|1|itembox_rare");
  EXPECT_EQ(Sprite(Slot(4, "Item_Box/ItemIcon"))->atlas, panel->atlas_Hair);
  EXPECT_NE(panel->atlas_Hair, nullptr);
  EXPECT_EQ(root.Child("Button_Close")->GetComponent<csClickExitButton>()->targetObject.get(), &root);

  // A female character gets the other column.
  so().CharacterGender = "F";
  // The panel is still open, so this answer fills it again; the gender is read anew with each
  // answer, not just when the panel is made.
  panel = Attend("1", "3");
  EXPECT_EQ(panel->sex, "F");
  EXPECT_EQ(Shows(4), "icon_hair_101|Sun Hat|1|itembox_normal");
}

// Slots from small tables: each special id, the item atlases by category, the frames by grade,
// and what the tables leave open (an unknown item, a short level).
TEST_F(AttendanceTest, EachRewardKindFillsItsSlot) {
  csPanel_Attendance* panel = Attend("9", "0");  // a level the sample table lacks: slots untouched
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Shows(1), "|||itembox_normal");
  std::string gifts = "AttendLevel,Day,Desc,M,F,Qty,Cat\n";
  // The ids and categories pair up by position, one for each slot. Slots 6 and 10 hold the same
  // item under categories 0 and 4, so that only the category can explain their different atlases.
  const char* ids[] = {"gold",  "cash",  "gacha_0", "gacha_1", "enchant",
                       "i_rod", "i_etc", "i_odd",   "i_gone",  "i_rod"};
  const char* cats[] = {"9", "9", "9", "9", "9", "0", "9", "x", "1", "4"};
  // Builds one row per day for level 7; k = 5 gives "7,6,,i_rod,f_i_rod,6,0". The quantity equals
  // the slot number, so a row that landed in the wrong slot would show.
  for (int k = 0; k < 10; ++k)
    gifts += std::string("7,") + std::to_string(k + 1) + ",," + ids[k] + ",f_" + ids[k] + "," +
             std::to_string(k + 1) + "," + cats[k] + "\n";
  gifts += "8,1,,i_rod,i_rod,5,0\n8,2,,i_etc,i_etc,6,9\n";
  // Lays out an item row by column, counted from 0: id in 0, name in 1, grade in 6 and icon in 44.
  // The loop adds 37 commas, which leads to column 43, and the last comma opens column 44.
  // Changing the loop bounds moves the icon out of the column that is read.
  auto item = [](const char* id, const char* name, const char* grade, const char* icon) {
    std::string row = std::string(id) + "," + name + ",,,,," + grade;
    for (int c = 7; c < 44; ++c) row += ",";
    return row + "," + icon + "\n";
  };
  const std::string items = item("i_rod", "Rod", "1", "icon_r") + item("i_etc", "Etc", "3", "icon_e") +
                            item("i_odd", "Odd", "7", "icon_o") + item("i_rod", "Second Rod", "2", "icon_r2");
  CSVReader giftTable, itemTable;
  giftTable.parse(gifts, false);
  itemTable.parse(items, false);

  // The level is set directly because FillSlots takes the level and the sex from the panel, not
  // from its arguments.
  panel->attendanceLevel = "7";
  engine::LogCapture log;
  panel->FillSlots(giftTable, itemTable);
  EXPECT_EQ(Shows(1), "itemicon_gold|1 " + CConvertKorean::GetText("65") + "|1|itembox_normal");
  EXPECT_EQ(Shows(2), "itemicon_cash|2 " + CConvertKorean::GetText("66") + "|2|itembox_normal");
  EXPECT_EQ(Shows(3), "gacha_0|" + CConvertKorean::GetText("166") + "|3|itembox_normal");
  EXPECT_EQ(Shows(4), "gacha_1|" + CConvertKorean::GetText("167") + "|4|itembox_normal");
  EXPECT_EQ(Shows(5), "enchant|" + CConvertKorean::GetText("168") + "|5|itembox_normal");
  // Grade 1 gives the legend frame and, in slot 7, grade 3 the unique one. "Second Rod" with grade
  // 2 must not show up.
  EXPECT_EQ(Shows(6), "icon_r|Rod|6|itembox_legend");  // the first row of a repeated id
  EXPECT_EQ(Shows(7), "icon_e|Etc|7|itembox_unique");
  EXPECT_EQ(Shows(8), "icon_o|Odd|8|itembox_normal");  // unknown grade: the frame stays
  // An item missing from the table still gets its quantity, while art and name stay empty and the
  // id is logged once.
  EXPECT_EQ(Shows(9), "||9|itembox_normal");           // not in the item table
  EXPECT_EQ(Shows(10), "icon_r|Rod|10|itembox_legend");
  EXPECT_EQ(log.Count("i_gone"), 1);
  for (int k : {1, 2, 3, 4, 5, 7})
    EXPECT_EQ(Sprite(Slot(k, "Item_Box/ItemIcon"))->atlas, panel->atlas_Etc) << k;
  EXPECT_EQ(Sprite(Slot(6, "Item_Box/ItemIcon"))->atlas, panel->atlas_Rod);
  EXPECT_EQ(Sprite(Slot(10, "Item_Box/ItemIcon"))->atlas, panel->atlas_Float);
  // An unknown category leaves the atlas the slot had (here the Etc atlas of the sample fill).
  EXPECT_EQ(Sprite(Slot(8, "Item_Box/ItemIcon"))->atlas, nullptr);

  // The female column; then a level with two rows left fills two slots and leaves the rest.
  panel->sex = "F";
  panel->FillSlots(giftTable, itemTable);
  // The failed lookup clears art and name but not the frame, so the legend frame of the male fill
  // before it remains.
  EXPECT_EQ(Shows(6), "||6|itembox_legend");  // "f_i_rod" is no item
  panel->sex = "M";
  panel->attendanceLevel = "8";
  panel->FillSlots(giftTable, itemTable);
  EXPECT_EQ(Shows(1), "icon_r|Rod|5|itembox_legend");
  EXPECT_EQ(Shows(2), "icon_e|Etc|6|itembox_unique");
  // Level 8 has rows for days 1 and 2 only. Slot 3 keeps what the female fill left, where
  // "f_gacha_0" was neither a special id nor an item.
  EXPECT_EQ(Shows(3), "||3|itembox_normal");  // as the female fill left it
}

TEST_F(AttendanceTest, TheLevelArtAndTheNoticeFollowTheLevelTheCountAndTheLanguage) {
  struct Case {
    const char* level;
    const char* step;
    const char* bg;
    const char* lvnum;
    const char* mission;
    const char* notice;
  };
  // The notice counts 10 minus the step, so step 9 leaves 1 and step 10 leaves 0 and switches to
  // the completed mission art. Level 0 has its own background, the name "NONE" for the other two
  // sprites, and no notice. The step "many" can't be read as a number: it counts as 0, leaves 10,
  // and is logged once.
  const Case cases[] = {
      {"0", "4", "Img_Attendance_bg_comeback", "NONE", "NONE", ""},
      {"2", "0", "Img_Attendance_bg_lv2", "Img_Attendance_lv2", "Img_Attendance_mission",
       "(Remaining attendance till next level: 10 times)"},
      {"2", "9", "Img_Attendance_bg_lv2", "Img_Attendance_lv2", "Img_Attendance_mission",
       "(Remaining attendance till next level: 1 times)"},
      {"3", "10", "Img_Attendance_bg_lv3", "Img_Attendance_lv3", "Img_Attendance_mission_complete",
       "(Remaining attendance till next level: 0 times)"},
      {"1", "many", "Img_Attendance_bg_lv1", "Img_Attendance_lv1", "Img_Attendance_mission",
       "(Remaining attendance till next level: 10 times)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + "/" + c.step);
    // A fresh capture for each case keeps the single message of the "many" case out of the other
    // counts.
    engine::LogCapture log;
    csPanel_Attendance* panel = Attend(c.level, c.step);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Art(Element("Sprite_Attendance_bg")), c.bg);
    EXPECT_EQ(Art(Element("Sprite_Attendance_lvnum")), c.lvnum);
    EXPECT_EQ(Art(Element("Sprite_Attendance_mission")), c.mission);
    EXPECT_EQ(testenv::LabelText(Element("Label_Next_Level_Noti")), c.notice);
    EXPECT_EQ(log.Count("is not a number"), std::string(c.step) == "many" ? 1 : 0);
  }
  // The mission art is resized to its art.
  Attend("1", "10");
  engine::UISprite* mission = Sprite(Element("Sprite_Attendance_mission"));
  const engine::SpriteInfo* art = mission->GetAtlasSprite();
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(mission->width, art->width);
  EXPECT_EQ(mission->height, art->height);

  struct Language {
    LOCAL_LANGUAGE language;
    const char* notice;
  };
  // The order matters: DEFAULT sets no text of its own, so it shows the Japanese notice only
  // because that case ran just before it. Step 3 leaves 7 in each language.
  const Language languages[] = {
      {LOCAL_LANGUAGE::KR, "(다음 레벨까지 남은 출석: 7 회)"},
      {LOCAL_LANGUAGE::CN, "(剩余的出勤到一个新的水平: 7 次)"},
      {LOCAL_LANGUAGE::JP, "(次のレベルまでの残りの出席た: 7 回)"},
      {LOCAL_LANGUAGE::DEFAULT, "(次のレベルまでの残りの出席た: 7 回)"},  // another value keeps the text
  };
  for (const Language& l : languages) {
    GameSaver::localLanguage(l.language);
    Attend("1", "3");
    EXPECT_EQ(testenv::LabelText(Element("Label_Next_Level_Noti")), l.notice) << static_cast<int>(l.language);
  }
}

TEST_F(AttendanceTest, EachEarnedSlotIsStampedAndTheNewestAnimated) {
  struct Case {
    const char* step;
    const char* stamps;
  };
  // The full card comes before step 2 on purpose: the same panel is filled again, so stamps 3 to
  // 10 must be taken away, not merely added as the step rises.
  for (const Case& c : {Case{"0", ".........."}, Case{"1", "x........."}, Case{"10", "xxxxxxxxxx"},
                        Case{"2", "xx........"}}) {
    SCOPED_TRACE(c.step);
    Attend("1", c.step);
    EXPECT_EQ(StampsShown(), c.stamps);
    for (int k = 1; k <= 10; ++k) {
      // The slot's background art has to change together with the stamp object, for stamped and
      // unstamped slots alike.
      const bool stamped = c.stamps[k - 1] == 'x';
      EXPECT_EQ(Art(Slot(k, "Sprite (Img_Attendance_item)")),
                stamped ? "Img_Attendance_item_stamp" : "Img_Attendance_item")
          << k;
    }
  }
  // The newest stamp's animation starts again from its first frame; earlier ones are left alone.
  Attend("1", "3");
  auto animation = [](int k) {
    return testenv::At(Slot(k, "Panel_Attendance_Stamp/Sprite (Img_Attendance_stamp)"))
        ->GetComponent<engine::UISpriteAnimation>();
  };
  ASSERT_GT(animation(3)->frames(), 1);
  // Both animations are paused first so that a restart can be seen: after Set with step 3 only
  // slot 3, the newest, may be playing, and slot 2 must still be paused.
  animation(2)->Pause();
  animation(3)->Pause();
  testenv::At(kPanel)->GetComponent<csPanel_Attendance>()->Set("1", "3");
  EXPECT_TRUE(animation(3)->isPlaying());
  EXPECT_EQ(animation(3)->frameIndex(), 0);
  EXPECT_FALSE(animation(2)->isPlaying());
}

// The information popups on the stepped clock, the basic popup held open as the player would.
TEST_F(AttendanceTest, TheInformationPopupsRunTheirStatesAndOnlyThenTheCloseButtonWorks) {
  struct Case {
    const char* level;
    const char* step;
    const char* second;  // the text after "163", or none
  };
  // A second popup comes only at step 10: text "164" at level 2 and "165" at level 3. Step 9 goes
  // from state 2 straight to state 4.
  for (const Case& c : {Case{"2", "10", "164"}, Case{"3", "10", "165"}, Case{"3", "9", nullptr}}) {
    SCOPED_TRACE(std::string(c.level) + "/" + c.step);
    csPanel_Attendance* panel = Attend(c.level, c.step);
    ASSERT_NE(panel, nullptr);
    // The checks straddle each delay. The first popup is absent after 2.4 s and open after 2.6 s,
    // so the change falls between the two.
    engine::Runtime::Get().StepSeconds(2.4);
    EXPECT_EQ(panel->popupState, 1);
    EXPECT_FALSE(testenv::ShownSelf(kBasic));
    // A close before the popups are over does nothing.
    panel->gameObject()->SendMessage("ClickExitButton");
    EXPECT_NE(testenv::At(kPanel), nullptr);
    EXPECT_TRUE(Sent().empty());
    engine::Runtime::Get().StepSeconds(0.2);
    EXPECT_EQ(panel->popupState, 2);
    ASSERT_TRUE(testenv::ShownSelf(kBasic));
    EXPECT_EQ(testenv::LabelText(kBasic + "/Anchor/popup_a-1/text"), CConvertKorean::GetText("163"));
    // Held open, nothing moves on.
    engine::Runtime::Get().StepSeconds(5);
    EXPECT_EQ(panel->popupState, 2);
    // Hiding the popup stands for the player closing it, and only then does the next delay run:
    // still state 2 after 0.7 s, moved on after 0.9 s.
    testenv::At(kBasic)->SetActive(false);
    engine::Runtime::Get().StepSeconds(0.7);
    EXPECT_EQ(panel->popupState, 2);
    engine::Runtime::Get().StepSeconds(0.2);
    if (c.second) {
      EXPECT_EQ(panel->popupState, 3);
      ASSERT_TRUE(testenv::ShownSelf(kBasic));
      EXPECT_EQ(testenv::LabelText(kBasic + "/Anchor/popup_a-1/text"), CConvertKorean::GetText(c.second));
      engine::Runtime::Get().StepSeconds(2);
      EXPECT_EQ(panel->popupState, 3);
      testenv::At(kBasic)->SetActive(false);
      // The delay after the second popup is shorter: state 3 holds at 0.4 s and has ended by 0.6
      // s.
      engine::Runtime::Get().StepSeconds(0.4);
      EXPECT_EQ(panel->popupState, 3);
      engine::Runtime::Get().StepSeconds(0.2);
    } else {
      EXPECT_FALSE(testenv::ShownSelf(kBasic));
    }
    EXPECT_EQ(panel->popupState, 4);
    // State 4 comes first, and isDone is checked one frame later; the close button depends on
    // isDone, so the click has to wait for this step.
    engine::Runtime::Get().Step();
    EXPECT_TRUE(panel->isDone);
    // The close button: the main menu is asked again and the panel goes.
    GameObject* close = testenv::At(kPanel + "/Button_Close");
    ASSERT_TRUE(engine::Input::IsClickable(close));
    engine::Input::Click(close);
    // The panel's removal is checked after another frame, not straight after the click.
    engine::Runtime::Get().Step();
    EXPECT_EQ(testenv::At(kPanel), nullptr);
    // Kept in a variable because Sent() empties the queue and two checks need the result.
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("req_id":"main_scene_info")"), std::string::npos);
    engine::Runtime::Get().StepSeconds(0.6);
  }
}

TEST_F(AttendanceTest, WithoutTheStoredFlagThePanelClosesAtOnceWithoutPopups) {
  GameSaver::attendance("N");
  // Step 10 would normally bring popups, so their absence here comes from the stored flag "N". One
  // frame is enough to set isDone, and the 5 s that follow go well past the 2.6 s by which a first
  // popup would have opened.
  csPanel_Attendance* panel = Attend("1", "10");
  ASSERT_NE(panel, nullptr);
  engine::Runtime::Get().Step();
  EXPECT_TRUE(panel->isDone);
  engine::Runtime::Get().StepSeconds(5);
  EXPECT_FALSE(testenv::ShownSelf(kBasic));
  panel->gameObject()->SendMessage("ClickExitButton");
  engine::Runtime::Get().Step();
  EXPECT_EQ(testenv::At(kPanel), nullptr);
}

// A second answer while the panel is open (the automatic request and a button press) refills
// that panel and starts its popups over.
TEST_F(AttendanceTest, ASecondAnswerRefillsTheOpenPanel) {
  // Step 5 brings a single popup, so closing it and waiting 1 s is enough to finish the sequence
  // and set isDone before the second answer arrives.
  csPanel_Attendance* panel = Attend("1", "5");
  engine::Runtime::Get().StepSeconds(2.6);
  ASSERT_EQ(panel->popupState, 2);
  testenv::At(kBasic)->SetActive(false);
  engine::Runtime::Get().StepSeconds(1);
  ASSERT_TRUE(panel->isDone);
  // The same pointer and a count of one show that the open panel was used again. Its state, timer
  // and isDone must all be reset, or the new popups would not run, and the stamps drop from five
  // to one.
  EXPECT_EQ(Attend("2", "1"), panel);
  EXPECT_EQ(Panels(), 1);
  EXPECT_FALSE(panel->isDone);
  EXPECT_EQ(panel->popupState, 1);
  EXPECT_EQ(panel->checkTime, 0);
  EXPECT_EQ(StampsShown(), "x.........");
  EXPECT_EQ(Art(Element("Sprite_Attendance_bg")), "Img_Attendance_bg_lv2");

  // A panel that has been closed is made afresh.
  engine::Runtime::Get().StepSeconds(2.6);
  testenv::At(kBasic)->SetActive(false);
  engine::Runtime::Get().StepSeconds(1);
  panel->ClickExitButton();
  engine::Runtime::Get().Step();
  EXPECT_EQ(Panels(), 0);
  EXPECT_NE(Attend("1", "1"), nullptr);
  EXPECT_EQ(Panels(), 1);
}

}  // namespace
