#pragma once
// A daily quest in progress as the server lists it: its sequence number, its completion kind
// and value, whether it is done, and where it was taken. All text.
#include <string>

struct SubQuestInfo {
  std::string quest_seq;
  std::string comp_type;
  std::string comp_cond;
  std::string success;  ///< "Y" once done
  std::string region_stage;
};
