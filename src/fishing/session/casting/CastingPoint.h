#pragma once
// The moving marker of a casting bar: it sweeps between its two ends until a press stops it, and
// judges a stop against the hit window of the cast's area. The bar may run only so long before
// the round is put back to ready.
#include <optional>

#include "platform/GameObject.h"

class CastingPoint : public engine::Component {
 public:
  CastingPoint();
  int m_iPosition = -1;  ///< casting area of the current cast
  bool m_bStartCastingBar = false;
  float leftMax = -245;      ///< left end of the sweep (set in the scene)
  float rightMax = 245;      ///< right end of the sweep (set in the scene)
  float m_fAcummTime = 650;  ///< sweep speed, bar units per second (set in the scene)
  bool m_bDir = true;        ///< true: moving towards rightMax
  float m_fMoveValue = 0;    ///< the marker's place; kept from one cast to the next
  bool m_bCastingSuccess = false;
  bool m_bCheckCancel = false;        ///< the idle time-out is armed
  float m_fCheckCancel = 0;           ///< when the bar started
  int left = 0, right = 0;            ///< hit window of the current area
  std::optional<float> m_fWaitLimit;  ///< the bar's idle limit, read when it starts; none: no limit

  void Update() override;

  /// Stores the area and reads its window from the "CastingRange" settings.
  void SetCastingArea(int area);
  /// True starts the sweep (turned square, moving right, time-out armed now); false stops it and
  /// judges the stop.
  void SetStartCastingBar(bool start);
  /// Starts or stops the sweep without judging.
  void ChangeStartCastingBar(bool flag) { m_bStartCastingBar = flag; }
  /// True under auto fishing or when the last judged stop was inside the window.
  bool GetCastingSuccess() const;
  int GetCastingArea() const { return m_iPosition; }
  bool GetStartCastingBar() const { return m_bStartCastingBar; }

  /// Forgets that a missing wait time was reported, so a test sees the report again.
  static void ResetForTests();

 private:
  void Sweep(float dt);
  void CheckIdleTimeOut();
};
