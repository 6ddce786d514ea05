#pragma once
// The fight screen's three skill buttons in use: the jerk pulls the fish in, the side attack
// takes strength at once, the pumping keeps the tension from growing for a while. Each use puts
// all three on cool-down (SkillObj), shows its banner and reports what the tutorial and the
// quests follow. On the Windows Store build the keys Z, X and C use them too.
#include <string>

#include "platform/GameObject.h"

class SkillObj;

class SkillActBtn : public engine::Component {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  // Set in the scene.
  ObjectRef _sprSkill1, _sprSkill2, _sprSkill3;
  ObjectRef _Skill1_Panel, _Skill2_Panel, _Skill3_Panel;
  std::string _strSkill1_off, _strSkill2_off, _strSkill3_off;

  /// Takes the buttons' click messages "onSkill1Click".."onSkill3Click".
  SkillActBtn();

  void Start() override;
  /// The keys, on the Windows Store build only.
  void Update() override;

  bool IsReady_Skill_1();
  bool IsReady_Skill_2();
  bool IsReady_Skill_3();
  void onSkill1Click(engine::GameObject* button = nullptr);
  void onSkill2Click(engine::GameObject* button = nullptr);
  void onSkill3Click(engine::GameObject* button = nullptr);
  /// Plays the named animation of "FightingCamera".
  static void StartSkillEffectByString(const std::string& name);
  /// Plays the named animation of the reel's background.
  static void StartSkillReelEffectByString(const std::string& name);

  /// A skill's value as text by the fighting fish's state: 1 jerk, 2 side attack, 3 pumping.
  static std::string SkillValue(int index);

 private:
  static void ReportRageEvent();
  static void StateVibration(const char* index);
  static void ShowBanner(int index, const std::string& text, float seconds);
};
