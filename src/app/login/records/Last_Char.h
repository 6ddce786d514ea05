#pragma once
// The fields of the character played last; the handlers read the answer's JSON itself.
#include <string>

struct Last_Char {
  std::string last_access;
  std::string char_id;
  std::string lvl;
};
