#pragma once
// One running hot time of the "curr_hottime_ok" answer; the client shows only `title`, a key
// of the server text table.
#include <string>

struct Hottime {
  std::string cond;
  std::string title;
  std::string fr_time;
  std::string to_time;
  std::string adj_prob;
};
