// Another player's profile: what the answer draws (model, slots, stats, base info, feeds and the
// friendship buttons), which asking screens take it, and that the player's own stats stay theirs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "character/parts/Set3DCharParts.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/interfaces/ISocial.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "social/friends/FriendsFixture.h"
#include "social/friends/profile/FriendEquipData.h"

namespace friendstest {
namespace {

// Most of these paths are prefixes that end in a slash and take a child's name; kFeeds names the
// grid itself and has none.
const std::string kSlots = "UI/Camera/Anchor/";
const std::string kBase = "UI/Camera/Anchor/Panel_BaseInfo/";
const std::string kFeeds = "UI/Camera/Anchor/Panel_Feed/Scroll View/FeedGrid";
const std::string kStats = "UI/Camera/Anchor/Panel_Stat/Panel_StatList/Panel_info/Info_Scroll/";
const std::string kButtons = "UI/Camera/Anchor/Panel_FriendBtn/";

// Every stat is sent as a string and defaults to "1". The two arguments are written after the
// loop, otherwise the loop would overwrite them.
json Stats(const std::string& jam = "0", const std::string& attack = "55") {
  json s = json::object();
  for (const char* k : {"attack",
                        "critical",
                        "reel_speed",
                        "tension_recovery",
                        "tension_resist",
                        "tension_enhance",
                        "high_tension_resist",
                        "high_tension_attack_inc",
                        "fish_recovery_resist",
                        "hold_move_resist",
                        "fish_move_jam",
                        "hold_time_enhance",
                        "gold_inc",
                        "exp_inc",
                        "time_enhance",
                        "distance_rage_raise",
                        "attack_rage_raise",
                        "skill_rage_raise",
                        "hold_rage_raise",
                        "reel_rage_raise",
                        "anger_rage_descend",
                        "crazy_rage_descend",
                        "dive_rage_descend",
                        "release_rage_descend",
                        "ph_tension_penalty",
                        "ph_impact",
                        "ph_tension_recovery"})
    s[k] = "1";
  s["attack"] = attack;
  s["fish_move_jam"] = jam;
  return s;
}

// The default date ends in ".0", so a test can see the fraction being cut off: "2026-12-29
// 08:15:00.0" shows as "2026-12-29 08:15:00".
json Feed(const std::string& type, const std::string& cond1, const std::string& cond2 = "",
          const std::string& date = "2026-12-29 08:15:00.0") {
  return {{"feed_date", date}, {"feed_type", type}, {"feed_cond1", cond1}, {"feed_cond2", cond2}};
}

// Opens the profile scene for Mika over a small item table of its own. Tests build an answer with
// Answer(), hand it over with Take() and then read the scene, the shared object and the static
// parts data.
class Profile : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    // A small item table: one rod, one float, three costumes.
    SharedObject2& s = so();
    // The lists and the hash tables are cleared together, because the tables hold positions in the
    // lists. Clearing one alone would leave ids pointing at the wrong rows.
    s.equipList.clear();
    s.costumeList.clear();
    s.HashTableEquip.clear();
    s.HashTableCos.clear();
    for (const char* id : {"rod_a", "float_a"}) {
      // The index is stored as text and must be taken before the row is added: rod_a gets "0"
      // while the list is still empty, then float_a gets "1".
      s.HashTableEquip[id] = std::to_string(s.equipList.size());
      s.equipList.emplace_back().Item_Icon = std::string("icon_") + id;
    }
    for (const char* id : {"hair_a", "top_a", "pants_a", "acc_a"}) {
      s.HashTableCos[id] = std::to_string(s.costumeList.size());
      s.costumeList.emplace_back().ItemIcon = std::string("icon_") + id;
    }
    // Set before the scene opens, because the scene asks for this player's data as soon as it
    // starts.
    so().g_VisiteFriendCharID = "Mika";
    ASSERT_TRUE(Open("Scene_Frdinfo"));
    profile = FriendEquipData::Find();
    ASSERT_NE(profile, nullptr);
  }
  // One outfit that covers several cases at once: a rod at +3 with grade 1, a float with grade 2,
  // a top with grade 3, and an empty accessory id with the out-of-range grade 9. The bob_ keys
  // feed the float slot.
  static json Equip() {
    return {{"rod_id", "rod_a"},       {"rod_enchant_lvl", "3"}, {"rod_grade", "1"},
            {"rod_synth_lvl", "2"},    {"rod_seq", "5001"},      {"hair_id", "hair_a"},
            {"hair_enchant_lvl", "0"}, {"hair_grade", "0"},      {"hair_seq", "5002"},
            {"bob_id", "float_a"},     {"bob_enchant_lvl", "1"}, {"bob_grade", "2"},
            {"bob_synth_lvl", "0"},    {"top_id", "top_a"},      {"top_enchant_lvl", "0"},
            {"top_grade", "3"},        {"accessory_id", ""},     {"accessory_enchant_lvl", "0"},
            {"accessory_grade", "9"},  {"pants_id", "pants_a"},  {"pants_enchant_lvl", "0"},
            {"pants_grade", "0"}};
  }
  // Builds a full answer in which each argument replaces one part that a test varies. The default
  // status "X" with no gift date is the case that offers the invite button.
  static json Answer(const std::string& sex = "F", json equip = Equip(), json stats = Stats(),
                     json feeds = json::array({Feed("lvl_up", "12")}), const std::string& status = "X",
                     const std::string& lastAccess = "120", const std::string& gift = "") {
    return {{"char_info",
             {{"char_id", "Mika"},
              {"sex", sex},
              {"lvl", "12"},
              {"last_access", lastAccess},
              {"friendship_status", status},
              {"last_gift_dt", gift}}},
            {"equip_info", equip},
            {"stat_info", stats},
            {"feed_list", feeds}};
  }
  // Runs the answer's handler directly for a chosen asking scene, so a test can try scenes that
  // sent no request. A failed ASSERT here returns from this helper only; the calling test carries
  // on.
  void Take(const json& body, eScene scene = eScene::SCENE_FRIEND_SCENE) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "target_info_ok", body, scene));
  }
  static std::string Sprite(const std::string& path) {
    engine::GameObject* obj = At(path);
    auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName : "<none>";
  }
  // Each feed gives two entries, first its date and then its text, so the text of feed n, counted
  // from 0, is at index 2n + 1.
  static std::vector<std::string> FeedTexts() {
    std::vector<std::string> texts;
    if (engine::GameObject* grid = At(kFeeds)) {
      for (engine::GameObject* row : grid->children()) {
        // A row marked as destroyed can still be among the children; counting it would mix rows of
        // an earlier answer into the result.
        if (row->destroyed()) continue;
        auto* label = row->Child("Infotext")->GetComponent<engine::UILabel>();
        texts.push_back(label ? label->text : "<no label>");
      }
    }
    return texts;
  }
  FriendEquipData* profile = nullptr;
};

