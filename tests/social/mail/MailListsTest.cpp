// The mailbox's opening, its requests and tab buttons, and the two list answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language/LocalHelper.h"
#include "social/mail/MailBoxFixture.h"
#include "social/mail/actions/FastGetMailItem.h"
#include "social/mail/requests/MailPackets.h"
#include "social/mail/scene/MailComp.h"

namespace mailtest {
namespace {

using Ids = std::vector<std::string>;

// Checks what the mailbox asks the server for when it opens and when its buttons are pressed, and
// how gift and note answers become rows. Requests are read back from the sent list, which the
// TakeSent helpers empty as they read, so a second read sees just what came later. Gift and note
// answers fill the same grid and share one empty-list picture, so a test that feeds several
// answers depends on their order. Widgets are preset by hand where a check could otherwise hold
// before the answer arrives.
TEST_F(MailBoxTest, OpeningAsksForTheUnreadCountTheMoneyThenTheGifts) {
  EXPECT_EQ(TakeSentIds(), (Ids{"main_scene_info", "basic_info", "mail_gift_list"}));
  EXPECT_EQ(so().SendScene, eScene::SCENE_MAIL_BOX);
}

// Texts are compared whole, so a moved or extra member fails as surely as a wrong value. The id's
// key depends on the request: taking a gift names gift_seq, returning or cancelling names
// mail_seq, and reading or deleting a note names note_seq.
TEST_F(MailBoxTest, EachRequestNamesItsFieldsInOrderAndLeavesTheAskingSceneAlone) {
  struct Case {
    void (*send)();
    const char* text;
  };
  const Case cases[] = {
      {[] { MailPackets::SendMailGiftList(); },
       R"({"category":"Fnd","req_id":"mail_gift_list","char_id":"c1"})"},
      {[] { MailPackets::SendMailNoteList(); },
       R"({"category":"Fnd","req_id":"mail_note_list","char_id":"c1"})"},
      {[] { MailPackets::SendMailItemGet("7"); },
       R"({"category":"Fnd","req_id":"mail_gift_earn","char_id":"c1","gift_seq":"7"})"},
      {[] { MailPackets::SendMailReturn("7"); },
       R"({"category":"Fnd","req_id":"mail_return","char_id":"c1","mail_seq":"7"})"},
      {[] { MailPackets::SendMailCancel("7"); },
       R"({"category":"Fnd","req_id":"mail_cancel","char_id":"c1","mail_seq":"7"})"},
      {[] { MailPackets::SendMailRead("9"); },
       R"({"category":"Fnd","req_id":"mail_note_read","char_id":"c1","note_seq":"9"})"},
      {[] { MailPackets::SendMailDelete("9"); },
       R"({"category":"Fnd","req_id":"mail_note_delete","char_id":"c1","note_seq":"9"})"},
  };
  for (const Case& c : cases) {
    so().m_SendPacketList.clear();
    // The opening left SendScene at the mailbox's scene, which would hide a request that writes
    // that same value, so a different scene is set before each send.
    so().SendScene = eScene::SCENE_AQUA_INFO;
    c.send();
    EXPECT_EQ(TakeSentTexts(), std::vector<std::string>{c.text});
    EXPECT_EQ(so().SendScene, eScene::SCENE_AQUA_INFO) << c.text;
  }
}

// The gift tab asks for the item lists before the gifts, and myitem_list goes out three times, so
// the repeats are part of the expected order. Refresh asks for the count and both mail lists but,
// unlike the opening, not for basic_info.
TEST_F(MailBoxTest, TabAndRefreshButtonsAskInTheirOrder) {
  struct Case {
    const char* button;
    const char* kind;
    Ids sent;
  };
  const std::string tap = "UI Root (2D)/Camera/Anchor/Panel_tap/";
  const Case cases[] = {
      {"Button_Gift",
       "TapMailGift",
       {"myitem_list", "myitem_supply_list", "myitem_list", "myitem_list", "myitem_coupon_list",
        "mail_gift_list"}},
      {"Button_Note", "TapMailNote", {"mail_note_list"}},
  };
  for (const Case& c : cases) {
    Click(tap + c.button, c.kind);
    EXPECT_EQ(TakeSentIds(), c.sent) << c.kind;
  }
  Click("UI Root (2D)/Camera/Anchor/Panel_button/Button_Refresh", "RecvMailList");
  EXPECT_EQ(TakeSentIds(), (Ids{"main_scene_info", "mail_note_list", "mail_gift_list"}));
}

TEST_F(MailBoxTest, AnEmptyGiftListShowsThePictureAndHidesTheLoadingPanelAndTheBadge) {
  // Two gifts come first so that there are rows and a badge to remove; on a fresh grid those
  // checks could hold without the empty answer doing anything.
  AnswerGifts({Gift("1"), Gift("2")});
  At(kLoadPanel)->SetActive(true);
  AnswerGifts({});
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(ShownSelf(kPicture));
  EXPECT_FALSE(ShownSelf(kLoadPanel));
  EXPECT_FALSE(ShownSelf(kGiftBadge));
}

TEST_F(MailBoxTest, GiftRowsAreNamedBySeqCountedOnTheBadgeAndEachIconTakesTheirGift) {
  At(kPicture)->SetActive(true);
  // An answer with gifts leaves this panel as it was, while an empty one hides it, so whoever
  // raised it has to lower it when gifts arrive.
  At(kLoadPanel)->SetActive(true);
  AnswerGifts({Gift("11"), Gift("12", "cash", "20"), Gift("13")});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"11", "12", "13"}));
  EXPECT_TRUE(ShownSelf(kGiftBadge));
  EXPECT_EQ(Text(std::string(kGiftBadge) + "/Label"), "3");
  EXPECT_FALSE(ShownSelf(kPicture));
  EXPECT_TRUE(ShownSelf(kLoadPanel));
  // A click may land on whichever icon the row shows, so all ten must point back at their own row;
  // one left unset or aimed at a neighbour would take the wrong gift or none.
  for (const char* icon : {"ItemAccessory", "ItemBait", "ItemCoupon", "ItemFishinggut", "ItemFloat",
                           "ItemGbait", "ItemHair", "ItemPants", "ItemRod", "ItemUpper"}) {
    auto* take = At(Row("12", icon))->GetComponent<FastGetMailItem>();
    ASSERT_NE(take, nullptr) << icon;
    EXPECT_EQ(take->m_MailParent.get(), At(Row("12"))) << icon;
  }
  EXPECT_EQ(At(Row("12"))->GetComponent<MailComp>()->seq, "12");
}

