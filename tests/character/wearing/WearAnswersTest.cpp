/*
 * Plays the server's answers to wearing an item or taking it off, and checks the sound, the popup
 * buttons, the player's model and the requests that follow. The scene passed to Answer says which
 * screen asked, but the open scene, the selected category and the player's gender also steer the
 * result, so a test prepares them before it answers. Requests are compared as ordered lists, which
 * makes their sequence part of the expected behaviour. Quests that ask for wearing an item are
 * reported along the same path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/wearing/WearFixture.h"
#include "character/worn/cosSelectInfo.h"
#include "core/records/TotalInfo.h"
#include "platform/Log.h"

namespace {

using chartest::WearTest;
using S = eScene;
using V = std::vector<std::string>;

// Adds a fishing scene with both player models and an inventory panel; the name "ItemPanel"
// reappears in the expected inventory calls.
class WearAnswers : public WearTest {
 protected:
  void FishingScene(const char* gender = "M") {
    ASSERT_TRUE(Open("Scene_Ingame"));
    // Both models are created below, so the gender decides which is used. "X" matches neither and
    // serves the tests as a player without a model.
    so().CharacterGender = gender;
    engine::GameObject::Create("base_m");
    engine::GameObject::Create("base_w");
    so().m_IngameInvenObj = engine::GameObject::Create("ItemPanel");
  }
};

TEST_F(WearAnswers, AnItemAnswerAsksAgainForWhatTheAskingScreenShows) {
  struct Case {
    const char* name;
    S scene;
    std::function<void()> screen;
    V requests;
  };
  // Returns a function instead of opening the screen at once, because the loop first resets the
  // scene for each row. The inner function copies tab, as it runs after this call has returned.
  auto myInfo = [this](int tab) {
    return [this, tab] {
      ASSERT_TRUE(Open("Scene_Myinfo_RE"));
      so().m_MyRoomClickMenuIndex = tab;
    };
  };
  auto fishing = [this](const char* ctg, const char* gender = "M") {
    return [this, ctg, gender] {
      FishingScene(gender);
      so().SelectItemCtg = ctg;
    };
  };
  // A quest of type "3" that asks for the same rod the loop puts into prevEquipItemName, so the
  // answer reports it.
  auto quest = [this] { Quest("31", "3", "2", "A1000_0_rod_1"); };
  auto nothing = [] {};
  // An open my-info screen outweighs the asking scene, except for the tutorial, which sends
  // nothing even there. Its tab picks the list: 0 asks for list 0, 1 for 2, 2 for 3, and the
  // supply tab for none. In the fishing scene the category picks it: rod and float list 0, pants
  // list 2, hair and accessory list 3, a bait the supply list, a skill none. The shop asks for
  // equip_info@25 only when no quest is reported.
  const std::vector<Case> cases = {
      {"tutorial", S::SCENE_TUTORIAL, nothing, {}},
      {"tutorial on the my-info screen", S::SCENE_TUTORIAL, myInfo(0), {}},
      {"my-info equipment tab",
       S::SCENE_MY_ROOM_INFO,
       myInfo(0),
       {"equip_info@18", "equip_info@18", "myitem_list:0", "stat_info"}},
      {"my-info costume tab",
       S::SCENE_MY_ROOM_INFO,
       myInfo(1),
       {"equip_info@18", "equip_info@18", "myitem_list:2", "stat_info"}},
      {"my-info hair tab",
       S::SCENE_MY_ROOM_INFO,
       myInfo(2),
       {"equip_info@18", "equip_info@18", "myitem_list:3", "stat_info"}},
      {"my-info supply tab",
       S::SCENE_MY_ROOM_INFO,
       myInfo(3),
       {"equip_info@18", "equip_info@18", "stat_info"}},
      {"my-info, asked for another screen",
       S::SCENE_SHOP_INFO,
       myInfo(0),
       {"equip_info@18", "equip_info@18", "myitem_list:0", "stat_info"}},
      {"my-info with a quest",
       S::SCENE_MY_ROOM_INFO,
       [&] {
         myInfo(0)();
         quest();
       },
       {"equip_info@18", "equip_info@18", "myitem_list:0", "quest_exec@23", "stat_info"}},
      {"shop", S::SCENE_SHOP_INFO, nothing, {"stat_info", "equip_info@25"}},
      {"shop with a quest", S::SCENE_SHOP_INFO, quest, {"quest_exec@23", "stat_info"}},
      {"default", S::SCENE_DEFAULT, nothing, {"equip_info@3", "myitem_list:0", "stat_info"}},
      {"fishing rod", S::SCENE_IN_GAME, fishing("0"), {"equip_info@3", "myitem_list:0", "stat_info"}},
      {"fishing float", S::SCENE_IN_GAME, fishing("4"), {"equip_info@3", "myitem_list:0", "stat_info"}},
      {"fishing bait", S::SCENE_IN_GAME, fishing("2"), {"equip_info@3", "myitem_supply_list", "stat_info"}},
      {"fishing hair", S::SCENE_IN_GAME, fishing("5"), {"equip_info@3", "myitem_list:3", "stat_info"}},
      {"fishing accessory", S::SCENE_IN_GAME, fishing("8"), {"equip_info@3", "myitem_list:3", "stat_info"}},
      {"fishing pants, female",
       S::SCENE_IN_GAME,
       fishing("7", "F"),
       {"equip_info@3", "myitem_list:2", "stat_info"}},
      {"fishing skill", S::SCENE_IN_GAME, fishing("9"), {"equip_info@3", "stat_info"}},
      {"fishing with a quest",
       S::SCENE_IN_GAME,
       [&] {
         fishing("0")();
         quest();
       },
       {"equip_info@3", "myitem_list:0", "quest_exec@23", "stat_info"}},
      // Without the model the handler ends before the quests and the stats.
      {"fishing without a model",
       S::SCENE_IN_GAME,
       [&] {
         fishing("0", "X")();
         quest();
       },
       {"equip_info@3", "myitem_list:0"}},
      {"another screen", S::SCENE_LUCK, nothing, {"stat_info"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open("Scene_stage"));  // neither the my-info screen nor the fishing scene
    // Quests of an earlier row would otherwise be reported again in the rows that expect none.
    progress->enableQuests.clear();
    progress->mainQuests.clear();
    so().prevEquipItemName = "A1000_0_rod_1";
    c.screen();
    // The count runs on over the rows, so the difference is checked. The sound plays once in each
    // of them, also for the tutorial rows that send nothing.
    const int sounds = WearSounds();
    Answer("myitem_equip_ok", c.scene);
    EXPECT_EQ(WearSounds(), sounds + 1);
    EXPECT_EQ(Requests(), c.requests);
  }
}

TEST_F(WearAnswers, AWornAccessorySwapsThePopupButtonsAndTheIconChanges) {
  FishingScene();
  so().SelectItemCtg = "8";
  so().SelectItemID = "acc_1";
  // The button has to be visible first, or finding it hidden afterwards would prove nothing.
  ASSERT_TRUE(ShownSelf(std::string(kPopup) + "Button_wear"));
  Answer("myitem_equip_ok", S::SCENE_IN_GAME);
  EXPECT_FALSE(ShownSelf(std::string(kPopup) + "Button_wear"));
  EXPECT_TRUE(ShownSelf(std::string(kPopup) + "Button_wearoff"));
  EXPECT_EQ(cosSelectInfo::mAccessoryName, "acc_1");
}

// The first answer shows the tip and lowers g_MyRoomTutorial. The second finds the flag down, so
// the number of tips stays at 1.
TEST_F(WearAnswers, TheMyInfoTutorialShowsItsTipOnce) {
  ASSERT_TRUE(Open("Scene_Myinfo_RE"));
  std::vector<std::string> tips;
  progress->showTutorial = [&](const std::string& id, engine::GameObject& o) {
    tips.push_back(id + " " + o.name());
  };
  so().g_MyRoomTutorial = true;
  Answer("myitem_equip_ok", S::SCENE_MY_ROOM_INFO);
  EXPECT_TRUE(ShownSelf("Tutorial_TextBox/Camera"));
  EXPECT_EQ(tips, (V{"56 Label_tip"}));
  EXPECT_FALSE(so().g_MyRoomTutorial);
  Answer("myitem_equip_ok", S::SCENE_MY_ROOM_INFO);
  EXPECT_EQ(tips.size(), 1u);
}

TEST_F(WearAnswers, EquipItemQuestsAreReportedInListOrderWhenTheirRowAsksForTheItem) {
  so().prevEquipItemName = "A1000_0_rod_1";
  // The second argument is the quest type, of which "3" and "4" count as equip-item quests. The
  // third returns in the report: quest 11 with "2" is sent as "11 1_2". Quests 15 and x16 can't be
  // matched and are logged as warnings, but they don't stop the loop, so quest 17 is still
  // reported.
  Quest("11", "3", "2", "A1000_0_rod_1");
  Quest("12", "2", "3", "A1000_0_rod_1");  // not an equip-item quest
  Quest("13", "4", "4", "A1000_0_rod_1");
  Quest("14", "3", "5", "A0999_0_rod_1");   // another item
  Quest("15", "4", "6", nullptr);           // no table row
  Quest("x16", "3", "7", "A1000_0_rod_1");  // not a number
  Quest("17", "3", "8", "A1000_0_rod_1");
  engine::LogCapture log;
  Answer("myitem_equip_ok", S::SCENE_LUCK);
  std::vector<std::string> reports;
  // Other requests are sent as well, so the quest reports are filtered out, still in sending
  // order.
  for (const PacketData& p : so().m_SendPacketList)
    if (p.m_ReqID == "quest_exec") reports.push_back(p.m_PackData);
  EXPECT_EQ(reports, (V{"11 1_2", "13 1_4", "17 1_8"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "equip-item quest 15: no main-quest row"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"x16\" is not a number"), 1);

  // An item no quest asks for reports nothing.
  so().prevEquipItemName = "B1000_1_Fishinggut_1";
  Answer("myitem_equip_supply_ok", S::SCENE_LUCK);
  EXPECT_EQ(Requests(), (V{"stat_info", "supply_info@0"}));

  // A row that names no item is not met by "no item shown yet".
  progress->enableQuests.clear();
  // The row's item and the item shown are both empty, so a plain comparison would count them as
  // equal. The row has to be refused for its empty name: no quest_exec is sent and a warning is
  // logged.
  Quest("18", "3", "9", "");
  so().prevEquipItemName = "";
  Answer("myitem_equip_supply_ok", S::SCENE_LUCK);
  EXPECT_EQ(Requests(), (V{"stat_info", "supply_info@0"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "equip-item quest 18: its main-quest row names no item"), 1);
}

TEST_F(WearAnswers, ASupplyAnswerAsksAgainForTheSuppliesOfTheAskingScreen) {
  struct Case {
    const char* name;
    const char* resId;
    S scene;
    std::function<void()> screen;
    V requests;
    // True unless a row says otherwise; the supply take-offs set it to false because they play no
    // wear sound.
    bool sound = true;
  };
  auto fishing = [this](const char* ctg, const char* gender = "M") {
    return [this, ctg, gender] {
      FishingScene(gender);
      so().SelectItemCtg = ctg;
    };
  };
  auto nothing = [] {};
  // On the my-info screen wearing and taking off ask for the same things and differ only in the
  // sound. In the fishing scene a missing model ends the handler after the list, so the stats and
  // the closing supply_info@0 are not requested.
  const std::vector<Case> cases = {
      {"tutorial wear", "myitem_equip_supply_ok", S::SCENE_TUTORIAL, nothing, {}},
      {"tutorial take-off", "myitem_unequip_supply_ok", S::SCENE_TUTORIAL, nothing, {}, false},
      {"my-info",
       "myitem_equip_supply_ok",
       S::SCENE_MY_ROOM_INFO,
       nothing,
       {"supply_info@18", "myitem_supply_list", "stat_info", "supply_info@0"}},
      {"my-info take-off",
       "myitem_unequip_supply_ok",
       S::SCENE_MY_ROOM_INFO,
       nothing,
       {"supply_info@18", "myitem_supply_list", "stat_info", "supply_info@0"},
       false},
      {"fishing bait",
       "myitem_equip_supply_ok",
       S::SCENE_IN_GAME,
       fishing("2"),
       {"supply_info@0", "myitem_supply_list", "stat_info", "supply_info@0"}},
      {"fishing without a model",
       "myitem_equip_supply_ok",
       S::SCENE_IN_GAME,
       fishing("2", "X"),
       {"supply_info@0", "myitem_supply_list"}},
      // The accessory comes back through the item take-off, whose dispatcher step asks for the stats.
      {"fishing accessory take-off",
       "myitem_unequip_ok",
       S::SCENE_IN_GAME,
       fishing("8"),
       {"equip_info@3", "myitem_list:3", "stat_info"}},
      {"shop", "myitem_equip_supply_ok", S::SCENE_SHOP_INFO, nothing, {"stat_info", "supply_info@0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open("Scene_stage"));
    inventory->calls.clear();
    so().SelectItemIcon = "B3010_2_Bait_1";
    c.screen();
    const int sounds = WearSounds();
    Answer(c.resId, c.scene);
    EXPECT_EQ(WearSounds(), sounds + (c.sound ? 1 : 0));
    EXPECT_EQ(Requests(), c.requests);
    // The selected icon becomes the ground-bait effect id in all the fishing rows: for a bait,
    // without a model, and for the accessory too.
    if (c.scene == S::SCENE_IN_GAME) {
      EXPECT_EQ(so().g_GBaitEffectID, "B3010_2_Bait_1");
    }
    // Taking off the accessory clears its popup through the inventory; the supply answers in the
    // other rows must leave the inventory alone.
    const bool accessory = std::string(c.resId) == "myitem_unequip_ok";
    EXPECT_EQ(inventory->calls, accessory ? V{"IngameUnWearAcc(ItemPanel)"} : V{});
  }
}

TEST_F(WearAnswers, TheGroundBaitModelShowsTheWornKindAndNoneAfterATakeOff) {
  FishingScene();
  so().SelectItemCtg = "3";
  struct Case {
    const char* id;
    const char* shown;  // null: every kind hidden
  };
  // The final digit isn't enough to choose the kind. "A2020_3_Gbait_1" shows Gbait_c but
  // "A7001_3_Gbait_1" shows GbaitStar, and "A2060_3_Gbait_5" shows GbaitStar while
  // "A2061_3_Gbait_5" shows nothing.
  const Case cases[] = {
      {"A2020_3_Gbait_1", "Gbait_c"},    {"A2030_3_Gbait_2", "Gbait_b"},   {"A2040_3_Gbait_3", "Gbait_a"},
      {"A2050_3_Gbait_4", "Gbait_high"}, {"A2060_3_Gbait_5", "GbaitStar"}, {"A7001_3_Gbait_1", "GbaitStar"},
      {"A2061_3_Gbait_5", nullptr},      {"A0001_3_Gbait_5", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Leaves a kind visible, so the answer has to hide it; for the last two ids no kind may
    // remain.
    At("Gbait/Gbait_c")->SetActive(true);  // the kind worn before
    so().SelectItemIcon = c.id;
    Answer("myitem_equip_supply_ok", S::SCENE_IN_GAME);
    for (const char* kind : {"Gbait_c", "Gbait_b", "Gbait_a", "Gbait_high", "GbaitStar"})
      EXPECT_EQ(ShownSelf(std::string("Gbait/") + kind), c.shown && std::string(c.shown) == kind) << kind;
    // The popup buttons change over even when the icon matches no model part.
    EXPECT_FALSE(ShownSelf(std::string(kPopup) + "Button_wear"));
    EXPECT_TRUE(ShownSelf(std::string(kPopup) + "Button_wearoff"));
  }

  // Taken off: every kind hidden, the popup and the ground-bait panel cleared once.
  inventory->calls.clear();
  At("Gbait/GbaitStar")->SetActive(true);
  so().SelectItemIcon = "A7001_3_Gbait_1";
  // This flag lets the ground-bait panel be cleared once. The first take-off makes two inventory
  // calls and lowers it; the second makes one more, which gives the 3 below.
  so().m_GBaitUnWear = true;
  Answer("myitem_unequip_supply_ok", S::SCENE_IN_GAME);
  EXPECT_FALSE(ShownSelf("Gbait/GbaitStar"));
  EXPECT_EQ(inventory->calls, (V{"IngameUnWearGbait(ItemPanel)", "GBaitUnWear(PanelGbait)"}));
  EXPECT_FALSE(so().m_GBaitUnWear);
  Answer("myitem_unequip_supply_ok", S::SCENE_IN_GAME);
  EXPECT_EQ(inventory->calls.size(), 3u);
}

TEST_F(WearAnswers, AWornRodOrCostumeIsLoadedOntoThePlayersModel) {
  FishingScene("F");
  // The rod and the costume lie in separate lists, and the file to load is named by m3DRandering,
  // not by the item id.
  so().equipListEx.push_back(TotalInfo{.ItemId = "A1000_0_rod_1", .m3DRandering = "rod_model_1"});
  so().costumeListEx.push_back(TotalInfo{.ItemId = "C1_6_top", .m3DRandering = "top_model_1"});
  struct Case {
    const char* ctg;
    const char* prefab;
    BodyPart part;
    const char* file;  // null: nothing loaded
  };
  // Category "0" searches the equipment; "5", "6" and "7" search the costumes and differ in the
  // body part they set. Nothing is loaded for an id without a row, nor for category "2", even
  // though that row names a known rod.
  const Case cases[] = {
      {"0", "A1000_0_rod_1", BodyPart::Rod, "rod_model_1"}, {"6", "C1_6_top", BodyPart::Upper, "top_model_1"},
      {"5", "C1_6_top", BodyPart::Hair, "top_model_1"},     {"7", "C1_6_top", BodyPart::Pants, "top_model_1"},
      {"0", "unknown_rod", BodyPart::Rod, nullptr},         {"2", "A1000_0_rod_1", BodyPart::Rod, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ctg) + " " + c.prefab);
    so().SelectItemCtg = c.ctg;
    so().selectItem3DPrefab = c.prefab;
    // Cleared for each row, so the model found afterwards was set by this answer.
    so().ins_actor = nullptr;
    engine::LogCapture log;
    Answer("myitem_equip_supply_ok", S::SCENE_IN_GAME);
    // The prefix stops before the file name, so a load of any file is counted, which the rows
    // expecting none rely on.
    const int loads = log.Count("AssetLoad::SetCoroutineFuntion ( functionCtg: Character fileName: ");
    if (!c.file) {
      EXPECT_EQ(loads, 0);
      continue;
    }
    EXPECT_EQ(
        log.Count(std::string("functionCtg: Character fileName: ") + c.file + " mapIndex: -1 catchcount: 0"),
        1);
    EXPECT_EQ(so().selectBodyPart, c.part);
    // The fixture was given "F", so the female model is picked although base_m exists too.
    EXPECT_EQ(so().ins_actor.get(), At("base_w"));
  }
}

// g_AutoBaitShop works for one answer: it opens the popup and is lowered again. Wearing the bait
// also raises IngameBaitChange, the flag that marks the next supply report as a bait change.
TEST_F(WearAnswers, ABaitFromTheAutoFishingShopOpensItsDonePopup) {
  FishingScene();
  so().SelectItemCtg = "2";
  so().g_AutoBaitShop = true;
  Answer("myitem_equip_supply_ok", S::SCENE_IN_GAME);
  EXPECT_TRUE(ShownSelf("Item_AutoBite_Shop/Panel_popup2"));
  EXPECT_TRUE(so().IngameBaitChange);
  EXPECT_FALSE(so().g_AutoBaitShop);
}

}  // namespace