TEST_F(Profile, TheSceneAsksForThePlayerAndStartsWithItsSlotsShownAndNoTime) {
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["req_id"], "target_info");
  EXPECT_EQ(Sent()[0]["target_id"], "Mika");
  EXPECT_EQ(Sent()[0]["char_id"], "c1");
  // The scene kept with the request is the one that Take() uses by default, so the other tests
  // answer as if this request had been made.
  EXPECT_EQ(so().m_SendPacketList[0].m_Scene, eScene::SCENE_FRIEND_SCENE);
  // The order matters: entry n, counted from 0, belongs to the slot object numbered n + 1, so
  // "ItemFloat" at index 2 sits in ItemSlot3.
  EXPECT_EQ(profile->m_ItemSlotList, (std::vector<std::string>{"ItemRod", "ItemHair", "ItemFloat",
                                                               "ItemUpper", "ItemAccessory", "ItemPants"}));
  EXPECT_TRUE(ShownSelf(kSlots + "ItemSlot1/Item/ItemRod"));
  EXPECT_TRUE(ShownSelf(kSlots + "ItemSlot5/PanelDur/DurSlash"));
  for (const char* group : {"day", "hour", "minute"}) EXPECT_FALSE(ShownSelf(kBase + group)) << group;
}

TEST_F(Profile, TheAnswerFillsTheProfileAndLeavesThePlayerForTheAquarium) {
  json body = Answer();
  // Dispatch finds the handler by the res_id inside the body, whereas Take() passes it separately.
  // This test needs Dispatch because it also checks that the waiting request is removed.
  body["res_id"] = "target_info_ok";
  analyzer->Dispatch(body.dump());
  EXPECT_TRUE(so().m_SendPacketList.empty()) << "the answer settles the request";
  EXPECT_TRUE(ShownSelf("3D/Panel/Female"));
  EXPECT_FALSE(ShownSelf("3D/Panel/Male"));
  const PartsData& parts = Set3DCharParts::m_PartsData;
  EXPECT_EQ(parts.m_Sex, "F");
  EXPECT_EQ(parts.m_Rod, "rod_a");
  EXPECT_EQ(parts.m_Hair, "hair_a");
  EXPECT_EQ(parts.m_Top, "top_a");
  EXPECT_EQ(parts.m_Pants, "pants_a");
  EXPECT_EQ(Sprite(kSlots + "ItemSlot1/Item/ItemRod"), "icon_rod_a");
  EXPECT_EQ(Sprite(kSlots + "ItemSlot2/Item/ItemHair"), "icon_hair_a");
  EXPECT_EQ(Sprite(kSlots + "ItemSlot3/Item/ItemFloat"), "icon_float_a");
  EXPECT_EQ(Sprite(kSlots + "ItemSlot6/Item/ItemPants"), "icon_pants_a");
  EXPECT_EQ(Text(kSlots + "ItemSlot1/PanelDur/DurSlash"), "+3");
  EXPECT_EQ(Text(kSlots + "ItemSlot1/PanelDur/MaxDur"), "") << "the answer brings no durability";
  EXPECT_EQ(Text("UI/Camera/Anchor/Panel_BaseInfo/userData/Label_id"), "Mika");
  EXPECT_EQ(Text("UI/Camera/Anchor/Panel_BaseInfo/userData/Label_level"), "12");
  EXPECT_EQ(Text(kStats + "Label_atk_value"), "55");
  EXPECT_TRUE(ShownSelf(kButtons + "Button_Invite"));
  // These fields outlive the profile scene. The access time is kept as the seconds that were sent,
  // "120", and not as the 2 minutes that the panel shows.
  EXPECT_EQ(so().TargetID, "Mika");
  EXPECT_EQ(so().TargetLv, "12");
  EXPECT_EQ(so().TargetTime, "120");
  EXPECT_EQ(so().m_TargetLev, "12");
  EXPECT_EQ(so().LastAccess, "120");
}

