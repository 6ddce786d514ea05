/*
 * Checks the scene files against a table of object paths. Each row names a scene and the paths
 * that must be found in it; the test moves to the scene, unless it is already active, and looks up
 * each path there. The first row is about objects that outlive scene changes, so it is checked
 * without a move. A missing object is reported and the check goes on, while a failed move ends the
 * test. The paths are plain text, so renaming or moving an object in a scene file shows up here
 * and not at compile time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneFixture.h"

namespace apptest {
namespace {

using SceneFilesTest = SceneTest;

// Every object the scene manager, the back key, the loading screen and the navigation buttons
// look up exists in the scene files (hidden ones included).
TEST_F(SceneFilesTest, EachSceneHoldsTheObjectsTheCodeLooksUp) {
  // One row of the table. A scene may have more than one row, as Scene_main does; each is visited
  // and checked by itself.
  struct Case {
    // Serves as the scene to move to and as the label in failure messages. The value SceneManager
    // is special: it names no scene to move to, and the loop tests for it.
    const char* scene;
    // Names joined by slashes, from a root object down to the one wanted. The names are taken
    // literally, with their spaces, brackets and colons, as in "Sprite (Lv.10_1)" or "Btn_16:9",
    // so odd spellings have to stay as they are in the scene file.
    std::vector<std::string> paths;
  };
  // The prefixes keep the long rows readable. This one ends in a slash, so adding "PanelRepair1"
  // gives "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/PanelRepair1".
  const std::string myInfo = "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/";
  const std::string index = "BackGround/Camera/IndexAnchor/";
  // Differs from the next prefix only by the 2 before the slash. They are two separate panels, and
  // both have a LabelText1 and a LabelText2, so a mix-up would still find an object and go
  // unnoticed.
  const std::string nobait = "UI Root (2D)/Camera_ui/Anchor/Panel_popup_nobait/";
  const std::string nobait2 = "UI Root (2D)/Camera_ui/Anchor/Panel_popup_nobait2/";
  // Hangs under Anchor_Right, unlike the two prefixes above, which hang under Anchor.
  const std::string eq = "UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq/";
  // Has no slash at the end, because the panel itself is one of the paths to check. Its children
  // therefore add their own slash, as in aqua + "/Label_name".
  const std::string aqua = "Aquarium_Popup/Camera/Anchor/Panel/Panel_aquafull_exit";
  // The rows run from top to bottom, each starting from the scene the one before it left active.
  // Numbered series are sampled by their ends, such as Loading_Tip_1 and Loading_Tip_5 or cloude01
  // and cloude06. Mind the commas when adding paths: C++ joins two neighbouring string literals
  // into one, so a forgotten comma turns two paths into a single wrong one. The second Scene_main
  // row also lists objects under persistent roots like Popup_Basic, which can be found from any
  // scene.
  const Case cases[] = {
      {"SceneManager",
       {"SceneManager/PacketSender",
        "SceneManager/PacketAnalyzer",
        "Touch_Block/Camera",
        "WaitLoading/Camera",
        "WaitLoading/Camera/Anchor/Tips/Loading_Tip_1",
        "WaitLoading/Camera/Anchor/Tips/Loading_Tip_5",
        "MusicSound",
        "EffectSound",
        "LoopSoundManager",
        "HostCom",
        "UserData",
        "Popup_Exit/Camera",
        "Popup_Basic/Camera/Anchor/popup_a-1",
        "Popup_Basic/Camera/Anchor/popup_a-1/text",
        "Popup_Item_Info/Camera",
        "Tutorial/Camera/Anchor/guide_gamestart",
        "Tutorial/Camera/Anchor/popup_skip2",
        "Tutorial/Camera/Anchor/popup_skip3",
        "Tutorial/Camera/Anchor/guide_casting1",
        "Tutorial/Camera/Anchor/Item_Enchant/Enchant3",
        "Tutorial/Camera/Anchor/popup_alarm/range",
        "Tutorial/Camera/Anchor/popup_alarm/tension_high",
        "Tutorial/Camera/Anchor/popup_alarm/tension_low",
        "Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_char/Sprite_Chunhyang",
        "Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_char/Sprite_Laban",
        "Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_Tip/Label_tip"}},
      {"Scene_Title", {"UI Root (2D)"}},
      {"Scene_Character", {"UI Root (2D)"}},
      {"Scene_main",
       {"MainScene",
        "UI/Camera/Anchor/Panel_mainbutton/ButtonStage",
        "UI/Camera/Anchor/Panel_mainbutton/ButtonSuperRaid",
        "UI/Camera/Anchor/Panel_mainbutton/Button_Index/PanelCount/Label",
        "UI/Camera/Anchor/Panel_OtherBtn/Button_FreeCharge",
        "UI/Camera/Anchor/Panel_AutoBite/Button_OFF",
        "UI/Camera/Anchor/Panel_AutoBite/Button_ON",
        "UI/Camera/Anchor/Panel_AutoBite/Button_Bite",
        "UI/Camera/Anchor/Panel_HotTimeEvent/Panel_HotTimeBg",
        "UI/Camera/Anchor/Panel_HotTimeEvent/HotTime_1st/Label_HotTimeTitle",
        "UI/Camera/Anchor/Panel_HotTimeEvent/HotTime_1st/Label_HotTimeTitle2",
        "UI/Camera/Anchor/Panel_HotTimeEvent/HotTime_1st/Label_HotTimeTitle3",
        "UI/Camera/Cloude/cloude01",
        "UI/Camera/Cloude/cloude06",
        "UI/Camera/Anchor/Panel_userdata/Label_gold",
        "UI/Camera/Anchor/Panel_userdata/Label_cash",
        "UI/Camera/Anchor/Panel_userdata/Label_coupon",
        "UI/Camera/Anchor/Panel_userdata/Sprite (Lv.1)",
        "UI/Camera/Anchor/Panel_userdata/Sprite (Lv.10_1)",
        "UI/Camera/Anchor/Panel_userdata/Sprite (Lv.10_2)",
        "UI/Camera/Anchor/Panel_userdata/userData/Label_level",
        "UI/Camera/Anchor/Panel_userdata/userData/Label_id",
        "UI/Camera/Anchor/Panel_userdata/Progress Bar",
        "UI/Camera/Anchor/Panel_userdata/Label_exp",
        "NotiCount/Mail/Label",
        "NotiCount/FriendReq/Label"}},
      {"Scene_stage", {"UI Root (2D)/Camera/Anchor/Panel/Panel_stage/stage1", "Stage", "PopupObj"}},
      {"Scene_Ingame",
       {"Ingame",
        "BackBtn",
        "UI Root (2D)/Camera_ui/Anchor/PanelItem",
        "Main Camera/CharPos",
        "UI Root (2D)/Camera_ui/Anchor/Panel_userdata/Label_gold",
        "UI Root (2D)/Camera_ui/Anchor/Panel_userdata/Label_cash",
        "UI Root (2D)/Camera_ui/Anchor/Casting_After_Effect/1_Casting/NiceCasting",
        "UI Root (2D)/Camera_ui/Anchor/Casting_After_Effect/1_Casting/BigFishCasting",
        "UI Root (2D)/Camera_ui/Anchor/Casting_After_Effect/2_Gbait/Gbait/ItemGbait",
        "UI Root (2D)/Camera_ui/Anchor/Casting_After_Effect/2_Gbait/Gbait/Icon_grade",
        "UI Root (2D)/Camera_ui/Anchor/Casting_After_Effect/3_Bait/Conform_Stage/ItemBait",
        "UI Root (2D)/Camera_ui/Anchor/Casting_After_Effect/3_Bait/Noconform_Stage/Icon_grade",
        "UI Root (2D)/Camera_ui/Anchor_Right/Myinfo_UpgradeDetail/Button_exit",
        "UI Root (2D)/Camera_ui/Anchor/Panel_Alarm/Alarm_Collection",
        "UI Root (2D)/Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Fish",
        "UI Root (2D)/Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Gold",
        nobait + "LabelText1",
        nobait + "LabelText2",
        nobait + "LabelItemname",
        nobait + "LabelMoney",
        nobait + "Sprite (icon_gold)",
        nobait + "ButtonBuy",
        nobait + "ButtonBasic",
        nobait2 + "LabelText1",
        nobait2 + "LabelText2",

        "UI Root (2D)/Camera_ui/Anchor/PanelItem/PanelGbait",
        eq + "Button_wear",
        eq + "Button_wearoff",
        eq + "Button_upcloth",
        eq + "Myinfo_itemblock_equip/SlicedSprite (bg_itemspace)",
        eq + "Myinfo_itemblock_equip/SpriteGrade",
        eq + "Myinfo_itemblock_equip/Sprite (Icon_Synth_Star)",
        eq + "Myinfo_itemblock_equip/LabelLVFix",
        eq + "Myinfo_itemblock_equip/LabelLV",
        eq + "Panelrare/Label_rare",
        eq + "ButtonRepair",
        "Ingame_Popup/Camera/Anchor/Panel/PanelRepair1/ButtonBuy/LabelNeedGold",
        "Ingame_Popup/Camera/Anchor/Panel/Ingame_AllRepair/LabelQuestion",
        "Ingame_Popup/Camera/Anchor/Panel/Ingame_AllRepair/ButtonBuy/LabelNeedGold",
        "Ingame_Popup/Camera/Anchor/Panel/Panelrepaor2",
        "Item_AutoBite_Shop/Panel_popup2",
        "Gbait/Gbait_c",
        "Gbait/Gbait_b",
        "Gbait/Gbait_a",
        "Gbait/Gbait_high",
        "Gbait/GbaitStar"}},
      {"Scene_Aquarium", {"AquaManager", aqua, aqua + "/Label_name", aqua + "/Label_price"}},
      {"Scene_FriendAquarium", {"UI/Camera/Anchor"}},
      {"Scene_Frdinfo", {"UI/Camera/Anchor"}},
      {"Scene_Friends", {"UI/Camera/Anchor", "SceneManager_friendList/Camera"}},
      {"Scene_indexbook",
       {index + "PopupFishInfo/PanelExit/ButtonExit", index + "PopupFishlist/Button_before",
        index + "Panel_back/Panel_topright_btn/btn3"}},
      {"Scene_luck", {"LuckData"}},
      {"Scene_Mailbox",
       {"MailBoxObj", "MailBoxObj/UnReadCount/Label",
        "UI Root (2D)/Camera/Anchor/Panel_popup/Panel_FriendsList/Button_exit"}},
      {"Scene_Myinfo_RE",
       {"MyInfoManager",
        myInfo + "Panel_nocoupon",
        myInfo + "Panel_popupBuy1",
        myInfo + "Panel_popupBuy2",
        myInfo + "Panel_popupFail",
        myInfo + "Panel_popupFail2",
        myInfo + "Panel_popupFail3",
        myInfo + "Panel_popupSell1",
        myInfo + "Panel_popupSell2",
        myInfo + "PanelAllRepair1",
        myInfo + "PanelAllRepair1/LabelQuestion",
        myInfo + "PanelAllRepair1/LabelNeedGold",
        myInfo + "PanelAllrepaor2",
        myInfo + "PanelRepair1",
        myInfo + "Panelrepaor2",
        myInfo + "popup_Enchant_fail",
        myInfo + "popup_Enchant_fail2",
        myInfo + "popup_Enchant_Item",
        myInfo + "popup_Enchant_success",
        "UI/Camera/PanelpopupSkill",
        "UI/Camera/PanelpopupEq/ButtonSynth/Background",
        "UI/Camera/PanelpopupEq/Myinfo_itemblock_equip/Sprite (Icon_Synth_Star)",
        "UI/Camera/Anchor/Panel_Synth",
        "UI/Camera/Anchor/Panel_Trans"}},
      {"Scene_Ranking", {"UI/Camera/Anchor"}},
      {"Scene_shop_RE",
       {"MyShopManager", "Popup_BuyAsk/Camera/Anchor/popup_BuyAsk",
        "Popup_Basic_TwoBtn/Camera/Anchor/Panel_popupBuy1", "Popup_BuyCash/Camera", "Popup_BuyGold/Camera",
        "UI/Panel_popup1", "UI/Panel_popup2", "UI/PanelItemList/Panel_Package_popup",
        "UI/PanelItemList/Panel_Package_popup2", "UI/PanelItemList/Panel_Package_popup3",
        "UI/PanelItemList/Panel_Package_popup3/Myinfo_itemblock_supply/Sprite (Icon_Synth_Star)"}},
      // The main menu's option panel.
      {"Scene_main",
       {"UI/Camera/Anchor/Panel_option/Panel_info/Label_id", "UI/Camera/Anchor/Panel_option/Slider_bgm",
        "UI/Camera/Anchor/Panel_option/Slider_effect", "UI/Camera/Anchor/Panel_option/Slider_vive",
        "UI/Camera/Anchor/Panel_option/Slider_push", "UI/Camera/Anchor/Panel_option/Panel_btn/Btn_logout",
        "UI/Camera/Anchor/Panel_option/Panel_btn/Btn_login", "UI/Camera/Anchor/Panel_option/Btn_5:3",
        "UI/Camera/Anchor/Panel_option/Btn_16:9", "Popup_Basic/Camera/Anchor/popup_a-1/title",
        "LoadingCircle/Camera", "Popup_Basic_2/Camera/Anchor/popup_a-2/text",
        "Popup_Secede/Camera/Anchor/popup_Secede/text", "Popup_Secede_guest/Camera/Anchor/popup_Secede/text",
        "UI/Camera/Anchor/Panel_Top/ButtonRally/Background"}},
  };
  for (const Case& c : cases) {
    // Lives for one pass of the loop, so a failure in the move or in a lookup carries the name of
    // its own scene.
    SCOPED_TRACE(c.scene);
    // The std::string makes the first comparison one of text; two bare char pointers would be
    // compared by address. The second condition spares a move to a scene that is already active.
    if (std::string(c.scene) != "SceneManager" && engine::Scenes::activeSceneName() != c.scene) {
      // ASSERT leaves the test at once. Without the move, this row's paths would be looked up in
      // the wrong scene and fail one after another, hiding the real cause.
      ASSERT_TRUE(MoveTo(c.scene));
    }
    // EXPECT lets the loop go on, so one run lists all missing objects of a scene. The path is
    // added to the message because the expression alone would only show the variable's name.
    for (const std::string& path : c.paths) EXPECT_NE(Obj(path), nullptr) << path;
  }
}

}  // namespace
}  // namespace apptest
