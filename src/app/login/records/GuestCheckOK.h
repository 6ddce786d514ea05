#pragma once
// The fields of the "guest_check_ok" answer; the handlers read the answer's JSON itself.
#include <string>

struct GuestCheckOK {
  std::string category;
  std::string res_id;
  std::string account_id;
};
