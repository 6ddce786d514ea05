#pragma once
// The words a nickname may not contain, from "BanWordList"; loaded once, read whole.
#include <vector>

#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct BanWordInfo {
  engine::OptString idx;
  engine::OptString word;
};

class BanWordList : public engine::Component {
 public:
  CSVReader reader;

  void Start() override;
  static inline std::vector<BanWordInfo> BanWordlist;

  static void ResetForTests() { BanWordlist.clear(); }
};
