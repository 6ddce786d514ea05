// Every object the friend scene's code looks up is in its scene and row files, and the
// mailbox's picker grid is in the mailbox scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Scenes.h"
#include "platform/Services.h"
#include "social/friends/FriendsFixture.h"
#include "social/friends/answers/MailFriendPicker.h"
#include "social/friends/profile/FriendEquipData.h"
#include "social/friends/scene/Friends.h"
#include "social/friends/scene/ReceiveFriendListBtn.h"

namespace friendstest {
namespace {

// Loads the shipped scenes and row templates and checks that the objects the client code looks up
// by path, name or reference are present. It adds no set-up of its own, so each test opens the
// scene it needs, after any device or flag that the scene reads on opening. Failures are mostly
// expectations that print the path, so one run lists all the missing objects.
class FriendSceneFiles : public FriendsTest {};

TEST_F(FriendSceneFiles, TheFriendSceneHoldsWhatItsCodeLooksUp) {
  ASSERT_TRUE(Open());
  const CreateScrool& c = Controller();
  // These references are filled in by opening the scene; an empty one means the object it looks
  // for is not in the scene file.
  EXPECT_TRUE(c.m_FriendParent && c.m_RecommendFriendParent && c.m_FriendLoadingObj &&
              c.m_FriendLoadingLeftObj);
  EXPECT_TRUE(c.m_FriendSearchGrid && c.m_FriendGrid && c.m_FriendFeedInfoGrid && c.m_GameInviteNoKakao);
  // The controller's own grid constants are relative to a root object, so the root is put in front
  // of them here. They are not the fixture's constants of the same name, which hold full paths.
  const std::vector<std::string> paths = {
      std::string("friendList/") + CreateScrool::kFriendGrid,
      std::string("leftList_Invite/") + CreateScrool::kRecommendGrid,
      std::string("UI Root (2D)/") + ReceiveFriendListBtn::kPath,
      Friends::kInviteTip,
      "friendList/Camera",
      "friendList_cacao_invite/Camera",
      "SceneManager_friendList/Camera",
      kFriendCount,
      kInviteCount,
      kNoNews,
      kTabs + "tap_find",
      kTabs + "tap_sent",
      kTabs + "Button_FriendList",
      kTabs + "Button_Recommend",
      kSearch + "Input_Nick",
      kSearch + "Button_Search",
  };
  for (const std::string& path : paths) EXPECT_NE(At(path), nullptr) << path;
  EXPECT_NE(engine::GameObject::Find("FriendUIGrid"), nullptr);
  // The scroll view must sit on the grid's direct parent, not merely somewhere above it.
  EXPECT_NE(At(kFriendGrid)->parent()->GetComponent<engine::UIScrollView>(), nullptr);
}

// Both conditions are needed to hide the tip: "Y" on Android and "N" on an iPhone each leave it
// shown.
TEST_F(FriendSceneFiles, TheInvitationTipIsHiddenOnlyInTheIosReviewBuild) {
  struct Case {
    engine::RuntimePlatform platform;
    const char* appleReq;
    bool shown;
  };
  const Case cases[] = {{engine::RuntimePlatform::IPhonePlayer, "Y", false},
                        {engine::RuntimePlatform::IPhonePlayer, "N", true},
                        {engine::RuntimePlatform::Android, "Y", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appleReq);
    auto device = std::make_shared<engine::FakeDevice>();
    device->platform = c.platform;
    engine::Services::SetDevice(device);
    so().g_AppleReqYN = c.appleReq;
    // The scene is opened again for each case, after platform and flag are set, because the tip is
    // decided as the scene starts.
    ASSERT_TRUE(Open());
    EXPECT_EQ(ShownSelf(Friends::kInviteTip), c.shown);
  }
}

// Each template is instantiated by itself, without a scene or an answer, so a missing child is
// reported against the template's path.
TEST_F(FriendSceneFiles, EachRowTemplateHasTheChildrenItsRowsUse) {
  const std::vector<std::string> access = {"Label_daynum", "Label_daytext", "Label_hourtext",
                                           "Label_mintext"};
  struct Tmpl {
    const char* path;
    std::vector<std::string> children;
  };
  const Tmpl templates[] = {
      {CreateScrool::kFriendRow,
       {"Button_Delete", "Button_GiftOn", "Button_GiftOff", "Button_friend_info", "Label_id", "Label_level"}},
      {CreateScrool::kInviteRow,
       {"Button_Accept", "Button_Deny", "Button_friend_info", "Label_id", "Label_level"}},
      {CreateScrool::kRecommendRow,
       {"Button_friend_invite", "Button_friend_invite_disable", "Button_friend_info", "Label_id",
        "Label_level"}},
      {CreateScrool::kFeedRow, {"Label_daynum"}},
      {mailfriendpicker::kRow, {"Label_name", "LabelNowLv"}},
  };
  for (const Tmpl& t : templates) {
    SCOPED_TRACE(t.path);
    engine::GameObject* row = engine::Instantiate(engine::LoadTemplate(t.path));
    ASSERT_NE(row, nullptr);
    std::vector<std::string> children = t.children;
    // The three player rows also need the last-access labels; news and picker rows show no access
    // time. Both sides are compared as strings, since comparing two character pointers would
    // compare addresses.
    if (std::string(t.path) != CreateScrool::kFeedRow && std::string(t.path) != mailfriendpicker::kRow)
      children.insert(children.end(), access.begin(), access.end());
    for (const std::string& child : children) EXPECT_NE(row->Child(child), nullptr) << child;
  }
}

// Uses the grid from the mailbox's own scene file at its full path, so it also proves that the
// picker finds that grid where it really lies.
TEST_F(FriendSceneFiles, TheMailboxPickerFillsItsGridInTheMailbox) {
  ASSERT_TRUE(Open("Scene_Mailbox"));
  // No button is clicked here, so the test itself switches on the panel that holds the grid.
  At("UI Root (2D)/Camera/Anchor/Panel_popup/Panel_FriendsList")->SetActive(true);
  AnswerList({Player("Mika", "12"), Player("Ren", "7")}, eScene::SCENE_MAIL_BOX);
  Step();
  const std::string grid =
      "UI Root (2D)/Camera/Anchor/Panel_popup/Panel_FriendsList/Scroll View/MailFriendUIGrid";
  EXPECT_EQ(Rows(grid), (std::vector<std::string>{"Mika", "Ren"}));
  EXPECT_EQ(Text(grid + "/Mika/Label_name"), "Mika");
  EXPECT_EQ(Text(grid + "/Mika/LabelNowLv"), "12");
}

TEST_F(FriendSceneFiles, TheProfileAndRankingScenesHoldWhatTheProfileLooksUp) {
  ASSERT_TRUE(Open("Scene_Frdinfo"));
  // The reference belongs to the profile scene and must not be used once another scene has been
  // opened below.
  const FriendEquipData& p = *FriendEquipData::Find();
  // The loop goes over pointers to the members, so the references are tested in place and not as
  // copies.
  for (const FriendEquipData::Ref* ref :
       {&p.m_BaseInfoPenal, &p.m_SlotRod, &p.m_SlotHair, &p.m_SlotBob, &p.m_SlotTop, &p.m_SlotAccessory,
        &p.m_SlotPants, &p.m_FriendGiftBtn, &p.m_FriendGiftBtnOff, &p.m_FriendInviteBtn,
        &p.m_FriendInviteBtnOff, &p.m_FeedFarent, &p.statPanel})
    EXPECT_TRUE(*ref);
  EXPECT_TRUE(p.statBtn);
  // Both the male and the female model must be there, since a profile can be of either sex.
  for (const char* path : {"3D/Panel/Male/Orc/friend_m", "3D/Panel/Female/Orc/friend_w",
                           "UI/Camera/Anchor/Panel_BaseInfo/day/Label_daynum",
                           "UI/Camera/Anchor/Panel_BaseInfo/hour/Label_hournum",
                           "UI/Camera/Anchor/Panel_BaseInfo/minute/Label_minnum",
                           "UI/Camera/Anchor/Panel_FriendBtn/Button_Invite/Background"})
    EXPECT_NE(At(path), nullptr) << path;
  EXPECT_NE(engine::GameObject::Find("Panel_info"), nullptr);
  engine::GameObject* row = engine::Instantiate(engine::LoadTemplate(FriendEquipData::kFeedRow));
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->Child("Infotext"), nullptr);

  // The ranking scene has its own two models under other paths, so it is opened and checked
  // separately, after everything that needs the profile scene.
  ASSERT_TRUE(Open("Scene_Ranking"));
  for (const char* path : {"3D/Panel/Base_M/Orc/base_m01", "3D/Panel/Base_F/Orc/base_w"})
    EXPECT_NE(At(path), nullptr) << path;
}

}  // namespace
}  // namespace friendstest
