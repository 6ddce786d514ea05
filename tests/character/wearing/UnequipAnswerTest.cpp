// The answer to taking an item off, on the my-info screen and in the fishing scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/wearing/UnequipAnswer.h"
#include "support/AnswerRows.h"

using answerrows::Row;

namespace {

class UnequipAnswer : public answerrows::AnswerRows {
 protected:
  void SetUp() override {
    AnswerRows::SetUp();
    // Binding comes after the base set-up and connects the handler that the rows' replies reach.
    unequipanswer::Bind();
  }
};

}  // namespace

// The reply is the same in each row, so the state decides. With MyInfoManager shown the equipment
// is asked for again, and tab 2 adds item list 3. Without it the reply goes to the fishing scene's
// handler. The stats are requested last in the three rows.
TEST_F(UnequipAnswer, UnequipRows) {
  const std::vector<Row> rows = {
      {.what = "unequipped on the my-info hair tab",
       .reply = R"({"res_id":"myitem_unequip_ok"})",
       .shownBefore = {"MyInfoManager"},
       .before = [](SharedObject2& so) { so.m_MyRoomClickMenuIndex = 2; },
       .calls = {"SendMyEquipInfo 18", "SendMyItemInfo 3 Y ", "SendStatInfo"}},
      {.what = "unequipped on another my-info tab",
       .reply = R"({"res_id":"myitem_unequip_ok"})",
       .shownBefore = {"MyInfoManager"},
       .calls = {"SendMyEquipInfo 18", "SendStatInfo"}},
      {.what = "unequipped in the fishing scene",
       .reply = R"({"res_id":"myitem_unequip_ok"})",
       .calls = {"RecvItemSupplyEquipOK false", "SendStatInfo"}},
  };
  for (const Row& row : rows) Run(row);
}
