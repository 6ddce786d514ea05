#pragma once
// The release of a landed fish. On the catch result's release button it asks the server to turn
// the fish into growth of the worn costume; on the scene object "Ingame/Release" it is the release
// scene itself: the fish, its stars, length, grade and name, the growth points and one panel per
// worn costume part whose experience bar runs from the old value to the new one through every
// level gained, and the auto-fishing countdown back to casting.
#include <string>
#include <vector>

#include "core/records/GrowCostumeData.h"
#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"

class ClickFishReleaseBtn : public ButtonManager {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  /// Seconds between the scene switch and the bars' start.
  static constexpr float DELAY_START_EXP_ANIM = 0.7f;
  /// Frames a bar takes to fill once.
  static constexpr float kBarFrames = 400.0f;
  static constexpr unsigned kRollSound = 21;

  std::vector<GrowCostumeData> m_GrowCostumeDataList;

  // Set in the scene.
  ObjectRef m_GrowPointObj;
  ObjectRef m_GrowAccObj, m_GrowHairObj, m_GrowPantsObj, m_GrowUpperObj;
  ObjectRef m_GrowAccProgress, m_GrowHairProgress, m_GrowPantsProgress, m_GrowUpperProgress;
  ObjectRef m_ReleaseFishDummy;

  // Each part's bar: the full size and value drawn, the target full size and value, the level-ups
  // still to draw.
  float m_AccBeforMaxExp = 0, m_AccBeforExp = 0, m_AccCurMaxExp = 0, m_AccCurExp = 0;
  int m_AccLevUpCnt = 0;
  float m_HairBeforMaxExp = 0, m_HairBeforExp = 0, m_HairCurMaxExp = 0, m_HairCurExp = 0;
  int m_HairLevUpCnt = 0;
  float m_PantsBeforMaxExp = 0, m_PantsBeforExp = 0, m_PantsCurMaxExp = 0, m_PantsCurExp = 0;
  int m_PantsLevUpCnt = 0;
  float m_UpperBeforMaxExp = 0, m_UpperBeforExp = 0, m_UpperCurMaxExp = 0, m_UpperCurExp = 0;
  int m_UpperLevUpCnt = 0;

  /// The part's bar is finished: it reached its target, or the part is at its top level.
  bool m_AccGrowMax = false, m_HairGrowMax = false, m_PantsGrowMax = false, m_UpperGrowMax = false;
  bool m_StartExpAni = false;
  float delay_startExpAnimCnt = DELAY_START_EXP_ANIM;
  /// The tutorial's tip of this scene is still to be shown.
  bool m_TutorialReleaseFish = true;

  /// The release scene's controller, on "Ingame/Release"; null (logged once) without one.
  static ClickFishReleaseBtn* InScene();

  void OnClick() override;
  void Update() override;

  /// Replaces the result screen by the release scene, drawn from the catch and the growth list.
  void SetReleaseFishScene();
  /// The growth points and the part panels of the growth list; arms the bars' wait.
  void SetGrowItemInfo();
  /// Hides the four part panels.
  void InitGrowItemPenal();
  /// The auto-fishing countdown and button, and the request for the fish's model.
  void SetReleaseFishObj();
  /// Takes the loaded model of the released fish.
  void SetReleaseFish(engine::GameObject& fish);
  /// One frame of one part's bar; the last four arguments are its state, updated in place.
  void StartExpAnimation(engine::GameObject* progressObj, engine::GameObject* partsObj, float partsCurExp,
                         float partsCurMaxExp, int& partsLevCnt, bool& partsFlage, float& partsBeforeExp,
                         float& partsBeforeMaxExp);

  /// The grade frame of a worn costume grade "0".."3"; "noEquip" for any other.
  static const char* GetGradeSpriteName(const std::string& grade);
  /// The record grade 1..5 as the release scene draws it ("grade_d".."grade_s"); null otherwise.
  static const char* GradeSprite(int grade);
  /// Ends the tutorial's release: back to the main menu behind the loading screen.
  static void LeaveTutorialToMainMenu();

 private:
  struct Part;
  static const Part kParts[4];
  void StepCountdown();
  void StepBars();
};
