#pragma once
// The fight's help texts per fish type ("Fish_Type_Comment"), reloaded after a language change.
#include <vector>

#include "core/language/LocalTableSetter.h"
#include "data/csv/CSVReader.h"
#include "platform/OptString.h"

struct FishTypeHelpInfo {
  engine::OptString idx;  ///< the fish type the text is for
  engine::OptString txt;
};

class FishTypeHelp : public LocalTableSetter {
 public:
  static inline std::vector<FishTypeHelpInfo> Type1FishInfolist;  ///< fish type "2"
  static inline std::vector<FishTypeHelpInfo> Type2FishInfolist;  ///< fish type "3"
  static inline std::vector<FishTypeHelpInfo> Type3FishInfolist;  ///< fish type "4"

  CSVReader reader;

  /// Empties the three lists and files each row by its idx; rows of any other idx are dropped.
  void SetTabel() override;

  static void ResetForTests() {
    Type1FishInfolist.clear();
    Type2FishInfolist.clear();
    Type3FishInfolist.clear();
  }
};
