#pragma once
// One archive of the content server's configuration (declared for it; the update reads none).
#include <string>

struct BundleListInfo {
  int No = 0;
  std::string Name;
  int ABVersion = 0;
};
