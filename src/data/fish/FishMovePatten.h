#pragma once
// How each fish type moves while hooked ("Fish_Moving_Pattern"); loaded once, when the component
// starts.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/OptString.h"

struct FishMovePattenData {
  engine::OptString m_FishType;
  engine::OptString m_ReversMovePer;
  engine::OptString m_FishStayPer;
  engine::OptString m_FishMoveMin;
  engine::OptString m_FishMoveMax;
};

class FishMovePatten : public engine::Component {
 public:
  static inline std::vector<FishMovePattenData> m_FishMovePattenList;
  /// Empties the table (tests).
  static void ResetForTests() { m_FishMovePattenList.clear(); }

  void Start() override;
  /// The first row of that fish type; a row with every field unset when none.
  static FishMovePattenData GetFishMovePattenValueByType(const std::string& fishType);
};
