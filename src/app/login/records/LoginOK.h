#pragma once
// The fields of the "login_ok" answer; the handlers read the answer's JSON itself.
#include <string>

struct LoginOK {
  std::string category;
  std::string account_id;
  std::string res_id;
  std::string char_id;
  std::string curr_tutorial_id;
};
