/*
 * Keeps product id and icon id from columns 0 and 1 in static rows; the lookup goes through TextOf
 * with the product id as key.
 */
#include "data/tables/ReadPackageItemIcon.h"

#include <string>

#include "data/csv/GameTable.h"

void ReadPackageItemIcon::Start() {
  gametable::Read(reader, "Item_Package");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1]}); });
}

std::string ReadPackageItemIcon::GetPackageIconByPackageProdID(const std::string& packageProdID) {
  return gametable::TextOf(rows_, packageProdID, &PackageIconInfo::m_PackageIconID);
}
