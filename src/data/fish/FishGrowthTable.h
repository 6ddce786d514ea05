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

/// Life growth by size factor ("Fish_Addlife_Table").
class FishAddLifeTable : public FishGrowthTable {
 public:
  static inline std::vector<AddLifeTableInfo> m_AddLifeInfoList;
  /// Empties the table (tests).
  static void ResetForTests() { m_AddLifeInfoList.clear(); }
  void Start() override { Load("Fish_Addlife_Table", m_AddLifeInfoList); }
  static engine::OptString GetFishAddLifeValue(const std::string& compareValue) {
    return Lookup(m_AddLifeInfoList, compareValue);
  }
};

/// Strength growth by size factor ("Fish_Addstrength_Table").
class FishAddStrengthTable : public FishGrowthTable {
 public:
  static inline std::vector<AddStrengthTableInfo> m_AddStrengthInfoList;
  /// Empties the table (tests).
  static void ResetForTests() { m_AddStrengthInfoList.clear(); }
  void Start() override { Load("Fish_Addstrength_Table", m_AddStrengthInfoList); }
  static engine::OptString GetFishAddStrengthValue(const std::string& compareValue) {
    return Lookup(m_AddStrengthInfoList, compareValue);
  }
};

/// Move-speed growth by size factor. There is no movement document of its own: it reads the
/// strength table, so both answer alike.
class FishMoveMentTable : public FishGrowthTable {
 public:
  static inline std::vector<AddMoveMentTableInfo> m_AddMoveMenthInfoList;
  /// Empties the table (tests).
  static void ResetForTests() { m_AddMoveMenthInfoList.clear(); }
  void Start() override { Load("Fish_Addstrength_Table", m_AddMoveMenthInfoList); }
  static engine::OptString GetFishAddMoveMentValue(const std::string& compareValue) {
    return Lookup(m_AddMoveMenthInfoList, compareValue);
  }
};
