#pragma once
// A raid list entry's own state, on its "Button_Record": the raid as strings, the countdown
// and its three states (open, killed, closed). A click opens the raid's record window.
#include <string>

#include "core/ui/ButtonManager.h"

class RaidData : public ButtonManager {
 public:
  using Ref = engine::Weak<engine::GameObject>;

  std::string m_SuperRaidSeq;
  std::string m_OwnerID;  ///< held, not read by the entry
  std::string m_FishID;
  std::string m_FishMaxHp;
  std::string m_FishRemainHP;
  std::string m_FishHeight;
  std::string m_FishWeight;
  std::string m_FishGrade;
  std::string m_FishRarity;
  std::string m_FishFactor;
  std::string m_RemainSec;       ///< the seconds still to show, rewritten every second
  std::string m_EnableRewardYN;  ///< held, not read by the entry
  std::string m_RegionID;
  std::string m_StageID;
  std::string m_TimeLimit;
  Ref m_TimeObj;
  Ref m_BtnJoin;
  Ref m_Btnend;
  Ref m_BtnClose;
  float m_RemainTime = 0;  ///< seconds gathered towards the next tick
  bool m_TimeStop = false;

  /// The entry's start state from the fields the list set.
  void Start() override;
  /// The countdown's tick, once a second of gathered frame time.
  void Update() override;
  void OnClick() override;
  /// Writes `m_RemainSec` into "Label_Time".
  void TimeSetting();

 private:
  void SetTime(const std::string& text);
  static void Show(const Ref& button, bool shown);
};
