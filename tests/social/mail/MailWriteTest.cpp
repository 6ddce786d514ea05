// The write form: the placeholder and the reply refused locally, the recipient from the picker,
// the note as sent, the success answer and the reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CConvertKorean.h"
#include "platform/Scenes.h"
#include "platform/UIControls.h"
#include "social/mail/MailBoxFixture.h"
#include "social/mail/scene/MailBoxObj.h"
#include "social/mail/write/SendMail.h"
#include "support/SceneSteps.h"

namespace mailtest {
namespace {

// Checks the write form from opening to reset: which messages it refuses by itself, how the
// recipient gets in, the exact note request and what the success answer changes. The recipient
// comes from the reply button or the friend picker, the message from the input widget, and the
// send button either raises the basic popup or queues mail_note_send. The form does not close on
// sending; the server's success answer does that.
inline const std::string kWrite = "UI Root (2D)/Camera/Anchor/Panel_popup/Panel_write";
// Built from the path above it, as kPickerGrid is from kPicker, so the definitions have to stay in
// this order to be filled in when they are used.
inline const std::string kInput = kWrite + "/Panel_txttap2/Input";
inline const std::string kRecipient = kWrite + "/Panel_txttap1/Label_name";
inline const std::string kPicker = "UI Root (2D)/Camera/Anchor/Panel_popup/Panel_FriendsList";
inline const std::string kPickerGrid = kPicker + "/Scroll View/MailFriendUIGrid";

class MailWrite : public MailBoxTest {
 protected:
  void SetUp() override {
    MailBoxTest::SetUp();
    // Read for its side effect alone: it empties the opening's requests, so the tests can expect
    // an empty or exact list.
    TakeSentIds();
    // The write button opens the form; its send button starts on the next frame.
    testenv::ClickAsPlayer("UI Root (2D)/Camera/Anchor/Panel_button/Button_Write");
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs against a
    // form that did not open.
    ASSERT_TRUE(ShownSelf(kWrite));
  }
  // Goes through the input widget's SetValue rather than writing the label, as the form must be
  // able to tell typed text from the placeholder.
  static void Type(const std::string& text) {
    auto* input = At(kInput)->GetComponent<engine::UIInput>();
    ASSERT_NE(input, nullptr);
    input->SetValue(text);
  }
  void PopupShows(const std::string& number) {
    EXPECT_TRUE(ShownSelf(kBasicPopup));
    // Without this, a text missing from the table would be empty and could match an empty popup
    // label.
    ASSERT_FALSE(CConvertKorean::GetText(number).empty()) << number;
    EXPECT_EQ(Text(kBasicText), CConvertKorean::GetText(number));
  }
};

// The code finds these widgets by path, by reference or by component name, so a renamed object in
// the scene or prefab would still compile. This test reports such a break directly.
TEST_F(MailWrite, TheMailboxHoldsWhatTheFormsCodeLooksUp) {
  const MailBoxObj* box = MailBoxObj::Find();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->SendUserNick && box->MailTitle && box->MailContents && box->FriendListPopup &&
              box->SelectIcon && box->SelectItemName && box->SelectItemReqGold);
  // The form reaches this label both through the reference and through a path, and the two must
  // lead to the same object.
  EXPECT_EQ(box->MailContents.get(), At(std::string("UI Root (2D)/") + SendMail::kInputLabel));
  for (const std::string& path :
       {kPicker + "/Button_exit", kPickerGrid, std::string("Popup_Basic_2/Camera/Anchor/popup_a-2/text")})
    EXPECT_NE(At(path), nullptr) << path;
  const engine::Template row = engine::LoadTemplate("2D/Prefebs/Mail_friends");
  ASSERT_TRUE(row);
  EXPECT_NE(engine::Instantiate(row)->GetComponentByName("MailFriendSelect"), nullptr);
}

TEST_F(MailWrite, ThePlaceholderOrAReplyNotTypedIsRefusedWithoutSending) {
  EXPECT_EQ(Text(kInput + "/Label"), "Write your message here.");
  Click(kWrite + "/Button_send", "SendMail");
  PopupShows("180");
  EXPECT_TRUE(TakeSentIds().empty());

  // Hidden by hand so that the second refusal has to raise it again.
  At(kBasicPopup)->SetActive(false);
  Type("hello");
  so().MailDetailUserName = "Harbor";
  // Replying copies the stored writer into the recipient and clears the message, so the "hello"
  // typed before is gone and the send is refused with the same text.
  Click(kDetail + std::string("/Button_reply"), "MailBoxReMail");
  EXPECT_EQ(Text(kRecipient), "Harbor");
  EXPECT_EQ(Text(kInput + "/Label"), "");
  Click(kWrite + "/Button_send", "SendMail");
  PopupShows("180");
  EXPECT_TRUE(TakeSentIds().empty());
}

TEST_F(MailWrite, AFriendChosenInThePickerGetsTheNoteWithItsMembersInOrder) {
  Click(kWrite + "/Panel_txttap1/Button_friend", "MailFriendList");
  const std::vector<std::string> asked = TakeSentTexts();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(
      json::parse(asked[0]),
      json(
          {{"category", "Fnd"}, {"req_id", "friend_list"}, {"char_id", "c1"}, {"flag", "F"}, {"page", "1"}}));
  // Shown by hand, so that finding it hidden after the pick is the pick's doing.
  At(kPicker)->SetActive(true);
  Answer("friend_list_ok",
         {{"friend_list",
           json::array({{{"char_id", "Mika"}, {"lvl", "12"}}, {{"char_id", "Ren"}, {"lvl", "3"}}})}},
         eScene::SCENE_MAIL_BOX);
  // Rows in the picker are named by the friend's char_id, and the same id becomes target_id in the
  // note.
  Click(kPickerGrid + "/Ren", "MailFriendSelect");
  EXPECT_EQ(Text(kRecipient), "Ren");
  EXPECT_FALSE(ShownSelf(kPicker));

  Type("See you at the pier");
  Click(kWrite + "/Button_send", "SendMail");
  EXPECT_EQ(TakeSentTexts(), std::vector<std::string>{R"({"category":"Fnd","req_id":"mail_note_send",)"
                                                      R"("contents":"See you at the pier","char_id":"c1",)"
                                                      R"("target_id":"Ren"})"});
  EXPECT_FALSE(ShownSelf(kBasicPopup));
}

// A sent note does not appear among the player's own rows, so unlike reading or deleting it asks
// for no new list.
TEST_F(MailWrite, ASentNoteClosesTheFormAndLeavesTheGridAsItWas) {
  AnswerNotes({Note("7", "N")});
  const std::vector<std::string> rows = Rows();
  TakeSentIds();
  Answer("mail_note_send_ok");
  PopupShows("61");
  EXPECT_FALSE(ShownSelf(kWrite));
  EXPECT_EQ(Rows(), rows);
  EXPECT_TRUE(TakeSentIds().empty());
}

// Two icons are switched on first to give the reset something to hide; all nine must be off
// afterwards. The recipient goes back to its hint, but the typed message stays.
TEST_F(MailWrite, TheResetRestoresTheHintsAndHidesTheAttachmentIcons) {
  const std::string icons = kWrite + "/Panel_item/SelectIcon/";
  for (const char* icon : {"ItemRod", "ItemAccessory"}) At(icons + icon)->SetActive(true);
  At(kRecipient)->GetComponent<engine::UILabel>()->text = "Ren";
  Type("kept");
  Click(kWrite + "/Button_reset", "ResetSendMailInfo");
  EXPECT_EQ(Text(kRecipient), "유저닉네임을 입력해주세요.");
  EXPECT_EQ(Text(kWrite + "/Label_title"), "내용을 입력하세요.");
  EXPECT_EQ(Text(kWrite + "/Panel_item/Label_itemname"), "첨부 아이템을 선택하세요.");
  EXPECT_EQ(Text(kWrite + "/Panel_item/Label_reqgold"), "청구 금액을 입력하세요.");
  for (const char* icon : {"ItemRod", "ItemFishinggut", "ItemBait", "ItemGbait", "ItemFloat", "ItemHair",
                           "ItemUpper", "ItemPants", "ItemAccessory"})
    EXPECT_FALSE(ShownSelf(icons + icon)) << icon;
  EXPECT_EQ(Text(kInput + "/Label"), "kept");
}

}  // namespace
}  // namespace mailtest
