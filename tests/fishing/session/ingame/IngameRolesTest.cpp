#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/interfaces/ICasting.h"
#include "core/interfaces/IFishingPopups.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IFishingSceneObjects.h"
#include "core/interfaces/Subsystems.h"
#include "fishing/session/casting/CastingFixture.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

namespace castingtest {
namespace {

const std::string kPopups = "Ingame_Popup/Camera/Anchor/Panel/";
const std::string kHud = "UI Root (2D)/Camera_ui/Anchor/";

// The prefix is passed with its dot, so "ICasting." matches "ICasting.SetCastingEffect" but not a
// role whose name merely begins with ICasting. rfind at position 0 tests the start of the text
// alone.
bool StandInAnswered(const std::string& prefix) {
  for (const auto& call : Subsystems::StandInCalls())
    if (call.operation.rfind(prefix, 0) == 0) return true;
  return false;
}

class IngameRoles : public CastingTest {};

// The fishing scene's controller, loaded from the shipped scene, answers the cast's, the popups'
// and the scene objects' roles itself.
TEST_F(IngameRoles, EachRoleAnswersFromTheScenesControllerAndNotFromTheStandIn) {
  struct Row {
    const char* role;
    const char* operation;
    std::function<void(Ingame&)> call;
    std::function<bool(Ingame&)> effect;
  };
  // The rows are built before the scene is opened, so they hold no scene object and get the
  // controller as an argument instead. Keep their order: SetCastingEffect follows StartCasting,
  // and CloseFishPopup has something to close because ShowFishPopup has just shown the same panel.
  const Row rows[] = {
      {"IFishingScene", "SetSkillLev",
       [](Ingame&) { Subsystems::Get<IFishingScene>().SetSkillLev("3", "4", "5"); },
       [](Ingame& i) {
         GameObject* up = i.m_SkillUpLevTex.get();
         auto* label = up ? up->GetComponent<engine::UILabel>() : nullptr;
         return label && label->text == "Lv.3";
       }},
      {"IFishingScene", "ResetIngame",
       [](Ingame& i) {
         // A value other than -1 is planted first, or the check could pass even if the reset never
         // ran.
         i.Per = 5;
         Subsystems::Get<IFishingScene>().ResetIngame();
       },
       [](Ingame& i) { return i.Per == -1; }},
      {"ICasting", "StartCasting",
       [](Ingame&) {
         engine::Random::Script({99, 1});
         Subsystems::Get<ICasting>().StartCasting();
       },
       [](Ingame&) { return Phase() == eIngameState::eIngameState_Casting; }},
      {"ICasting", "SetCastingEffect",
       [](Ingame&) {
         Press(CastButton());
         Subsystems::Get<ICasting>().SetCastingEffect();
       },
       [](Ingame&) { return Phase() == eIngameState::eIngameState_Waiting; }},
      {"ICasting", "SetStartTension", [](Ingame&) { Subsystems::Get<ICasting>().SetStartTension(); },
       [this](Ingame&) { return !fight->calls.empty() && fight->calls.back() == "InitializeReel"; }},
      {"ICasting", "CatchFail",
       [](Ingame&) {
         so().bCatchfailWait = false;
         Subsystems::Get<ICasting>().CatchFail();
       },
       [](Ingame&) { return so().bCatchfailWait; }},
      {"IFishingPopups", "ShowFishPopup",
       [](Ingame&) {
         // Hidden first, so that a panel already showing cannot pass for one the call opened.
         testenv::At(kPopups + "Panel_popup_noinven")->SetActive(false);
         Subsystems::Get<IFishingPopups>().ShowFishPopup("NoInven");
       },
       [](Ingame&) { return testenv::ShownSelf(kPopups + "Panel_popup_noinven"); }},
      {"IFishingPopups", "CloseFishPopup",
       [](Ingame&) { Subsystems::Get<IFishingPopups>().CloseFishPopup("ExtandInven"); },
       [](Ingame&) { return !testenv::ShownSelf(kPopups + "Panel_popup_noinven"); }},
      {"IFishingPopups", "SetSupplyPupupData",
       [](Ingame&) {
         Subsystems::Get<IFishingPopups>().SetSupplyPupupData("t16", "t18", "Silk", "icon_gold", "3");
       },
       [](Ingame&) { return testenv::LabelText(kHud + "Panel_popup_nobait/LabelItemname") == "Silk"; }},
      {"IFishingPopups", "SetNoLastSupplyItem",
       [](Ingame&) { Subsystems::Get<IFishingPopups>().SetNoLastSupplyItem("t15", "t17"); },
       [](Ingame&) { return testenv::LabelText(kHud + "Panel_popup_nobait2/LabelText2") == "t17"; }},
      {"IFishingPopups", "ShowRepairPopup",
       [](Ingame&) {
         testenv::At(kPopups + "PanelRepairDone")->SetActive(false);
         Subsystems::Get<IFishingPopups>().ShowRepairPopup();
       },
       [](Ingame&) { return testenv::ShownSelf(kPopups + "PanelRepairDone"); }},
      {"IFishingSceneObjects", "IngameObject", [](Ingame&) {},
       [](Ingame& i) { return Subsystems::Get<IFishingSceneObjects>().IngameObject() == i.gameObject(); }},
      {"IFishingSceneObjects", "MainCamera", [](Ingame&) {},
       [](Ingame& i) {
         // The null test matters: an unset reference and a getter with nothing to return would
         // otherwise compare equal.
         GameObject* camera = Subsystems::Get<IFishingSceneObjects>().MainCamera();
         return camera && camera == i.m_MainCamera.get();
       }},
      {"IFishingSceneObjects", "FightingCamera", [](Ingame&) {},
       [](Ingame& i) {
         GameObject* camera = Subsystems::Get<IFishingSceneObjects>().FightingCamera();
         return camera && camera == i.m_FightingCamera.get();
       }},
      {"IFishingSceneObjects", "ReelBackground", [](Ingame&) {},
       [](Ingame& i) {
         return Subsystems::Get<IFishingSceneObjects>().ReelBackground() == i.m_Reel_BG.get();
       }},
  };
  Ingame& ingame = Ready();
  EXPECT_EQ(dynamic_cast<Ingame*>(&Subsystems::Get<IFishingScene>()), &ingame);
  EXPECT_EQ(dynamic_cast<Ingame*>(&Subsystems::Get<ICasting>()), &ingame);
  EXPECT_EQ(dynamic_cast<Ingame*>(&Subsystems::Get<IFishingPopups>()), &ingame);
  EXPECT_EQ(dynamic_cast<Ingame*>(&Subsystems::Get<IFishingSceneObjects>()), &ingame);
  for (const Row& row : rows) {
    row.call(ingame);
    EXPECT_TRUE(row.effect(ingame)) << row.role << "." << row.operation;
  }
  for (const char* role : {"IFishingScene.", "ICasting.", "IFishingPopups.", "IFishingSceneObjects."})
    EXPECT_FALSE(StandInAnswered(role)) << role << " answered by the stand-in";
  EXPECT_TRUE(Subsystems::UnboundOf(6).empty()) << "a role its component fills is no unfilled slot";
}

// Between two fishing scenes the roles' stand-ins answer, each operation logged once.
TEST_F(IngameRoles, OnceTheSceneIsGoneTheStandInsAnswerLoggedOnce) {
  Ingame& ingame = Ready();
  engine::DestroyImmediate(ingame.gameObject());
  // Capture begins after the destruction, so messages from tearing the controller down stay out of
  // the counts. Get is called afresh for each use, as a reference taken while the scene lived
  // would now dangle.
  engine::LogCapture log;
  Subsystems::Get<ICasting>().SetCastingEffect();
  Subsystems::Get<ICasting>().SetCastingEffect();
  Subsystems::Get<IFishingPopups>().ShowRepairPopup();
  EXPECT_EQ(Subsystems::Get<IFishingSceneObjects>().IngameObject(), nullptr);
  EXPECT_EQ(&Subsystems::Get<ICasting>(), &ICasting::StandIn());
  // Two calls were made to this operation, but one line is expected.
  EXPECT_EQ(log.Count("ICasting.SetCastingEffect (no fishing scene): not available yet"), 1);
  EXPECT_EQ(log.Count("IFishingPopups.ShowRepairPopup (no fishing scene): not available yet"), 1);
  EXPECT_EQ(log.Count("IFishingSceneObjects.IngameObject (no fishing scene): not available yet"), 1);
}

}  // namespace
}  // namespace castingtest
