#pragma once
// The fields of the "char_info" block of "basic_info_ok"; the handlers read the answer's JSON itself.
#include <string>

struct CharInfo {
  std::string exp;
  std::string active_yn;
  std::string sex;
  std::string lvl;
  std::string char_id;
  std::string cash;
  std::string max_exp;
  std::string gold;
};
