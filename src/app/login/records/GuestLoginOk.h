#pragma once
// The fields of the older "guest_login_ok" answer; the handlers read the answer's JSON itself.
#include <string>
#include <vector>

#include "app/login/records/Char_List.h"

struct GuestLoginOk {
  std::vector<Char_List> char_list;
  std::string account_id;
};
