#pragma once
// The three fight skills' buttons on "SkillObj": each use puts all three on cool-down, each for
// its own length from the skill level table; a cooling button shows its countdown and takes no
// touches, and a button that becomes ready plays its charge effect once.
#include <string>

#include "platform/GameObject.h"

class SkillObj : public engine::Component {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;
  enum class Skill { Up, Side, Down };

  /// The component on "SkillObj", or null.
  static SkillObj* Find();

  // Set in the scene.
  ObjectRef up, side, down;
  ObjectRef m_UpCharge, m_SideCharge, m_DownCharge;

  bool bUpSkill = false, bSideSkill = false, bDownSkill = false;
  float fUpSkillCoolTime = 0, fSideSkillCoolTime = 0, fDownSkillCoolTime = 0;
  float fUpSkillStartTime = 0, fSideSkillStartTime = 0, fDownSkillStartTime = 0;
  /// While set and any skill cools, the reel skips its tension pose step.
  bool AniCheck = true;
  std::string _strSkill1_on, _strSkill2_on, _strSkill3_on;
  std::string _strSkill1_off, _strSkill2_off, _strSkill3_off;

  void Start() override;
  /// The cool-down countdown.
  void Update() override;

  void UpSkillStart(bool anicheck);
  void SideSkillStart(bool anicheck);
  void DownSkillStart(bool anicheck);
  /// Ends all three cool-downs at once: ready sprites, colliders on, countdowns hidden.
  void ResetCoolTime();
  /// Zeroes the three lengths, so running cool-downs end at the next step.
  void SetSkillCoolTime();
  void OnSkillCChargeEffect();
  /// "UP", "SIDE" or "DOWN": hides the three charge effects and restarts the named one's
  /// animation; any other name does nothing.
  void ResetCoolTimeAniByName(const std::string& name);

  bool GetUpSkillAct() const { return bUpSkill; }
  bool GetSideSkillAct() const { return bSideSkill; }
  bool GetDownSkillAct() const { return bDownSkill; }
  bool GetAniCheck() const { return AniCheck; }

  /// The ready and cooling sprite names of each skill, for the Windows Store build or not.
  static std::string ReadySprite(Skill skill, bool store);
  static std::string CoolingSprite(Skill skill, bool store);
  /// The countdown text: the seconds left with one decimal.
  static std::string CountdownText(float now, float start, float length);

 private:
  struct Slot {
    ObjectRef SkillObj::*button;
    ObjectRef SkillObj::*charge;
    bool SkillObj::*cooling;
    float SkillObj::*length;
    float SkillObj::*start;
    std::string SkillObj::*onName;
    std::string SkillObj::*offName;
    const char* sprite;  ///< the button's sprite child
    int index;           ///< in the skill level table
  };
  static const Slot kSlots[3];
  void CoolDownStart(const Slot& slot, bool anicheck);
  void SetButton(const Slot& slot, bool ready);
  void RestartCharge(const Slot& slot);
};
