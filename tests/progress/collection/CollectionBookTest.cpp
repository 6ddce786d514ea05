// The collection book's scene and templates, its opening, its requests and where a status answer
// goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language/LocalHelper.h"
#include "core/records/eScene.h"
#include "platform/Animation.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "progress/collection/CollectionBookFixture.h"
#include "progress/collection/CollectionPackets.h"
#include "progress/collection/book/IndexBookBaseInfo.h"
#include "progress/collection/detail/Detail_IndexBook.h"
#include "progress/collection/detail/SelectFishInfo.h"
#include "progress/collection/fishlist/IndexBookSetFish.h"

namespace collectiontest {
namespace {

using Texts = std::vector<std::string>;

// Guards the paths and references by name, so a renamed or dropped object fails here with its path
// rather than as an odd failure in a behaviour test.
TEST_F(CollectionBookTest, TheSceneAndTemplatesHoldEveryObjectTheBookLooksUp) {
  const std::string info = kInfo + "/";
  const std::string next = kNext + "/";
  const Texts paths = {
      "BackGround/Camera/IndexAnchor",
      kAnchor + "/Panel_userdata/userData/Label_level",
      kAnchor + "/Panel_userdata/userData/Label_id",
      kAnchor + "/Panel_userdata/Label_gold",
      kAnchor + "/Panel_userdata/Label_cash",
      kAnchor + "/Panel_userdata/Progress Bar",
      kAnchor + "/Panel_userdata/Label_exp",
      kListGrid,
      kList + "/PanelInfo/PanelBot/Label_ItemCnt",
      kList + "/PanelInfo/PanelBot/Icon/SlicedSprite (bg_itemspace)",
      next + "Button_Reward/Background",
      next + "Button_RewardComp",
      next + "Button_RewardDefault",
      next + "Button_FishList",
      kFishList + "/PanelPopupName/LabelName",
      kFishList + "/PanelFishValue/LabelNowFish",
      kFishList + "/PanelFishValue/LabelMaxfish",
      kFishGrid,
      kCover,
      kFishList + "/Button_before",
      kCube,
      info + "PanelFishImage/Label",
      info + "PanelFishImage/Sprite (icon_rarity)",
      info + "PanelMyRanking/LabelLength",
      info + "PanelMyRanking/PanelRankImage/Sprite (grade_s)",
      info + "PanelNumberOne/LabelUserName",
      info + "PanelNumberOne/LabelFishlength",
      info + "PanelNumberOne/PanelRankImage/Sprite (grade_s)",
      info + "PanelExit/ButtonExit",
      kHome + "/Background",
      "IndexBookSetFish",
  };
  // EXPECT rather than ASSERT, so one run reports all the missing paths.
  for (const std::string& path : paths) EXPECT_NE(At(path), nullptr) << path;
  // The references the scene sets.
  auto* header = At("BackGround")->GetComponent<IndexBookBaseInfo>();
  // ASSERT where the pointer is used on the next line, since going on with null would crash the
  // run.
  ASSERT_NE(header, nullptr);
  EXPECT_NE(header->m_IndexUserDataPenal.get(), nullptr);
  auto* texts = At(kInfo)->GetComponent<SelectFishInfo>();
  ASSERT_NE(texts, nullptr);
  for (bool set :
       {bool(texts->rarity), bool(texts->place), bool(texts->bait), bool(texts->supply), bool(texts->desc)})
    EXPECT_TRUE(set);
  auto* holder = At(kCube)->GetComponent<Detail_IndexBook>();
  ASSERT_NE(holder, nullptr);
  EXPECT_NE(holder->m_Parent.get(), nullptr);
  auto* animation = At(kCube)->GetComponent<engine::Animation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_NE(animation->GetClip("Index_fish_in"), nullptr);
  EXPECT_NE(animation->GetClip("Index_fish_out"), nullptr);

  struct Template {
    const char* path;
    // Paths relative to the template's root; "Button1/Cube1" is a child of "Button1".
    Texts parts;
  };
  const std::vector<Template> templates = {
      {"2D/Prefebs/indexbook_index",
       {"UISlicedSpriteAct", "LabelName", "LabelNowFish", "LabelMaxfish", "LabelSlash",
        "Sprite (txt_complete)", "Sprite (icon_reward)"}},
      {"2D/Prefebs/ScrollFishList",
       {"Button1", "Button1/LabelName1", "Button1/Cube1", "Button2", "Button2/LabelName2", "Button2/Cube2"}},
  };
  for (const Template& t : templates) {
    // The parts are looked up on a live copy, which is destroyed before the next template is
    // tried.
    engine::GameObject* copy = engine::Instantiate(engine::LoadTemplate(t.path));
    ASSERT_NE(copy, nullptr) << t.path;
    for (const std::string& part : t.parts) EXPECT_NE(copy->Child(part), nullptr) << t.path << " " << part;
    engine::Destroy(copy);
  }
}

// Checks the texts twice: through the client's lookup in its current language, then in the shipped
// file of each of the four languages, which the lookup alone would not cover.
TEST_F(CollectionBookTest, TheSampleCollectionsHaveTheirTextsInEachLanguage) {
  for (const char* key :
       {"col_000_nm", "col_000_desc", "col_001_nm", "col_001_desc", "col_legend_01_nm", "col_legend_01_desc"})
    EXPECT_FALSE(LocalHelper::GetLangServer(key).txt.empty()) << key;
  for (const char* lang : {"en", "kr", "cn", "jp"}) {
    const std::string path =
        std::string(TW_ASSETS_DIR) + "/ResourceBundle/doc/" + lang + "/language_server.json";
    const std::optional<std::string> text = engine::Files::Read(path);
    // The text is dereferenced below, so a file that can't be read has to stop the test here.
    ASSERT_TRUE(text.has_value()) << path;
    const json rows = json::parse(*text);
    int found = 0;
    // rfind with position 0 matches only at the start of the key, so this is a prefix test. Rows
    // with an empty text are not counted.
    for (const json& row : rows)
      if (row.value("key", "").rfind("col_", 0) == 0 && !row.value("txt", "").empty()) ++found;
    // Three collections with a name and a description each make 6. The count is exact, so another
    // "col_" text in these files also needs a change here.
    EXPECT_EQ(found, 6) << lang;
  }
}

TEST_F(CollectionBookTest, OpeningShowsTheHeaderAsksForTheListAndChoosesTheFirstCollection) {
  // The whole text is compared, so the order of the members matters as well as their values. Being
  // a list of one, it also shows that the opening sends nothing else.
  EXPECT_EQ(opening, Texts{R"({"category":"Fnd","req_id":"collection_list","char_id":"c1"})"});
  // The test has given no list answer yet, so this choice comes with the opening and does not wait
  // for the rows.
  EXPECT_EQ(so().IndexBookSelectObj, "col_000");
  EXPECT_EQ(SpriteOf(kHome + "/Background"), "btn_home");
  const std::string header = kAnchor + "/Panel_userdata/";
  EXPECT_EQ(Text(header + "userData/Label_level"), "1");
  EXPECT_EQ(Text(header + "userData/Label_id"), "c1");
  EXPECT_EQ(Text(header + "Label_gold"), "1,000");
  EXPECT_EQ(Text(header + "Label_cash"), "30");
  // 100 of the 400 level 1 needs: a whole number, no decimals.
  EXPECT_EQ(Text(header + "Label_exp"), "25");
}

TEST_F(CollectionBookTest, OpenedFromTheFishingSceneBtn3ReadsBack) {
  // Set before the scene is loaded a second time, as the button gets its sprite while the book
  // opens: "btn_home" in the fixture's own opening, "icon_back" after this one.
  so().m_BeforScene = "Scene_Ingame";
  ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_indexbook"));
  EXPECT_EQ(SpriteOf(kHome + "/Background"), "icon_back");
}

TEST_F(CollectionBookTest, EachRequestNamesItsMembersInOrder) {
  struct Case {
    // A plain function pointer, which a lambda without captures converts to, so the arguments are
    // written inside each lambda.
    void (*send)();
    const char* text;
    // The screen the request leaves in SendScene, or nothing when it must leave the slot alone.
    std::optional<eScene> asking;
  };
  const Case cases[] = {
      {[] { CollectionPackets::SendIndexBook(); },
       R"({"category":"Fnd","req_id":"collection_list","char_id":"c1"})", std::nullopt},
      {[] { CollectionPackets::SendFishCollection("col_003"); },
       R"({"category":"Fnd","req_id":"collection_status","char_id":"c1","collection_id":"col_003"})",
       eScene::SCENE_INDEX_BOOK},
      {[] { CollectionPackets::SendFishCollectionInStage("col_004", "Y", eScene::SCENE_STAGE_INFO); },
       R"({"category":"Fnd","req_id":"collection_status","char_id":"c1","collection_id":"col_004","need_info":"Y"})",
       eScene::SCENE_STAGE_INFO},
      {[] { CollectionPackets::SendIndexBookReward("col_005"); },
       R"({"category":"Fnd","req_id":"collection_reward","char_id":"c1","collection_id":"col_005"})",
       std::nullopt},
      {[] { CollectionPackets::SendCollectionTopRecord("1002"); },
       R"({"char_id":"c1","category":"Fnd","req_id":"collection_top_record","fish_id":"1002"})",
       std::nullopt},
  };
  for (const Case& c : cases) {
    // Filled with a screen that none of the cases asks for, so an untouched slot can be told from
    // one that was written.
    so().SendScene = eScene::SCENE_AQUA_INFO;
    c.send();
    // Exactly one request per call; the ASSERT also protects front() from an empty queue.
    ASSERT_EQ(so().m_SendPacketList.size(), 1u) << c.text;
    EXPECT_EQ(so().m_SendPacketList.front().m_PackData, c.text);
    // With no asking screen the expected value falls back to the one set above, which proves the
    // slot was not written.
    EXPECT_EQ(so().SendScene, c.asking.value_or(eScene::SCENE_AQUA_INFO)) << c.text;
    so().m_SendPacketList.clear();
  }
  // The second case set "col_003" and the later ones, with "col_004" and "col_005", did not
  // replace it: the in-stage and reward requests leave the book's open collection alone. This
  // check depends on the order of the cases.
  EXPECT_EQ(so().g_CollectionID, "col_003");
}

// The buttons read the chosen id at the moment of the click, so changing IndexBookSelectObj
// between clicks changes the request without any list being rebuilt.
TEST_F(CollectionBookTest, TheBooksButtonsAskForTheChosenCollection) {
  Click(kNext + "/Button_FishList", "SendIndexBookFishs");
  EXPECT_EQ(
      TakeSentTexts(),
      Texts{R"({"category":"Fnd","req_id":"collection_status","char_id":"c1","collection_id":"col_000"})"});
  so().IndexBookSelectObj = "col_007";
  // No list answer has picked a reward control in this test, so the button is turned on by hand.
  At(kNext + "/Button_Reward")->SetActive(true);
  Click(kNext + "/Button_Reward", "ClickRewardBtn");
  EXPECT_EQ(
      TakeSentTexts(),
      Texts{R"({"category":"Fnd","req_id":"collection_reward","char_id":"c1","collection_id":"col_007"})"});
  // Nothing chosen: the fish-list button sends nothing and keeps the list it has.
  auto* fish = IndexBookSetFish::Find();
  // A marker entry without a model: it must survive the click that sends nothing and be gone after
  // the click that sends.
  fish->m_IndexBookFishList.push_back({"f101_01_01", nullptr});
  so().IndexBookSelectObj.clear();
  Click(kNext + "/Button_FishList", "SendIndexBookFishs");
  EXPECT_TRUE(TakeSentIds().empty());
  EXPECT_EQ(fish->m_IndexBookFishList.size(), 1u);
  so().IndexBookSelectObj = "col_000";
  Click(kNext + "/Button_FishList", "SendIndexBookFishs");
  // The list is emptied when the request goes out, before any answer has come.
  EXPECT_TRUE(fish->m_IndexBookFishList.empty());
}

TEST_F(CollectionBookTest, AStatusAnswerGoesToTheScreenThatAsked) {
  // The book asked; another screen's request changed the slot before the answer came.
  CollectionPackets::SendFishCollection("col_000");
  // The answer below still carries the book's scene. If the handler read this shared slot instead,
  // the fish list would stay closed.
  so().SendScene = eScene::SCENE_STAGE_INFO;
  Answer("collection_status_ok", {{"collection_status", {Fish("1001", "Y")}}}, eScene::SCENE_INDEX_BOOK);
  EXPECT_TRUE(ShownSelf(kFishList));
  EXPECT_FALSE(ShownSelf(kList));
  EXPECT_FALSE(ShownSelf(kHome));
  EXPECT_EQ(so().m_CollectionFishCnt, 1);
  EXPECT_FALSE(so().g_StageIndexBook);

  // The same answer for another screen, with the book open, leaves the book alone.
  At(kFishList)->SetActive(false);
  // The popup was just hidden by hand, so the first answer can't pass for the second one. The log
  // shows whether the other screen's branch looked for objects this scene lacks.
  engine::LogCapture log;
  Answer("collection_status_ok", {{"collection_status", {Fish("1001", "Y")}}}, eScene::SCENE_STAGE_INFO);
  EXPECT_FALSE(ShownSelf(kFishList));
  EXPECT_EQ(log.Count("missing scene object"), 0);
}

// The button's state is worked out again as frames pass, so each change is followed by one step.
// The popups are shown one at a time to prove that either of them alone keeps the button hidden.
TEST_F(CollectionBookTest, Btn3ComesBackOnceNeitherPopupIsUp) {
  At(kHome)->SetActive(false);
  At(kFishList)->SetActive(true);
  engine::Runtime::Get().Step();
  EXPECT_FALSE(ShownSelf(kHome));
  At(kFishList)->SetActive(false);
  At(kInfo)->SetActive(true);
  engine::Runtime::Get().Step();
  EXPECT_FALSE(ShownSelf(kHome));
  At(kInfo)->SetActive(false);
  engine::Runtime::Get().Step();
  EXPECT_TRUE(ShownSelf(kHome));
}

TEST_F(CollectionBookTest, ARefusedRewardAsksForTheFullBagOnly) {
  // The code says that a bag is full and field1 says which one: "supply" comes back as the ctg of
  // the inventory request.
  Answer("collection_reward_fail", {{"code", "not_enough_inventory_field1"}, {"field1", "supply"}});
  EXPECT_EQ(TakeSentTexts(),
            Texts{R"({"category":"Fnd","req_id":"inventory_info","char_id":"c1","ctg":"supply"})"});
  // The slot is set along with the request, so the inventory answer is taken as asked for by this
  // screen.
  EXPECT_EQ(so().SendScene, eScene::SCENE_LUCK);
  // Another refusal and an empty code both end quietly, with no request and no popup, even though
  // field1 still names a bag.
  for (const char* code : {"not_enough_gold", ""}) {
    Answer("collection_reward_fail", {{"code", code}, {"field1", "supply"}});
    EXPECT_TRUE(TakeSentIds().empty()) << code;
    EXPECT_FALSE(Shown("Popup_Basic/Camera")) << code;
  }
}

}  // namespace
}  // namespace collectiontest