TEST_F(Profile, TheModelIsTheOneOfThePlayersSex) {
  struct Case {
    const char* sex;
    bool male;
    bool female;
  };
  // An unknown sex such as "X" hides both models but must not stop the rest of the profile from
  // being filled. The cases run on one scene, so each must also hide the model of the case before.
  for (const Case& c : {Case{"M", true, false}, Case{"F", false, true}, Case{"X", false, false}}) {
    SCOPED_TRACE(c.sex);
    Take(Answer(c.sex));
    EXPECT_EQ(ShownSelf("3D/Panel/Male"), c.male);
    EXPECT_EQ(ShownSelf("3D/Panel/Female"), c.female);
    EXPECT_EQ(Set3DCharParts::m_PartsData.m_Sex, c.sex);
    EXPECT_EQ(Text("UI/Camera/Anchor/Panel_BaseInfo/userData/Label_id"), "Mika") << "the rest is filled";
  }
}

TEST_F(Profile, EachSlotShowsItsGradeFrameAndTheRodAndFloatTheirStar) {
  // The frames do not rise with the number: 1 is legend, 2 is rare and 3 is unique. A grade
  // outside 0 to 3, or an empty one, falls back to "noEquip".
  const std::pair<const char*, const char*> grades[] = {{"0", "itembox_normal"}, {"1", "itembox_legend"},
                                                        {"2", "itembox_rare"},   {"3", "itembox_unique"},
                                                        {"9", "noEquip"},        {"", "noEquip"}};
  for (const auto& [grade, frame] : grades) {
    SCOPED_TRACE(grade);
    json equip = Equip();
    equip["top_grade"] = grade;
    Take(Answer("F", equip));
    EXPECT_EQ(Sprite(kSlots + "ItemSlot4/Icon_grade"), frame);
  }
  // "2" comes before "0" on purpose for the check: the second answer has to hide the star that the
  // first one showed.
  for (const char* synth : {"2", "0"}) {
    SCOPED_TRACE(synth);
    json equip = Equip();
    equip["rod_synth_lvl"] = synth;
    equip["bob_synth_lvl"] = synth;
    Take(Answer("F", equip));
    const bool star = std::string(synth) != "0";
    for (const char* slot : {"ItemSlot1", "ItemSlot3"}) {
      EXPECT_EQ(ShownSelf(kSlots + slot + "/Sprite (Icon_Synth_Star)"), star) << slot;
      // The icon's name is compared for a shown star only; it ends in the synth level, so level 2
      // gives "Icon_GlobalSynth2".
      if (star) {
        EXPECT_EQ(Sprite(kSlots + slot + "/Sprite (Icon_Synth_Star)"), "Icon_GlobalSynth2");
      }
    }
  }
  // The remaining slots have no star object at all, which is why this expects null and not a
  // hidden object.
  for (const char* slot : {"ItemSlot2", "ItemSlot4", "ItemSlot5", "ItemSlot6"})
    EXPECT_EQ(At(kSlots + slot + "/Sprite (Icon_Synth_Star)"), nullptr) << slot;
}

