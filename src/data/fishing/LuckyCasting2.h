#pragma once
// The lucky-cast chance of each ground bait from "Lucky_Casting2"; loaded anew when it starts.
#include <memory>
#include <string>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct LuckyCastingData2 {
  engine::OptString m_ItemID;  ///< the key
  engine::OptString m_ItemName;
  engine::OptString m_Probability;  ///< percent
};

class LuckyCasting2 : public engine::Component {
 public:
  CSVReader reader;

  void Start() override;
  /// The chance in percent of the first row for `itemID`; 0 when none or not a whole number.
  static int GetLuckyProbabilityByItemID(const std::string& itemID);
  static std::shared_ptr<const std::vector<LuckyCastingData2>> m_LuckyCastingList2() { return rows_.rows(); }

  static void ResetForTests() { rows_.Clear(); }

 private:
  static inline KeyedRows<LuckyCastingData2, engine::OptString> rows_{&LuckyCastingData2::m_ItemID};
};
