#pragma once
// The icon of each aquarium, from "aqualium_Icon"; appended to when it starts.
#include <memory>
#include <string>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct AquaIconData {
  engine::OptString m_AquaID;  ///< the key
  engine::OptString m_AquaIcon;
};

class AquaIconTable : public engine::Component {
 public:
  CSVReader reader;

  void Start() override;
  /// m_AquaIcon of the first row for `aquaID`; "" when none.
  static std::string GetAquaIcon(const std::string& aquaID);
  static std::shared_ptr<const std::vector<AquaIconData>> AquaList() { return rows_.rows(); }

  static void ResetForTests() { rows_.Clear(); }

 private:
  static inline KeyedRows<AquaIconData, engine::OptString> rows_{&AquaIconData::m_AquaID};
};
