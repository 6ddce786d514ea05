#pragma once
// The fields of the "signup_ok" answer; the handlers read the answer's JSON itself.
#include <string>

struct SignupOk {
  std::string category;
  std::string res_id;
  std::string char_id;
};