TEST_F(Profile, AnItemNoTableHoldsAndAnEmptySlotShowNothing) {
  json equip = Equip();
  // rod_a sits at index 0 of the table, so a failed lookup that fell back to 0 would wrongly show
  // its icon for this id.
  equip["rod_id"] = "rod_unknown";
  // Must exist before the answer is taken, so that it catches the line logged during the handling.
  engine::LogCapture capture;
  Take(Answer("F", equip));
  EXPECT_FALSE(ShownSelf(kSlots + "ItemSlot1/Item/ItemRod")) << "not the table's first row";
  EXPECT_FALSE(ShownSelf(kSlots + "ItemSlot1/PanelDur/DurSlash"));
  EXPECT_TRUE(capture.Contains("rod_unknown")) << "logged";
  EXPECT_FALSE(ShownSelf(kSlots + "ItemSlot5/Item/ItemAccessory")) << "no accessory worn";
  EXPECT_FALSE(ShownSelf(kSlots + "ItemSlot5/PanelDur/MaxDur"));
  EXPECT_TRUE(ShownSelf(kSlots + "ItemSlot3/Item/ItemFloat"));
  // A later answer with the rod brings it back.
  Take(Answer());
  // Shows that hiding a slot is not final: the next answer with a known item must turn both the
  // icon and its level label on again.
  EXPECT_TRUE(ShownSelf(kSlots + "ItemSlot1/Item/ItemRod"));
  EXPECT_TRUE(ShownSelf(kSlots + "ItemSlot1/PanelDur/DurSlash"));
}

