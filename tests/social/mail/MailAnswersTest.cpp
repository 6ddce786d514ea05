// The mail answers, one row per answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/mail/MailAnswers.h"
#include "support/AnswerRows.h"

using answerrows::Row;

namespace {

class MailAnswers : public answerrows::AnswerRows {
 protected:
  void SetUp() override {
    AnswerRows::SetUp();
    // Bound in SetUp, after the base class has prepared its state, so the handlers are in place
    // before a row is run.
    mailanswers::Bind();
  }
};

}  // namespace

TEST_F(MailAnswers, MailRows) {
  using answerrows::kBasicText;
  // The same mail_gift_earn_ok takes two paths. With g_MailAllGet set it shows no popup, asks for
  // nothing and raises g_MainAllGet_NextGet; without it, it shows text 60 and asks for fresh data.
  // In the refusal row the load panel starts out shown, so finding it hidden proves that the
  // answer closed it.
  const std::vector<Row> rows = {
      {.what = "a note read", .reply = R"({"res_id":"mail_note_read_ok"})", .calls = {"SendMailNoteList"}},
      {.what = "a note deleted",
       .reply = R"({"res_id":"mail_note_delete_ok"})",
       .calls = {"SendMailNoteList"}},
      {.what = "one gift taken",
       .reply = R"({"res_id":"mail_gift_earn_ok"})",
       .shown = {"Popup_Basic/Camera"},
       .labels = {{kBasicText, "text 60"}},
       .calls = {"ClearRecvItemList", "SendMainInfo 5", "SendMainSceneInfo 5", "SendMailNoteList",
                 "SendMailGiftList"}},
      {.what = "a gift taken while taking them all",
       .reply = R"({"res_id":"mail_gift_earn_ok"})",
       .before = [](SharedObject2& so) { so.g_MailAllGet = true; },
       .hidden = {"Popup_Basic/Camera"},
       .calls = {},
       .after = [](SharedObject2& so) { EXPECT_TRUE(so.g_MainAllGet_NextGet); }},
      {.what = "a gift that could not be taken",
       .reply = R"({"res_id":"mail_gift_earn_fail","code":"not_enough_inventory_field1"})",
       .shownBefore = {"UI Root (2D)/Camera/Panel_Load"},
       .hidden = {"UI Root (2D)/Camera/Panel_Load"},
       .calls = {"MailAttachAcceptFail mail_gift_earn_fail", "SendMailNoteList", "SendMailGiftList"}},
  };
  // Each row brings its own preparation and expectations, so a new answer needs a new row and no
  // further code.
  for (const Row& row : rows) Run(row);
}
