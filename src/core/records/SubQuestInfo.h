#pragma once
// A daily quest in progress as the server lists it: its instance number, its table row, its
// completion kind and value, whether it is done, and where it was taken. All text.
#include <string>

struct SubQuestInfo {
  std::string quest_seq;  ///< the instance, sent as "quest_seq"
  std::string quest_id;   ///< the "dailyquest" row ("squest_id")
  std::string exp;
  std::string skip_price;
  std::string comp_type;
  std::string comp_cond;  ///< "NULL" when the server sent none
  std::string curr_num;
  std::string comp_num;
  std::string success;  ///< "Y" once done
  std::string region_stage;
};