TEST_F(Profile, TheStatSheetIsTheProfilesOwnAndThePlayersStaysTheirs) {
  // The player's own values differ from the answer's, attack 20 against 55 and jam 5 against 99.5
  // or more, so a write to the wrong block would show.
  CCharacterStatusInfo::Total.Atk = "20";
  CCharacterStatusInfo::Total.m_FishMoveJam = "5";
  // The jam value is capped at 100: "150" becomes "100", while "100" and "99.5" stay as they were
  // sent, without rounding.
  const std::pair<const char*, const char*> jams[] = {{"150", "100"}, {"100", "100"}, {"99.5", "99.5"}};
  for (const auto& [sent, kept] : jams) {
    SCOPED_TRACE(sent);
    Take(Answer("F", Equip(), Stats(sent)));
    EXPECT_EQ(profile->m_StatInfo.m_FishMoveJam, kept);
    EXPECT_EQ(Text(kStats + "Label_atk_value"), "55");
  }
  EXPECT_EQ(CCharacterStatusInfo::Total.Atk, "20") << "the fight reads the player's own block";
  EXPECT_EQ(CCharacterStatusInfo::Total.m_FishMoveJam, "5");
}

TEST_F(Profile, TheLastAccessShowsOneGroupWithItsNumber) {
  struct Case {
    const char* seconds;
    const char* group;
    const char* number;
  };
  // The values sit on both sides of each change of unit, and fractions are dropped: 3599 / 60
  // gives 59 minutes, 86399 / 3600 gives 23 hours and 604799 / 86400 gives 6 days. Less than a
  // minute counts as 1 minute, and days stop at 7, although 9000000 seconds are 104 days.
  const Case cases[] = {{"0", "minute", "1"},     {"59", "minute", "1"},  {"120", "minute", "2"},
                        {"3599", "minute", "59"}, {"3600", "hour", "1"},  {"86399", "hour", "23"},
                        {"86400", "day", "1"},    {"604799", "day", "6"}, {"604800", "day", "7"},
                        {"9000000", "day", "7"}};
  const std::map<std::string, std::string> labels = {
      {"day", "day/Label_daynum"}, {"hour", "hour/Label_hournum"}, {"minute", "minute/Label_minnum"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    Take(Answer("F", Equip(), Stats(), json::array(), "F", c.seconds));
    // Checks all three groups, since the group shown for the previous case has to disappear when
    // the unit changes.
    for (const char* group : {"day", "hour", "minute"})
      EXPECT_EQ(ShownSelf(kBase + group), std::string(group) == c.group) << group;
    EXPECT_EQ(Text(kBase + labels.at(c.group)), c.number);
  }
}

TEST_F(Profile, FeedsAreTwoRowsEachAndNoFeedsKeepTheRows) {
  // One feed of each known type. The last has a date without a fraction, so both date forms pass
  // through the same answer.
  Take(Answer("F", Equip(), Stats(),
              json::array({Feed("lvl_up", "12"), Feed("boss", "fish_001", "stage_001"),
                           Feed("get_item", "stage_001", "prod_rod_001", "2026-12-28 07:00:00")})));
  // The expected names come from the language table at run time, so a changed translation does not
  // break the test.
  const std::string fish = LocalHelper::GetLangServer("fish_001").txt;
  const std::string stage = LocalHelper::GetLangServer("stage_001").txt;
  const std::string rod = LocalHelper::GetLangServer("prod_rod_001").txt;
  const std::vector<std::string> three = {
      "2026-12-29 08:15:00", "[FFA500]Mika[-]: [FFA500]12[-] level reached!",
      "2026-12-29 08:15:00", "[FFA500]Mika[-]: [FFA500]" + fish + "[-] - [FFA500]" + stage + "[-] caught!",
      "2026-12-28 07:00:00", "[FFA500]Mika[-]: [FFA500]" + stage + "[-] - [FFA500]" + rod + "[-] obtained!"};
  EXPECT_EQ(FeedTexts(), three) << "a level as sent, the rest as server texts; dates cut at the \".\"";
  // Two feeds replace the three before them: the grid must hold 2 x 2 = 4 texts and not 10.
  Take(Answer("F", Equip(), Stats(), json::array({Feed("lvl_up", "13"), Feed("lvl_up", "14")})));
  Step();
  EXPECT_EQ(FeedTexts().size(), 4u);
  Take(Answer("F", Equip(), Stats(), json::array()));
  Step();
  EXPECT_EQ(FeedTexts().size(), 4u) << "no feeds keep the earlier rows";
  // Index 3 is the text of the second feed, which proves that the rows kept are those of the last
  // answer that had feeds.
  EXPECT_EQ(FeedTexts()[3], "[FFA500]Mika[-]: [FFA500]14[-] level reached!");
}

TEST_F(Profile, AnUnknownFeedKeepsItsTemplateTextAndTheNextFeedItsOwnRows) {
  // The unknown type stands between two known ones, so a skipped or doubled row would shift the
  // last feed away from indexes 4 and 5.
  Take(Answer("F", Equip(), Stats(),
              json::array({Feed("lvl_up", "12"), Feed("party", "x", "y", "2026-12-27 01:00:00"),
                           Feed("lvl_up", "13")})));
  Step();
  const std::vector<std::string> texts = FeedTexts();
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[2], "2026-12-27 01:00:00") << "a date without \".\" shows whole";
  EXPECT_EQ(texts[3], "-") << "the template's text";
  EXPECT_EQ(texts[5], "[FFA500]Mika[-]: [FFA500]13[-] level reached!");
}

