/*
 * Wires the fight into the rest of the game: it makes the scene component types known by name and
 * fills the role interfaces that other code reaches through Subsystems. InstallFight runs the
 * component registration itself, and a static flag turns later calls of RegisterFightComponents
 * into no-ops, so the registration can also be called on its own. One FightSubsystem object stands
 * behind four of the interfaces, while the reel interface is served by a live component.
 * ResetFightState is no counterpart to installing: it clears state held elsewhere and leaves the
 * registrations and interfaces in place.
 */
#include "fishing/fight/InstallFight.h"

#include <memory>

#include "core/interfaces/IReel.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/util/SafeDivide.h"
#include "fishing/fight/FightSubsystem.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/fish/cFishAnimation.h"
#include "fishing/fight/hold/PerpectHoldingSystem.h"
#include "fishing/fight/hud/FightHud.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/fight/rage/RageSystem.h"
#include "fishing/fight/reel/cReel2.h"
#include "fishing/fight/release/ClickFishReleaseBtn.h"
#include "fishing/fight/release/ClickReleaseDone.h"
#include "fishing/fight/release/Result.h"
#include "fishing/fight/release/RollingLength.h"
#include "fishing/fight/results/CreepOK.h"
#include "fishing/fight/results/IngameResult.h"
#include "fishing/fight/results/ItemGetAfter.h"
#include "fishing/fight/results/ResultInvoke.h"
#include "fishing/fight/results/TreasureOK.h"
#include "fishing/fight/results/landingfail/LandingFailMove.h"
#include "fishing/fight/results/landingfail/LandingFishRotate.h"
#include "fishing/fight/results/landingfail/LandingX.h"
#include "fishing/fight/results/landingfail/Retry.h"
#include "fishing/fight/results/landingfail/RetryCancel.h"
#include "fishing/fight/results/landingfail/RetryFailAnswer.h"
#include "fishing/fight/results/landingfail/RetryObj.h"
#include "fishing/fight/skills/SkillActBtn.h"
#include "fishing/fight/skills/SkillObj.h"
#include "platform/ComponentRegistry.h"

