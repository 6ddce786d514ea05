#pragma once
// The hidden fish collections, by the name in column 1 of "Hiden_Collection"; loaded once.
#include <memory>
#include <string>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct HidenCollectionData {
  engine::OptString m_CollectionName;  ///< column 1; column 0 is not kept
};

class HidenCollectionTable : public engine::Component {
 public:
  CSVReader reader;

  /// Empties the list and reads it again.
  void Start() override;
  /// Whether a row carries `CollectionName`.
  static bool IsHidenCollection(const std::string& CollectionName) {
    return rows_.Find(CollectionName) != nullptr;
  }
  static std::shared_ptr<const std::vector<HidenCollectionData>> m_HidenCollectionList() {
    return rows_.rows();
  }

  static void ResetForTests() { rows_.Clear(); }

 private:
  static inline KeyedRows<HidenCollectionData, engine::OptString> rows_{
      &HidenCollectionData::m_CollectionName};
};
