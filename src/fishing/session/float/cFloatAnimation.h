#pragma once
// The float model's animation and bite: the clip chain, the optional ground-bait throw, the wait
// for the bite with one fake bite, the catch windows that grade the tap, and the catch time-out.
// Every timer is a start time compared with the clock once a frame.
#include <array>
#include <string>

#include "fishing/session/float/eCatchLevel.h"
#include "platform/GameObject.h"

class CharacterInfoEx;

class cFloatAnimation : public engine::Component {
 public:
  /// The clip of the float's idle swim; its first start begins the wait.
  static constexpr const char* kSwimClip = "ani03_swim";
  static constexpr int kFirstAnimation = 0, kFakeBiteAnimation = 2, kSinkAnimation = 3;

  std::string m_sCurrAniname;
  float m_tChangeAnimation = 0;  ///< length of the clip now playing
  float m_tStartAniTime = 0;
  bool m_bStartAnimation = false;   ///< a clip runs and will chain
  bool m_TutorialFloat = false;     ///< the tutorial released the held float
  bool m_TutorialTipShown = false;  ///< the hold's text is up (shown once per hold)
  int m_iPlayIndex = -1;
  float m_fMinWaitingTime = 3, m_fMaxWaitingTime = 8;
  float m_fMinFakeRandomTime = 0.5f, m_fMaxFakeRandomTime = 1.5f;
  bool m_bReadyFake = false;
  bool m_VibFlage = true;  ///< the armed fake bite's vibration has not played yet
  float m_fFakeReadyTime = 0;
  float m_fStartFakeReadyTime = 0;
  float m_fWaitingTime = 3;
  float m_fStartWatingTime = 0;
  bool m_bReadySinkTime = false;        ///< the wait for the bite runs
  float m_fSinkTime = 0;                ///< when the float sank
  bool m_bEnableCatch = false;          ///< the catch windows are open
  std::array<float, 4> m_fCatchTime{};  ///< ends of the four catch windows, from the bite
  float m_fCatchMaxTime = 0;            ///< the catch time-out, from the bite
  CharacterInfoEx* m_CharInfoEx = nullptr;
  int m_GuideLev = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Plays float animation `index` and times it for chaining.
  void PlayAnimation(int index);
  /// Cross-fades to the clip `name` and times it for chaining.
  void PlayAnimation(const std::string& name);
  /// The ground-bait throw has ended: the wait and the fake bite start now.
  void ResetWaitTime();
  /// The grade a tap now gets.
  eCatchLevel GetCatchTime() const;

 private:
  float Now() const;
  float ClipLength(const std::string& name) const;
  void StartClip(const std::string& name);
  void FirstSwimArrival(float now);
  bool StepBite(float now);
  bool StepCatchTimeOut(float now);
  bool StepFakeBite(float now);
  void StepChain(float now);
};