// Register ties a type to a text name, and Field ties a text key to a pointer to member, so scene
// data carrying those strings can fill the member. The strings are a contract with the scene
// files: a C++ member may be renamed while its quoted key stays, but a changed key no longer
// matches the data.
void RegisterFightComponents() {
  // A plain bool without a lock: it guards against repeated calls, not against two threads calling
  // at once.
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a nested call made during registration would return at once
  // instead of registering twice.
  done = true;
  using engine::ComponentRegistry;
  // No fields are exposed here. cFishBase::CreateFightingObject adds this component in code, and
  // its values come from Attach and Reset rather than from a scene.
  ComponentRegistry::Register<cFightingFish>("cFightingFish");
  ComponentRegistry::Register<cFishAnimation>("cFishAnimation");
  // m_RageGage is the one member scene data can fill. cFightingFish later reaches the component
  // through RageSystem::Find, not through this name.
  ComponentRegistry::Register<RageSystem>("RageSystem").Field("m_RageGage", &RageSystem::m_RageGage);
  ComponentRegistry::Register<cReel2>("cReel2");
  // The type name is spelled "Perpect" while the member keys say "Perfect". Both are matched as
  // text, so neither spelling can be tidied here alone.
  ComponentRegistry::Register<PerpectHoldingSystem>("PerpectHoldingSystem")
      .Field("m_PerfectHoldProgress1", &PerpectHoldingSystem::m_PerfectHoldProgress1)
      .Field("m_PerfectHoldProgress2", &PerpectHoldingSystem::m_PerfectHoldProgress2)
      .Field("counter_perfect_holding", &PerpectHoldingSystem::counter_perfect_holding);
  // Keys such as "FishFeel_nomal" repeat the member's spelling exactly; a corrected spelling would
  // be a different key to the scene data.
  ComponentRegistry::Register<IngameFightUI>("IngameFightUI")
      .Field("InnerReel", &IngameFightUI::InnerReel)
      .Field("FishFeel_nomal", &IngameFightUI::FishFeel_nomal)
      .Field("FishFeel_angry", &IngameFightUI::FishFeel_angry)
      .Field("FishFeel_dead", &IngameFightUI::FishFeel_dead)
      .Field("FishFeel_heal", &IngameFightUI::FishFeel_heal)
      .Field("FishFeel_rage", &IngameFightUI::FishFeel_rage)
      .Field("SkillEffectUp", &IngameFightUI::SkillEffectUp)
      .Field("SkillEffectSide", &IngameFightUI::SkillEffectSide)
      .Field("SkillEffectDown", &IngameFightUI::SkillEffectDown)
      .Field("SkillEffectUpTxt", &IngameFightUI::SkillEffectUpTxt)
      .Field("SkillEffectSideTxt", &IngameFightUI::SkillEffectSideTxt)
      .Field("SkillEffectDownTxt", &IngameFightUI::SkillEffectDownTxt)
      .Field("SkillTouchUI", &IngameFightUI::SkillTouchUI);
  // The plain up, side and down members and the three charge members are separate entries, so a
  // new direction would need a line in both groups.
  ComponentRegistry::Register<SkillObj>("SkillObj")
      .Field("up", &SkillObj::up)
      .Field("side", &SkillObj::side)
      .Field("down", &SkillObj::down)
      .Field("m_UpCharge", &SkillObj::m_UpCharge)
      .Field("m_SideCharge", &SkillObj::m_SideCharge)
      .Field("m_DownCharge", &SkillObj::m_DownCharge);
  // The leading underscore belongs to the key text, as it does to the member name.
  ComponentRegistry::Register<SkillActBtn>("SkillActBtn")
      .Field("_sprSkill1", &SkillActBtn::_sprSkill1)
      .Field("_sprSkill2", &SkillActBtn::_sprSkill2)
      .Field("_sprSkill3", &SkillActBtn::_sprSkill3)
      .Field("_Skill1_Panel", &SkillActBtn::_Skill1_Panel)
      .Field("_Skill2_Panel", &SkillActBtn::_Skill2_Panel)
      .Field("_Skill3_Panel", &SkillActBtn::_Skill3_Panel);
  ComponentRegistry::Register<ResultInvoke>("ResultInvoke").Field("trigger", &ResultInvoke::trigger);
  ComponentRegistry::Register<TreasureOK>("TreasureOK");
  ComponentRegistry::Register<ItemGetAfter>("ItemGetAfter");
  // The numbered members are separate fields and not an array, so they are listed one by one; a
  // sixth size or star would need its own line. The counts differ between groups: five sizes and
  // five stars, but four m_Panel_DotAndCm panels.
  ComponentRegistry::Register<IngameResult>("IngameResult")
      .Field("fishsize1", &IngameResult::fishsize1)
      .Field("fishsize2", &IngameResult::fishsize2)
      .Field("fishsize3", &IngameResult::fishsize3)
      .Field("fishsize4", &IngameResult::fishsize4)
      .Field("fishsize5", &IngameResult::fishsize5)
      .Field("m_GoldPerHour", &IngameResult::m_GoldPerHour)
      .Field("m_Panel_DotAndCm1", &IngameResult::m_Panel_DotAndCm1)
      .Field("m_Panel_DotAndCm2", &IngameResult::m_Panel_DotAndCm2)
      .Field("m_Panel_DotAndCm3", &IngameResult::m_Panel_DotAndCm3)
      .Field("m_Panel_DotAndCm4", &IngameResult::m_Panel_DotAndCm4)
      .Field("m_StarMakEmpty1", &IngameResult::m_StarMakEmpty1)
      .Field("m_StarMakEmpty2", &IngameResult::m_StarMakEmpty2)
      .Field("m_StarMakEmpty3", &IngameResult::m_StarMakEmpty3)
      .Field("m_StarMakEmpty4", &IngameResult::m_StarMakEmpty4)
      .Field("m_StarMakEmpty5", &IngameResult::m_StarMakEmpty5)
      .Field("m_StarMak1", &IngameResult::m_StarMak1)
      .Field("m_StarMak2", &IngameResult::m_StarMak2)
      .Field("m_StarMak3", &IngameResult::m_StarMak3)
      .Field("m_StarMak4", &IngameResult::m_StarMak4)
      .Field("m_StarMak5", &IngameResult::m_StarMak5)
      .Field("m_ExpPlusMark", &IngameResult::m_ExpPlusMark)
      .Field("m_PanelBoss", &IngameResult::m_PanelBoss)
      .Field("m_PanelRaid", &IngameResult::m_PanelRaid)
      .Field("m_PanelSuperRaid", &IngameResult::m_PanelSuperRaid)
      .Field("fishname", &IngameResult::fishname)
      .Field("Lv", &IngameResult::Lv)
      .Field("GainExp", &IngameResult::GainExp)
      .Field("NumericExp", &IngameResult::NumericExp)
      .Field("TotalExp", &IngameResult::TotalExp)
      .Field("m_ResultExpProgress", &IngameResult::m_ResultExpProgress)
      .Field("Medal", &IngameResult::Medal)
      .Field("Grade", &IngameResult::Grade)
      .Field("m_FishReleaseBtn", &IngameResult::m_FishReleaseBtn)
      .Field("m_AquaBtn", &IngameResult::m_AquaBtn)
      .Field("m_EventBtn", &IngameResult::m_EventBtn)
      .Field("m_FishSelectBtn", &IngameResult::m_FishSelectBtn)
      .Field("m_ItemTakeBtn", &IngameResult::m_ItemTakeBtn)
      .Field("m_ItemBtnOK", &IngameResult::m_ItemBtnOK)
      .Field("m_ReleaseBtn", &IngameResult::m_ReleaseBtn)
      .Field("m_ReleaseOffBtn", &IngameResult::m_ReleaseOffBtn)
      .Field("m_SellBtn", &IngameResult::m_SellBtn)
      .Field("m_CharNameObj", &IngameResult::m_CharNameObj)
      .Field("SellCost", &IngameResult::SellCost)
      .Field("FirstUserID", &IngameResult::FirstUserID)
      .Field("FirstUserFishHeight", &IngameResult::FirstUserFishHeight)
      .Field("NewRecord", &IngameResult::NewRecord);
  // Keys are given per component, so "Medal" and "m_PanelBoss" can appear both here and under
  // IngameResult. In the same way the "Retry" field below is a member of LandingX and has nothing
  // to do with the component type registered as "Retry" further down.
  ComponentRegistry::Register<LandingX>("LandingX")
      .Field("FishName", &LandingX::FishName)
      .Field("Medal", &LandingX::Medal)
      .Field("RetryCash", &LandingX::RetryCash)
      .Field("Cost", &LandingX::Cost)
      .Field("Retry", &LandingX::Retry)
      .Field("m_FailPopup", &LandingX::m_FailPopup)
      .Field("m_EenchantPopup", &LandingX::m_EenchantPopup)
      .Field("m_EluckyPopup", &LandingX::m_EluckyPopup)
      .Field("m_EShopPopup", &LandingX::m_EShopPopup)
      .Field("m_ETansionDownPopup", &LandingX::m_ETansionDownPopup)
      .Field("m_ERangePopup", &LandingX::m_ERangePopup)
      .Field("m_TimeLimitPopup", &LandingX::m_TimeLimitPopup)
      .Field("m_TansionUpPopup", &LandingX::m_TansionUpPopup)
      .Field("m_EffectWhite", &LandingX::m_EffectWhite)
      .Field("m_PanelBoss", &LandingX::m_PanelBoss)
      .Field("m_PanelHidden", &LandingX::m_PanelHidden)
      .Field("m_PanelMonster", &LandingX::m_PanelMonster)
      .Field("m_PanelRaid", &LandingX::m_PanelRaid)
      .Field("m_MonsterFishHP", &LandingX::m_MonsterFishHP);
  ComponentRegistry::Register<LandingFailMove>("LandingFailMove");
  ComponentRegistry::Register<Retry>("Retry");
  ComponentRegistry::Register<RetryCancel>("RetryCancel");
  ComponentRegistry::Register<CreepOK>("CreepOK");
  // bRetryWait is exposed to scene data, so its starting value may come from the scene instead of
  // the class.
  ComponentRegistry::Register<RetryObj>("RetryObj").Field("bRetryWait", &RetryObj::bRetryWait);
  ComponentRegistry::Register<LandingFishRotate>("LandingFishRotate")
      .Field("bEnable", &LandingFishRotate::bEnable);
  // The release scene and the rolling-digit panel.
  ComponentRegistry::Register<ClickFishReleaseBtn>("ClickFishReleaseBtn")
      .Field("m_GrowPointObj", &ClickFishReleaseBtn::m_GrowPointObj)
      .Field("m_GrowAccObj", &ClickFishReleaseBtn::m_GrowAccObj)
      .Field("m_GrowHairObj", &ClickFishReleaseBtn::m_GrowHairObj)
      .Field("m_GrowPantsObj", &ClickFishReleaseBtn::m_GrowPantsObj)
      .Field("m_GrowUpperObj", &ClickFishReleaseBtn::m_GrowUpperObj)
      .Field("m_GrowAccProgress", &ClickFishReleaseBtn::m_GrowAccProgress)
      .Field("m_GrowHairProgress", &ClickFishReleaseBtn::m_GrowHairProgress)
      .Field("m_GrowPantsProgress", &ClickFishReleaseBtn::m_GrowPantsProgress)
      .Field("m_GrowUpperProgress", &ClickFishReleaseBtn::m_GrowUpperProgress)
      .Field("m_ReleaseFishDummy", &ClickFishReleaseBtn::m_ReleaseFishDummy);
  ComponentRegistry::Register<ClickReleaseDone>("ClickReleaseDone");
  ComponentRegistry::Register<Result>("Result");
  ComponentRegistry::Register<RollingLength>("RollingLength");
}

