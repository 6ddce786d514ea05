#pragma once
// A collection row's values as the list answer gave them (display texts for the name and the
// description), read again when the row is clicked.
#include <string>

#include "platform/GameObject.h"

class indexComp : public engine::Component {
 public:
  std::string IndexName;
  std::string Desc;
  std::string Now;
  std::string Max;
  std::string Gold;
  std::string m_Cash;
  std::string Exp;
  std::string Item;
  std::string m_EnableReward;
  std::string m_ItemGrade;
  std::string m_ItemRewardCnt;

  /// Counts equal as written: "10" of "010" is not complete.
  bool Complete() const { return Now == Max; }
};
