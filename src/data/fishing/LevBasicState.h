#pragma once
// The line tuning of each player level from "Lv_Basic_Status"; loaded anew when it starts.
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct LEVBASICSTATEINFO {
  engine::OptString m_Lev;  ///< player level, the key
  engine::OptString m_TensionRecovery;
  engine::OptString m_TensionGrow;
  engine::OptString m_ReelingSpeed;
  engine::OptString m_TensionMax;
};

class LevBasicState : public engine::Component {
 public:
  CSVReader reader;

  void Start() override;
  // The named value of the row whose level text is the decimal form of `lev`, or none.
  static engine::OptString GetTensionRecovery(int lev);
  static engine::OptString GetTensionGrow(int lev);
  static engine::OptString GetReelingSpeed(int lev);
  static engine::OptString GetTensionMax(int lev);
  static std::shared_ptr<const std::vector<LEVBASICSTATEINFO>> m_LevBasicStateInfoList() {
    return rows_.rows();
  }

  static void ResetForTests() { rows_.Clear(); }

 private:
  static engine::OptString Get(int lev, engine::OptString LEVBASICSTATEINFO::*member);
  static inline KeyedRows<LEVBASICSTATEINFO, engine::OptString> rows_{&LEVBASICSTATEINFO::m_Lev};
};
