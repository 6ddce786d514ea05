#pragma once
// The baits that allow auto fishing, with their auto-fishing rates, from "Bait_AutoList".
// Appended to when it starts.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct AutoBaitInfo {
  engine::OptString ID;  ///< bait id, the key
  engine::OptString Cating_Perpect_per;
  engine::OptString Catch_Perpect_per;
  engine::OptString Catch_Great_per;
  engine::OptString Catch_Nice_per;
  engine::OptString Catch_Normal_per;
  engine::OptString Auto_Speed;
};

class AutoBaitTable : public engine::Component {
 public:
  CSVReader reader;

  void Start() override;
  /// Auto_Speed of the first row for bait `idx`; "" when none.
  static std::string GetReelSpeed(const std::string& idx);
  /// Whether bait `id` allows auto fishing: the index answers what a scan of the rows would. No
  /// bait ("") is never one, whatever a row without an id left.
  static bool IsAutoBait(std::string_view id) { return !id.empty() && rows_.Contains(id); }
  /// A bait allows auto fishing only when it is listed here.
  static std::shared_ptr<const std::vector<AutoBaitInfo>> AutoBaitlist() { return rows_.rows(); }

  static void ResetForTests() { rows_.Clear(); }
  static void AddForTests(AutoBaitInfo row) { rows_.Add(std::move(row)); }

 private:
  static inline KeyedRows<AutoBaitInfo, engine::OptString> rows_{&AutoBaitInfo::ID};
};
