#pragma once
// The tutorial texts of "Tutorial", reloaded after every language change.
#include <memory>
#include <string>
#include <vector>

#include "core/language/LocalTableSetter.h"
#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/OptString.h"

struct TutorialData {
  engine::OptString m_Index;
  engine::OptString m_Text;  ///< backslash-n made a line break
};

class TutorialTextInfo : public LocalTableSetter {
 public:
  CSVReader reader;

  /// Empties this component's list and reads it again.
  void SetTabel() override;
  /// The text of the first row whose index equals `textIndex`; "" when none does.
  std::string GetTutorialText(const std::string& textIndex) const;
  std::shared_ptr<const std::vector<TutorialData>> m_TutorialDataList() const { return rows_.rows(); }

 private:
  KeyedRows<TutorialData, engine::OptString> rows_{&TutorialData::m_Index};
};