TEST_F(Profile, TheFriendshipDecidesTheInviteAndGiftButtons) {
  struct Case {
    const char* status;
    const char* gift;
    bool invite;
    bool giftOn;
    bool giftOff;
  };
  // Status "X" offers the invite. For "F" the gift date decides: empty gives the active gift
  // button, "3600" the greyed one. "K" with a date is greyed as well.
  const Case cases[] = {{"X", "", true, false, false},
                        {"F", "", false, true, false},
                        {"F", "3600", false, false, true},
                        {"K", "3600", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.status) + "/" + c.gift);
    // The buttons are switched off by hand first, so one left on by the previous case cannot pass
    // as the result of this answer.
    for (const char* b : {"Button_Invite", "Button_Gift", "Button_GiftOff"})
      At(kButtons + b)->SetActive(false);
    Take(Answer("F", Equip(), Stats(), json::array(), c.status, "120", c.gift));
    EXPECT_EQ(ShownSelf(kButtons + "Button_Invite"), c.invite);
    EXPECT_EQ(ShownSelf(kButtons + "Button_Gift"), c.giftOn);
    EXPECT_EQ(ShownSelf(kButtons + "Button_GiftOff"), c.giftOff);
  }
  // The failure popup's reset: friends, with no gift date.
  Take(Answer("F", Equip(), Stats(), json::array(), "X"));
  Subsystems::Get<ISocial>().ResetFriendship(*engine::GameObject::Find(FriendEquipData::kObjectName));
  EXPECT_EQ(profile->m_BaseInfo.m_FriendshipInfo, "F");
  EXPECT_TRUE(ShownSelf(kButtons + "Button_Gift"));
  EXPECT_FALSE(ShownSelf(kButtons + "Button_Invite"));
}

TEST_F(Profile, TheFriendRequestButtonSendsOnceThenShowsItIsSent) {
  Take(Answer());
  // The second pass repeats the click on the same button: it must send nothing, and the sprite
  // must stay as the first click set it.
  for (int click = 0; click < 2; ++click) {
    SCOPED_TRACE(click);
    Click(kButtons + "Button_Invite", "ClickFriendShipBtn");
    const std::vector<json> sent = Sent();
    if (click == 0) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0]["req_id"], "follow_friend");
      EXPECT_EQ(sent[0]["target_id"], "Mika");
    } else {
      EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(Sprite(kButtons + "Button_Invite/Background"), "btn_sub7");
  }
}

