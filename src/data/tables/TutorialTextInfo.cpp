/*
 * Rebuilds this component's own rows on each call and looks texts up by index.
 */
#include "data/tables/TutorialTextInfo.h"

#include <string>

#include "data/csv/GameTable.h"

void TutorialTextInfo::SetTabel() {
  rows_.Clear();
  gametable::Read(reader, "Tutorial");
  // Captures this because the rows belong to the instance and are not static.
  gametable::ForEachRow(reader, 1, [this](const CSVRow& c) {
    rows_.Add({c[0], gametable::WithLineBreaks(c[1])});
  });
}

std::string TutorialTextInfo::GetTutorialText(const std::string& textIndex) const {
  return gametable::TextOf(rows_, textIndex, &TutorialData::m_Text);
}