// The label is the attachment's name, then "[999999] X " and the amount, so 500 gold reads
// "Gold[999999] X 500". Gold, cash and coupon gifts share the ItemCoupon icon and differ by
// sprite. The unknown type "ticket" gets an empty name and no icon, yet its row is still built
// with its text.
TEST_F(MailBoxTest, EachAttachmentTypeNamesItsAttachmentAndShowsItsIcon) {
  struct Case {
    json gift;
    std::string name;
    const char* icon;  ///< the one icon shown, or null for none
    const char* sprite;
  };
  const Case cases[] = {
      {Gift("1", "gold", "500"), "Gold[999999] X 500", "ItemCoupon", "itemicon_gold"},
      {Gift("2", "cash", "20"), "Cash[999999] X 20", "ItemCoupon", "itemicon_cash"},
      {Gift("3", "item", "1", "A0999_0_rod_1", "item_carbon_rod"), "Carbon Rod[999999] X 1", "ItemRod",
       "icon_rod_002"},
      {Gift("4", "supply", "5", "B1000_1_Fishinggut_1", "item_line_001"),
       LocalHelper::GetLangServer("item_line_001").txt + "[999999] X 5", "ItemFishinggut", "icon_line_001"},
      {Gift("5", "coupon", "3", "Gold", "coupon_gold"),
       LocalHelper::GetLangServer("coupon_gold").txt + "[999999] X 3", "ItemCoupon", "itemicon_gold"},
      {Gift("6", "ticket", "9"), "", nullptr, ""},
  };
  std::vector<json> gifts;
  for (const Case& c : cases) gifts.push_back(c.gift);
  AnswerGifts(gifts);
  for (const Case& c : cases) {
    const std::string seq = c.gift["gift_seq"];
    SCOPED_TRACE(c.gift["attach_type"].get<std::string>());
    EXPECT_EQ(Text(Row(seq, "Label_id")), c.name);
    for (engine::GameObject* child : At(Row(seq))->children()) {
      // Searching backwards from position 0 can match just at the start, so this is a prefix test
      // that skips the labels and other children.
      if (child->name().rfind("Item", 0) != 0) continue;
      // A null icon makes this false for every child, so the "ticket" row must have all its icons
      // hidden; the null check also comes before the comparison that would read through the
      // pointer.
      const bool wanted = c.icon && child->name() == c.icon;
      EXPECT_EQ(child->activeSelf(), wanted) << child->name();
      if (wanted) {
        EXPECT_EQ(SpriteOf(Row(seq, c.icon)), c.sprite);
      }
    }
    EXPECT_EQ(Text(Row(seq, "Label_text")), "A welcome gift for a new angler.");
  }
}

