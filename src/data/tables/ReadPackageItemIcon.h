#pragma once
// The icon of each package product, from "Item_Package"; loaded once.
#include <memory>
#include <string>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct PackageIconInfo {
  engine::OptString m_PackageProdID;
  engine::OptString m_PackageIconID;
};

class ReadPackageItemIcon : public engine::Component {
 public:
  CSVReader reader;

  void Start() override;
  /// The icon of the first row for `packageProdID`; "" when none matches.
  static std::string GetPackageIconByPackageProdID(const std::string& packageProdID);
  static std::shared_ptr<const std::vector<PackageIconInfo>> m_PackageIconList() { return rows_.rows(); }

  static void ResetForTests() { rows_.Clear(); }

 private:
  static inline KeyedRows<PackageIconInfo, engine::OptString> rows_{&PackageIconInfo::m_PackageProdID};
};
