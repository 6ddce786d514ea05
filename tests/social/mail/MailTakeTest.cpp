// Taking gifts one by one or all, the mailbox's no-inventory popup, and reading and deleting notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/UIControls.h"
#include "social/mail/MailBoxFixture.h"
#include "social/mail/actions/MailCancel.h"
#include "social/mail/actions/MailItemRecv.h"
#include "social/mail/actions/MailReturn.h"

namespace mailtest {
namespace {

using Ids = std::vector<std::string>;

// Follows gifts and notes from the click through the server's answer to the refresh. A taken row
// sends mail_gift_earn and leaves its seq in RecvMailSeq; the success answer then either shows a
// popup and refreshes, or, while g_MailAllGet marks a take-all run, lets the next frame take the
// next row. Tests must therefore keep the order of list, click, frame step and answer. The run's
// flag, the last seq and the sent list all live in so(), so they carry over from one step to the
// next.
class MailTake : public MailBoxTest {
 protected:
  void SetUp() override {
    MailBoxTest::SetUp();
    // Drops the opening's requests, so that a test's first read holds just what the test caused.
    so().m_SendPacketList.clear();
  }
  /// The take-all button's next frames, with the sent list cleared first.
  static Ids FrameSends() {
    so().m_SendPacketList.clear();
    // A take-all run moves on with the frames, so one step with an empty result means that the run
    // is waiting or over.
    engine::Runtime::Get().Step();
    return TakeSentIds();
  }
  // Looks without removing, so it can come before TakeSentIds on the same packet but not after it.
  // The empty check matters because back() on an empty list is undefined.
  static std::string LastSent() {
    return so().m_SendPacketList.empty() ? "" : so().m_SendPacketList.back().m_PackData;
  }
  // The answer names no gift, so the code under test has to know by itself which take it belongs
  // to.
  void Earned() { Answer("mail_gift_earn_ok"); }
  /// An inventory answer with room in every category.
  void RoomFound() {
    // With 3 of 20 slots occupied there are 17 free; the popup test below sends 20 of 20 instead.
    // The extra braces around the entry make inven_list an array of one object.
    Answer("inventory_info_ok", {{"inven_list",
                                  {{{"ctg", "1"},
                                    {"occupied", "3"},
                                    {"capacity", "20"},
                                    {"next_price", "300"},
                                    {"next_currency", "1"}}}}});
  }
};

TEST_F(MailTake, ASingleTakeShowsTheGiftReceivedAndRefreshesInOrder) {
  AnswerGifts({Gift("7"), Gift("8")});
  Click(Row("8", "ItemCoupon"), "FastGetMailItem");
  EXPECT_EQ(so().RecvMailSeq, "8");
  EXPECT_EQ(LastSent(), R"({"category":"Fnd","req_id":"mail_gift_earn","char_id":"c1","gift_seq":"8"})");
  // The take request itself is dropped here, so the list compared below is the refresh alone.
  so().m_SendPacketList.clear();
  Earned();
  EXPECT_TRUE(ShownSelf(kBasicPopup));
  EXPECT_EQ(Text(kBasicText), "You received the gift.");
  EXPECT_EQ(TakeSentIds(), (Ids{"basic_info", "main_scene_info", "mail_note_list", "mail_gift_list"}));
}

// A full bag is told by the code, and field1 carries the category that is full: "2" comes back as
// "ctg":"2" in an inventory request sent ahead of the two lists. Another code skips that question
// and just asks for the lists.
TEST_F(MailTake, ARefusedTakeAsksForRoomOnlyWhenTheBagIsFullAndAlwaysHidesTheLoadingPanel) {
  struct Case {
    const char* what;
    json body;
    Ids sent;
  };
  const Case cases[] = {
      {"a full bag",
       {{"code", "not_enough_inventory_field1"}, {"field1", "2"}},
       {"inventory_info", "mail_note_list", "mail_gift_list"}},
      {"another code", {{"code", "unknown_error"}}, {"mail_note_list", "mail_gift_list"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Raised again on each turn, because the previous refusal has already hidden it.
    At(kLoadPanel)->SetActive(true);
    so().m_SendPacketList.clear();
    Answer("mail_gift_earn_fail", c.body);
    EXPECT_FALSE(ShownSelf(kLoadPanel));
    const std::vector<std::string> texts = TakeSentTexts();
    // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(texts.size(), c.sent.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_NE(texts[i].find("\"req_id\":\"" + c.sent[i] + "\""), std::string::npos) << texts[i];
    // Three expected requests mark the full-bag case. SendScene must then be the mailbox's, the
    // same scene that the popup test sets before it feeds an inventory answer.
    if (c.sent.size() == 3) {
      EXPECT_NE(texts[0].find(R"("ctg":"2")"), std::string::npos) << texts[0];
      EXPECT_EQ(so().SendScene, eScene::SCENE_MAIL_BOX);
    }
  }
  At(kLoadPanel)->SetActive(true);
  // This refusal treats the same code alike, with category "0" too, but asks for no lists
  // afterwards.
  Answer("mail_attach_accept_fail", {{"code", "not_enough_inventory_field1"}, {"field1", "0"}});
  EXPECT_EQ(TakeSentIds(), (Ids{"inventory_info"}));
  EXPECT_FALSE(ShownSelf(kLoadPanel));
}

// One frame sends a take, the next sends nothing until the answer is in, and the answer lets the
// following frame take the next row. No new gift list arrives meanwhile, so the run walks the rows
// that were there at the click: 1, 2, 3. The popup of a single take must stay hidden throughout.
TEST_F(MailTake, TakeAllTakesTheRowsOneAfterAnotherThenEndsTheRunAndAsksForTheList) {
  AnswerGifts({Gift("1"), Gift("2"), Gift("3")});
  Click(kTakeAll, "MailAllGift");
  EXPECT_TRUE(ShownSelf(kLoadPanel));
  for (const char* seq : {"1", "2", "3"}) {
    SCOPED_TRACE(seq);
    engine::Runtime::Get().Step();
    // Read before TakeSentIds, which empties the list.
    EXPECT_NE(LastSent().find(std::string(R"("gift_seq":")") + seq + "\""), std::string::npos) << LastSent();
    EXPECT_EQ(TakeSentIds(), (Ids{"mail_gift_earn"}));
    EXPECT_EQ(FrameSends(), Ids{}) << "one take in flight";
    Earned();
    EXPECT_FALSE(ShownSelf(kBasicPopup));
  }
  // The frame after the last answer finds no row left and ends the run. Unlike a single take, the
  // ending asks for the gift list but not the note list, and the extra frame below shows that it
  // happens once.
  EXPECT_EQ(FrameSends(), (Ids{"basic_info", "main_scene_info", "mail_gift_list"}));
  EXPECT_FALSE(ShownSelf(kLoadPanel));
  EXPECT_FALSE(so().g_MailAllGet);
  EXPECT_EQ(FrameSends(), Ids{});

  // A single take after the run says so instead of starting another.
  AnswerGifts({Gift("4")});
  Click(Row("4", "ItemCoupon"), "FastGetMailItem");
  so().m_SendPacketList.clear();
  Earned();
  EXPECT_TRUE(ShownSelf(kBasicPopup));
  EXPECT_EQ(Text(kBasicText), "You received the gift.");
  EXPECT_EQ(FrameSends(), Ids{});
}

TEST_F(MailTake, TakeAllOnAnEmptyGridSaysThereIsNothingThenAsksOnlyForTheList) {
  AnswerGifts({});
  Click(kTakeAll, "MailAllGift");
  EXPECT_TRUE(ShownSelf(kBasicPopup));
  EXPECT_EQ(Text(kBasicText), "There are no gifts to receive.");
  // The message comes with the click, while the list request waits for the next frame; FrameSends
  // drops whatever the click itself may have sent.
  EXPECT_EQ(FrameSends(), (Ids{"mail_gift_list"}));
  EXPECT_FALSE(so().g_MailAllGet);
}

// The run's flag is kept in so(), which is still there after the scene is loaded again. Left set,
// it would make the late answer count as part of a run: no popup, and a take that the player did
// not ask for.
TEST_F(MailTake, ARunEndsWithItsScreenSoTheNextMailboxsSingleTakeStartsNone) {
  AnswerGifts({Gift("1"), Gift("2")});
  Click(kTakeAll, "MailAllGift");
  EXPECT_EQ(FrameSends(), (Ids{"mail_gift_earn"}));
  // The player leaves while the take is in flight and comes back before its answer.
  ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_Mailbox"));
  EXPECT_FALSE(so().g_MailAllGet);
  AnswerGifts({Gift("2")});
  so().m_SendPacketList.clear();
  Earned();
  EXPECT_TRUE(ShownSelf(kBasicPopup));
  EXPECT_EQ(FrameSends(), Ids{});
}

// Gift 1 is taken, gift 2 meets a full bag and the run pauses. The refreshed list starts with gift
// 2, which was second in the old one, so a row position remembered from before the pause would no
// longer fit. Once there is room, 2 is sent again, then 3, then the usual ending.
TEST_F(MailTake, ARunPausedByAFullBagGoesOnFromTheFirstRowAfterTheRetry) {
  AnswerGifts({Gift("1"), Gift("2"), Gift("3")});
  Click(kTakeAll, "MailAllGift");
  engine::Runtime::Get().Step();
  Earned();
  EXPECT_EQ(FrameSends(), (Ids{"mail_gift_earn"}));
  EXPECT_EQ(so().RecvMailSeq, "2");

  Answer("mail_gift_earn_fail", {{"code", "not_enough_inventory_field1"}, {"field1", "1"}});
  EXPECT_EQ(TakeSentIds(), (Ids{"inventory_info", "mail_note_list", "mail_gift_list"}));
  EXPECT_EQ(FrameSends(), Ids{}) << "paused";
  AnswerGifts({Gift("2"), Gift("3")});
  RoomFound();
  // No frame is stepped in between, so the retry comes from the inventory answer itself.
  EXPECT_NE(LastSent().find(R"("gift_seq":"2")"), std::string::npos) << LastSent();
  // The retry is dropped so that the check after the next frame counts the take of gift 3 alone.
  so().m_SendPacketList.clear();

  Earned();
  engine::Runtime::Get().Step();
  EXPECT_NE(LastSent().find(R"("gift_seq":"3")"), std::string::npos) << LastSent();
  EXPECT_EQ(TakeSentIds(), (Ids{"mail_gift_earn"}));
  Earned();
  EXPECT_EQ(FrameSends(), (Ids{"basic_info", "main_scene_info", "mail_gift_list"}));
}

// Currency "0" gives icon_cash and "1" gives icon_gold. A price of "max" leaves label and icon
// untouched, which is why both are preset to "111" and "icon_before": category 3 must still show
// these. Category 7 has no name, so its text is empty while price and icon are filled as usual.
TEST_F(MailTake, TheNoInventoryPopupNamesTheFullBagAndItsNextSlotsPrice) {
  struct Case {
    const char* ctg;
    const char* price;
    const char* currency;
    const char* text;
    const char* money;
    const char* icon;
  };
  const Case cases[] = {
      {"1", "300", "0", "Lines & Baits", "300", "icon_cash"},
      {"3", "max", "1", "Hair & Accessories", "111", "icon_before"},
      {"7", "500", "1", "", "500", "icon_gold"},
  };
  const std::string popup = kNoInven;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ctg);
    // Hidden before each answer, or the popup of the previous case would satisfy the check.
    At(kNoInven)->SetActive(false);
    At(popup + "/LabelMoney")->GetComponent<engine::UILabel>()->text = "111";
    At(popup + "/Sprite (icon_gold)")->GetComponent<engine::UISprite>()->spriteName = "icon_before";
    so().SendScene = eScene::SCENE_MAIL_BOX;
    Answer("inventory_info_ok", {{"inven_list",
                                  {{{"ctg", c.ctg},
                                    {"occupied", "20"},
                                    {"capacity", "20"},
                                    {"next_price", c.price},
                                    {"next_currency", c.currency}}}}});
    EXPECT_TRUE(ShownSelf(kNoInven));
    EXPECT_EQ(Text(popup + "/LabelText1"), c.text);
    EXPECT_EQ(Text(popup + "/LabelMoney"), c.money);
    EXPECT_EQ(SpriteOf(popup + "/Sprite (icon_gold)"), c.icon);
    EXPECT_EQ(so().m_ExtandInvenCtg, c.ctg);
  }
}

// The handlers sit on bare objects with no mail row around them, so the "8" in each request can
// come just from RecvMailSeq. Taking sends it as gift_seq, returning and cancelling as mail_seq.
TEST_F(MailTake, TheTakeReturnAndCancelButtonsActOnTheGiftOfTheLastTake) {
  struct Case {
    ButtonManager* (*make)(engine::GameObject&);
    const char* text;
  };
  const Case cases[] = {
      {[](engine::GameObject& g) -> ButtonManager* { return g.AddComponent<MailItemRecv>(); },
       R"({"category":"Fnd","req_id":"mail_gift_earn","char_id":"c1","gift_seq":"8"})"},
      {[](engine::GameObject& g) -> ButtonManager* { return g.AddComponent<MailReturn>(); },
       R"({"category":"Fnd","req_id":"mail_return","char_id":"c1","mail_seq":"8"})"},
      {[](engine::GameObject& g) -> ButtonManager* { return g.AddComponent<MailCancel>(); },
       R"({"category":"Fnd","req_id":"mail_cancel","char_id":"c1","mail_seq":"8"})"},
  };
  so().RecvMailSeq = "8";
  for (const Case& c : cases) {
    ButtonManager* handler = c.make(*engine::GameObject::Create("Button"));
    engine::Runtime::Get().StepSeconds(1);
    so().m_SendPacketList.clear();
    handler->OnClick();
    EXPECT_EQ(TakeSentTexts(), std::vector<std::string>{c.text});
  }
}

// The note is already read ("Y"), yet both openings send the read request. Opening also stores the
// note's seq and writer in so(), where the reply button finds the recipient's name. The success
// answers to reading and deleting ask for the note list alone.
TEST_F(MailTake, OpeningANoteMarksItReadEveryTimeAndShowsItsWriterAndText) {
  AnswerNotes({Note("21", "Y", "Harbor", "Nice catch!")});
  for (int opening = 0; opening < 2; ++opening) {
    Click(Row("21"), "MailDetailInfo");
    EXPECT_EQ(TakeSentTexts(),
              std::vector<std::string>{
                  R"({"category":"Fnd","req_id":"mail_note_read","char_id":"c1","note_seq":"21"})"});
  }
  EXPECT_TRUE(ShownSelf(kDetail));
  EXPECT_EQ(Text(std::string(kDetail) + "/Panel_txttap1/Label_name"), "Harbor");
  EXPECT_EQ(Text(std::string(kDetail) + "/Panel_txttap2/Label_desc"), "Nice catch!");
  EXPECT_EQ(so().selectmailseq, "21");
  EXPECT_EQ(so().MailDetailUserName, "Harbor");
  Answer("mail_note_read_ok");
  EXPECT_EQ(TakeSentIds(), (Ids{"mail_note_list"}));

  Click(std::string(kDetail) + "/Button_delete", "MailDelete");
  EXPECT_EQ(TakeSentTexts(),
            std::vector<std::string>{
                R"({"category":"Fnd","req_id":"mail_note_delete","char_id":"c1","note_seq":"21"})"});
  // The panel closes with the click, before the server has answered the delete.
  EXPECT_FALSE(ShownSelf(kDetail));
  Answer("mail_note_delete_ok");
  EXPECT_EQ(TakeSentIds(), (Ids{"mail_note_list"}));
}

// Ticks decide, not the read state: 32 is unread and 34 is read, and both go out in grid order.
// With rows but no tick nothing is sent; with no rows at all a popup says so.
TEST_F(MailTake, BulkDeleteSendsOneRequestPerTickedNote) {
  AnswerNotes({Note("31", "Y"), Note("32", "N"), Note("33", "Y"), Note("34", "Y"), Note("35", "N")});
  Click(kDelete, "SelectMailDelete");
  EXPECT_EQ(TakeSentIds(), Ids{}) << "none ticked";
  for (const char* seq : {"32", "34"})
    At(Row(seq, "Checkbox"))->GetComponent<engine::UIToggle>()->SetValue(true);
  Click(kDelete, "SelectMailDelete");
  const std::vector<std::string> texts = TakeSentTexts();
  // Stops here on any other count, because the next lines index both entries.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find(R"("note_seq":"32")"), std::string::npos);
  EXPECT_NE(texts[1].find(R"("note_seq":"34")"), std::string::npos);

  AnswerNotes({});
  Click(kDelete, "SelectMailDelete");
  EXPECT_EQ(TakeSentIds(), Ids{});
  EXPECT_TRUE(ShownSelf(kBasicPopup));
  EXPECT_EQ(Text(kBasicText), "There is no mail to delete.");
}

}  // namespace
}  // namespace mailtest
