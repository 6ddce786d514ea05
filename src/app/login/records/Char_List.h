#pragma once
// The fields of one character of the older "guest_login_ok" answer; the handlers read the answer's JSON
// itself.
#include <string>

struct Char_List {
  std::string char_id;
  std::string sex;
  std::string lvl;
  std::string exp;
};