TEST_F(Profile, TheSlotButtonsFindNoSeqAndAskNothing) {
  Take(Answer());
  // Equip() does carry rod_seq and hair_seq, but the viewed seq stays empty. That is why the
  // clicks below send no request and open no popup.
  EXPECT_EQ(Subsystems::Get<ISocial>().ViewedHairSeq(), "") << "the answer's seqs are not copied";
  // The handler names must match the components exactly, including the small "i" in
  // "ClickitemSlot2".
  for (const auto& [slot, handler] :
       std::vector<std::pair<std::string, const char*>>{{"ItemSlot1", "ClickItemSlot1"},
                                                        {"ItemSlot2", "ClickitemSlot2"},
                                                        {"ItemSlot3", "ClickItemSlot3"},
                                                        {"ItemSlot4", "ClickItemSlot4"},
                                                        {"ItemSlot5", "ClickItemSlot5"},
                                                        {"ItemSlot6", "ClickItemSlot6"}}) {
    SCOPED_TRACE(slot);
    Click(kSlots + slot, handler);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(ShownSelf("UI/Camera/PanelpopupEq"));
  }
}

TEST_F(Profile, OnlyTheProfilesAskingScenesFillIt) {
  struct Case {
    eScene scene;
    bool fills;
  };
  // The first three scenes lead to the profile. The others get the same body and must leave the
  // models, the parts data and the target untouched.
  const Case cases[] = {{eScene::SCENE_FRIEND_INFO, true},  {eScene::SCENE_RANKING_CHAR, true},
                        {eScene::SCENE_FRIEND_SCENE, true}, {eScene::SCENE_RANKING_INFO, false},
                        {eScene::SCENE_AQUA_INFO, false},   {eScene::SCENE_DEFAULT, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(eSceneName(c.scene));
    // Reopened for each case so that the models start as the scene holds them. The parts data and
    // TargetID outlive a scene, so they are reset by hand below.
    ASSERT_TRUE(Open("Scene_Frdinfo"));
    Set3DCharParts::m_PartsData = {};
    so().TargetID.reset();
    Take(Answer("M"), c.scene);
    EXPECT_EQ(ShownSelf("3D/Panel/Male"), c.fills);
    EXPECT_EQ(Set3DCharParts::m_PartsData.m_Sex, c.fills ? "M" : "");
    // TargetID is an optional, so a value that was never set can be told apart from an empty one.
    EXPECT_EQ(so().TargetID.has_value(), c.fills);
  }
}

TEST_F(Profile, TheRankingShowsOnlyThePreviewModel) {
  ASSERT_TRUE(Open("Scene_Ranking"));
  Set3DCharParts::m_PartsData = {};
  so().TargetID.reset();
  // Asked from a profile scene but answered while the ranking is open: with no profile object to
  // fill, the answer must not even touch the parts data.
  Take(Answer("F"), eScene::SCENE_FRIEND_INFO);
  EXPECT_EQ(Set3DCharParts::m_PartsData.m_Sex, "") << "the profile's answer finds no profile: dropped";
  // The ranking's own asking scene dresses the preview, whose models are Base_F and Base_M instead
  // of the profile's Female and Male.
  Take(Answer("F"), eScene::SCENE_RANKING_INFO);
  EXPECT_TRUE(ShownSelf("3D/Panel/Base_F"));
  EXPECT_FALSE(ShownSelf("3D/Panel/Base_M"));
  EXPECT_EQ(Set3DCharParts::m_PartsData.m_Rod, "rod_a");
  EXPECT_FALSE(so().TargetID.has_value()) << "only the model";
}

}  // namespace
}  // namespace friendstest
