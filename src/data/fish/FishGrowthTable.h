#pragma once
// The growth tables of hooked fish: rows of a key (the fish's size factor as text) and a growth
// value. Loaded once, when the component starts, in the language current then.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/OptString.h"

struct GrowthTableInfo {
  engine::OptString m_CompareValue;  ///< column 0
  engine::OptString m_GrowValue;     ///< column 1
};
using AddLifeTableInfo = GrowthTableInfo;
using AddStrengthTableInfo = GrowthTableInfo;
using AddMoveMentTableInfo = GrowthTableInfo;

class FishGrowthTable : public engine::Component {
 protected:
  /// Empties `list`, then adds one row per data row of `document`.
  static void Load(const std::string& document, std::vector<GrowthTableInfo>& list);
  /// The growth of the first row whose key equals `compareValue` exactly as text; nothing when
  /// no row does. The key is never read as a number, so "1.50" does not match "1.5".
  static engine::OptString Lookup(const std::vector<GrowthTableInfo>& list, const std::string& compareValue);
};
