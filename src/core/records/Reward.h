#pragma once
// The "reward" block of a "fishing_done_ok" answer. Its handler reads the answer in place; this
// names what it holds. Every value is text; the client uses "exp" and "rank_point".
#include <string>

struct Reward {
  std::string ex_exp;
  std::string exp;  ///< experience gained by the landing
  std::string base_exp;
  std::string base_cost;
  std::string rank_point;  ///< ranking points of the landing
};
