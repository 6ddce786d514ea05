#pragma once
// The fish rows of "Bundle_Fish_Rotate"; loaded (appended) when it starts, read by nothing.
#include <vector>

#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct BundleFishInfo {
  engine::OptString Number;
  engine::OptString Name;
  engine::OptString Landing;
  engine::OptString Collection;
};

class BundleFishRotate : public engine::Component {
 public:
  static inline std::vector<BundleFishInfo> BundleFishlist;
  CSVReader reader;

  void Start() override;

  static void ResetForTests() { BundleFishlist.clear(); }
};
