#pragma once
// The named fight values of "Global_Table", appended by the asset loader's text routine.
#include <vector>

#include "platform/OptString.h"

struct GlobalTableData {
  engine::OptString m_FishStateName;
  engine::OptString m_FishStateValue;
};

class GlobalTable {
 public:
  static inline std::vector<GlobalTableData> m_GlobalTableList;
};