// With the sender "Harbor", "{0} sent you a gift." becomes "Harbor sent you a gift."; without a
// sender the {0} stays visible.
TEST_F(MailBoxTest, TheSenderFillsOnlyTheFirstPlaceholderOfTheGiftText) {
  AnswerGifts({Gift("1", "gold", "5", "", "", "mail_friend_gift", "Harbor"),
               Gift("2", "gold", "5", "", "", "mail_friend_gift"),
               Gift("3", "gold", "5", "", "", "mail_event_gift", "Harbor"), Gift("4")});
  EXPECT_EQ(Text(Row("1", "Label_text")), "Harbor sent you a gift.");
  EXPECT_EQ(Text(Row("2", "Label_text")), "{0} sent you a gift.");
  // Other braces in a server text are shown as written, and the rows after it are still built.
  EXPECT_EQ(Text(Row("3", "Label_text")), "Event {1} reward, with thanks from Harbor.");
  EXPECT_EQ(Rows().size(), 4u);
}

// Notes 22 and 23 are unread, so the badge says 2 although there are three rows. The second answer
// marks its notes read, which must take down both the mark on row 22 and the badge raised by the
// first.
TEST_F(MailBoxTest, NoteRowsCarryTheirTextsAndMarkAndCountTheUnreadOnes) {
  AnswerNotes({Note("21", "Y", "Harbor", "Nice catch!"), Note("22", "N", "Reef", "See you at the pier"),
               Note("23", "N")});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"21", "22", "23"}));
  EXPECT_EQ(Text(Row("22", "Label_id")), "Reef");
  EXPECT_EQ(Text(Row("22", "Label_text")), "See you at the pier");
  EXPECT_EQ(Text(Row("22", "Label_date")), "2026-12-30 10:00");
  const MailComp* mail = At(Row("22"))->GetComponent<MailComp>();
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->seq, "22");
  EXPECT_EQ(mail->ID, "Reef");
  EXPECT_EQ(mail->contents, "See you at the pier");
  EXPECT_FALSE(ShownSelf(Row("21", "Sprite (bg_newmail)")));
  EXPECT_TRUE(ShownSelf(Row("22", "Sprite (bg_newmail)")));
  EXPECT_TRUE(ShownSelf(kNoteBadge));
  EXPECT_EQ(Text(std::string(kNoteBadge) + "/Label"), "2");

  AnswerNotes({Note("21", "Y"), Note("22", "Y")});
  EXPECT_FALSE(ShownSelf(Row("21", "Sprite (bg_newmail)")));
  EXPECT_FALSE(ShownSelf(Row("22", "Sprite (bg_newmail)")));
  EXPECT_FALSE(ShownSelf(kNoteBadge));
}

// A badge reflects the list answered last, not what is still waiting: note 21 stays unread, yet
// the gift answer hides the note badge. The picture shows after an empty list of either kind and
// goes with the next filled one.
TEST_F(MailBoxTest, EachListHidesTheOtherTabsBadgeAndThePictureFollowsTheLastList) {
  AnswerNotes({Note("21", "N")});
  AnswerGifts({});
  EXPECT_FALSE(ShownSelf(kNoteBadge));
  EXPECT_TRUE(ShownSelf(kPicture));
  AnswerNotes({Note("21", "N")});
  EXPECT_FALSE(ShownSelf(kPicture));
  EXPECT_FALSE(ShownSelf(kGiftBadge));
  AnswerGifts({Gift("1")});
  EXPECT_TRUE(ShownSelf(kGiftBadge));
  EXPECT_FALSE(ShownSelf(kNoteBadge));
  AnswerNotes({});
  EXPECT_TRUE(ShownSelf(kPicture));
  EXPECT_FALSE(ShownSelf(kGiftBadge));
}

TEST_F(MailBoxTest, TheMailboxsUnreadCountFollowsItsMainSceneAnswer) {
  Answer("main_scene_info_ok", {{"unread_mail", "4"}}, eScene::SCENE_MAIL_BOX);
  EXPECT_TRUE(ShownSelf("MailBoxObj/UnReadCount"));
  EXPECT_EQ(Text("MailBoxObj/UnReadCount/Label"), "4");
  // The counter is shown by the first answer, so a zero has to hide it rather than merely leave it
  // unseen.
  Answer("main_scene_info_ok", {{"unread_mail", "0"}}, eScene::SCENE_MAIL_BOX);
  EXPECT_FALSE(ShownSelf("MailBoxObj/UnReadCount"));
}

}  // namespace
}  // namespace mailtest
