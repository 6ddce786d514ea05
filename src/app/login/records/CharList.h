#pragma once
// The fields of a character of an account; the handlers read the answer's JSON itself.
#include <string>

struct CharList {
  std::string exp;
  std::string active_yn;
  std::string sex;
  std::string lvl;
  std::string char_id;
  std::string curr_tutorial_id;
};