// Must run before other code asks Subsystems for one of these roles.
void InstallFight() {
  // A free function rather than a component, so the registration below does not cover it and it
  // needs a call of its own.
  retryfailanswer::Bind();
  RegisterFightComponents();
  // No instance is passed, unlike in the four calls below: the reel is a scene component, so the
  // object behind IReel comes and goes with its scene.
  Subsystems::InstallLive<IReel>("fishing scene");  // cReel2 binds itself
  // The local pointer ends with this function; from then on the object's life rests with what the
  // Install calls keep.
  auto fight = std::make_shared<FightSubsystem>();
  // The same pointer is handed over four times under different interfaces, so state kept in the
  // object is shared between the roles. FightSubsystem has to implement all four; giving one role
  // its own object would split that state.
  Subsystems::Install<IFightingFish>(fight);
  Subsystems::Install<IFightDisplay>(fight);
  Subsystems::Install<IFightSkills>(fight);
  Subsystems::Install<IAfterFight>(fight);
}

// Emptying m_Fish also quiets a fighting component that is still alive, because
// cFightingFish::Update returns at once when there is no fish.
void ResetFightState() {
  GameDataObject::GetInstance()->m_Fish.reset();
  FightHud::ResetForTests();
  // CreateFightingObject makes the same call at the start of a fight; here it clears the log
  // without one.
  ResetSafeDivideLog();
}
