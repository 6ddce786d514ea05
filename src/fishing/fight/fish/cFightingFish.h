#pragma once
// What the hooked fish does each frame of the fight: its state (Normal, Rage, Crazy, Hide,
// Grogy), its sideways swimming, and the jerk's pull and the pumping window of the skills.
#include "core/records/eFightingFishState.h"
#include "data/xml/XmlRecords.h"
#include "platform/GameObject.h"

class cFishBase;
class RageTable;
class RageSystem;
class FishMovePatten;

class cFightingFish : public engine::Component {
 public:
  /// The attach step: this fight's pattern and the tables, from the fish being made.
  void Attach(cFishBase& fish);
  /// Begins the fight in Normal.
  void Reset();
  void Update() override;

  /// Starts the jerk: the fish comes `dis` metres of line closer over 1 s.
  void StartSkillEffectDistance(float dis);
  /// Opens the pumping window for `time` seconds.
  void SetSkillEffectTime(float time);
  bool GetSkillDistance() const { return bDistanceSkill; }
  bool GetSkillActivity() const { return bSkillActivity; }
  eFightingFishState GetFishState() const { return m_eFishState; }
  float GetFightingFishTensionOffset() const;
  float GetFightingFishHideValue() const { return m_stFishPattern.m_fHideAccumValue; }
  /// The four state weights: the pattern's percentages shifted by the rage row.
  void SetFishStateByRageGege();
  /// Rolls a movement pattern: pause, keep, reverse, and for how long.
  void SetFishPatten();
  /// One frame of sideways swimming within the side limits.
  void FightingFishMove();
  /// The movement-pattern timer on its own.
  void TimeChecker();
  void ResetTurn();

  eFightingFishState m_eFishState = eFightingFishState::eFightingFishState_Normal;
  stFightingFishPattern m_stFishPattern;
  float m_NormalPattenValue = 0;
  float m_RagePattenValue = 0;
  float m_CrazyPattenValue = 0;
  float m_HidePattenValue = 0;
  float m_fStartPatternTime = 0;
  float m_fEndPatternTime = 0;
  bool bDistanceSkill = false;
  bool bSkillActivity = false;
  float skilleffecttime = 0;
  float startskilleffecttime = 0;
  float OffsetDistance = 0;
  float prevMoveRatio = 0;
  bool m_FishStayFlage = false;
  bool m_FishMoveLeft = false;
  bool m_FishPattenStart = true;
  float m_FishPattenTimer = 0;
  float m_FishPattenTime = 0;
  bool m_SkillTutorial = true;
  float fTesion_Regi_Descend = 100;
  engine::Weak<RageTable> m_RageTable;
  engine::Weak<RageSystem> m_RageSystem;
  engine::Weak<FishMovePatten> m_FishMovePattenTable;
  bool m_bDir = false;
  float m_fTurnTime = 0;
  float m_fStartTurn = 0;
  float m_fAccumTime = 0;

 private:
  void PullStep(cFishBase& fish, float now);
  void TutorialState(float health);
  void SkillTutorialTip();
  void RollState(float now);
  void RollTurn(float now);
};
