/*
 * Drives the tutorial through a table that maps each text id to a step. A click on the next button
 * reads the id last shown from m_TutorialIndex and runs its row; the row either shows a following
 * text, which moves the id on, or hides the box and leaves the player with a guide overlay or a
 * finished chapter. Chapter, replay and guide flags live in SharedObject2 and are shared with
 * other tutorial code such as ClickTutorialCom. The mask is set after the step, when the box has
 * its new state.
 */
#include "progress/tutorial/ClickTutorialNext.h"

#include <map>

#include "character/requests/CharacterPackets.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/IFightSkills.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/tables/TutorialTextInfo.h"
#include "fishing/session/auto/AutoOn.h"
#include "fishing/session/float/cFloatAnimation.h"
#include "platform/GameObject.h"
#include "platform/Models.h"
#include "platform/OptString.h"
#include "progress/tutorial/TutorialFlow.h"
#include "progress/tutorial/TutorialTextBox.h"

using engine::GameObject;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

// The longer prefixes are built from kA and kLeft, so these two must stay above them: constants of
// one file are initialised in the order they are written.
const std::string kA = "Camera/Anchor/";
const std::string kLeft = "Camera/Anchor_Left/";
const std::string kFish = kA + "popup_fish/";
const std::string kSkill = kLeft + "popup_skill/";
const std::string kHold = kA + "guide_holding/";

void Hide() { TutorialTextBox::Show(false); }
void Text(const char* id) { ClickTutorialNext::ShowText(id); }
void Guide(const std::string& path, bool shown) { TutorialFlow::Guide(path, shown); }
bool InChapter(const char* chapter) { return Shared().g_TutorialNum == chapter; }
// Lowers the in-game stop flag; rows that hand control back to the fight call it last, once box
// and overlays are in place.
void Resume() { Shared().m_StopIngame = false; }
void Complete(const char* id) { TutorialFlow::Report("complete", id); }

void ReleaseFloat() {
  GameObject* floatObject = GameObject::FindWithTag("Float");
  // With no float in the scene, or one without the animation component, nothing is marked.
  if (cFloatAnimation* animation = floatObject ? floatObject->GetComponent<cFloatAnimation>() : nullptr)
    animation->m_TutorialFloat = true;
}

void BaitPreviewDepth(float depth) {
  GameObject* point = GameObject::Find("Castingpoint");
  GameObject* camera =
      point ? scenelookup::Optional(*point, "CastingCamera/BaitRenderTarget/Camera") : nullptr;
  // Cameras of higher depth draw later, so raising the value brings the bait preview in front of
  // cameras with a lower one. A scene without the casting point or its camera is left unchanged.
  if (engine::Camera* lens = camera ? camera->GetComponent<engine::Camera>() : nullptr) lens->depth = depth;
}

/// Writes `amount` into the label at `path` under "Tutorial".
void GoldLabel(const std::string& path, const engine::OptString& amount) {
  // An amount that is not set is written as an empty label.
  if (GameObject* tutorial = scenelookup::Required("Tutorial"))
    scenelookup::SetLabel(*tutorial, path, engine::TextOrEmpty(amount));
}

// Permits exactly one of the three skills and withdraws the others: 2 sets the flags to false,
// true, false.
void AllowSkill(int skill) {
  SharedObject2& so = Shared();
  so.m_UseSkill1 = skill == 1;
  so.m_UseSkill2 = skill == 2;
  so.m_UseSkill3 = skill == 3;
}

// Ends a text by pointing at one skill button. The permission is switched before the stop is
// lifted, so when the fight goes on only the skill under the arrow is allowed.
void SkillArrow(int skill) {
  Hide();
  Guide(kSkill + "anim_arrow" + std::to_string(skill), true);
  AllowSkill(skill);
  Resume();
}

void AutoStart() {
  GameObject* root = scenelookup::Required("UI Root (2D)");
  GameObject* button =
      root ? scenelookup::Required(*root, "Camera_ui/Anchor/Panel_Autofishing_Ingame/Button_on") : nullptr;
  // Each lookup guards the next; if the root, the button or its component is absent, auto fishing
  // is not started.
  if (AutoOn* on = button ? scenelookup::RequiredComponent<AutoOn>(*button, "AutoOn") : nullptr)
    on->AutoStart();
}

using Step = void (*)();

// Rows that swap one overlay for the next and show the following text.
#define SWAP(hidden, shown, next) \
  [] {                            \
    Guide(hidden, false);         \
    Guide(shown, true);           \
    Text(next);                   \
  }

// Built once, on first use. The rows capture nothing, so each fits a plain function pointer and
// reaches its state through Shared() and the path constants. The transparent comparison lets a
// string_view be looked up without making a string. Each id a row passes on as the following text
// has a row of its own; keep that so when adding texts, or the next click does nothing.
const std::map<std::string, Step, std::less<>>& Steps() {
  static const std::map<std::string, Step, std::less<>> steps = {
      // The opening chapters.
      {"1", [] { Text("2"); }},
      {"2",
       [] {
         Hide();
         // The background mask is taken away only in the fishing scene; in other scenes it stays
         // as it is.
         if (Shared().currentScene == "Scene_Ingame") Guide(kA + "BgMask/bg", false);
         Guide(kA + "guide_gamestart", true);
       }},
      {"3",
       [] {
         Hide();
         Guide(kA + "guide_casting1", true);
       }},
      {"4",
       [] {
         Hide();
         Guide(kA + "guide_casting2", true);
         BaitPreviewDepth(1);
         Guide(kA + "guide_casting4", false);
       }},
      {"5",
       [] {
         Hide();
         Guide(kA + "guide_casting3", true);
         // Marks the float only now, together with the third casting guide.
         ReleaseFloat();
       }},
      {"6",
       [] {
         Guide(kA + "guide_hp", false);
         // Chapter 1 goes on to the tension guide and text "7"; in other chapters the row only
         // puts this guide away, and text and index stay as they are.
         if (!InChapter("1")) return;
         Guide(kA + "guide_tension", true);
         Text("7");
       }},
      {"7",
       [] {
         Guide(kA + "guide_tension", false);
         Guide(kLeft + "guide_time", true);
         Text("8");
       }},
      {"8",
       [] {
         Guide(kLeft + "guide_time", false);
         // The same gate as in row "6": outside chapter 1 neither text "9" nor the reel guide
         // appears.
         if (!InChapter("1")) return;
         Text("9");
         Guide(kA + "guide_reel", true);
       }},
      {"9",
       [] {
         Hide();
         Guide(kA + "guide_reel", false);
         // Set before Resume, so the fight continues with the tension display already at 80.
         Subsystems::Get<IFightDisplay>().SetTensionUI(80);
         Resume();
       }},
      {"10",
       [] {
         Hide();
         Guide(kFish + "fish_state1", false);
         Resume();
       }},
      {"11",
       [] {
         Hide();
         Guide(kFish + "fish_state2", false);
         // This overlay is left on when the fight resumes; no row of this table hides it.
         Guide(kFish + "fish_state3", true);
         Resume();
       }},
      {"12",
       [] {
         // The skill rows belong to chapter 2. In another chapter this row does nothing at all,
         // while the next two still hide the overlay of the row before them.
         if (!InChapter("2")) return;
         Guide(kSkill + "skill1", true);
         Text("13");
       }},
      {"13",
       [] {
         Guide(kSkill + "skill1", false);
         if (!InChapter("2")) return;
         Guide(kSkill + "skill2", true);
         Text("14");
       }},
      {"14",
       [] {
         Guide(kSkill + "skill2", false);
         if (!InChapter("2")) return;
         // Text "15" leads to the first skill arrow. Rows "15" to "17" name no following text, so
         // the texts for the second and third skill have to be set by a ShowText call from outside
         // the table.
         Text("15");
         Subsystems::Get<IFightSkills>().SetSkillCoolTime();
       }},
      {"15", [] { SkillArrow(1); }},
      {"16", [] { SkillArrow(2); }},
      {"17", [] { SkillArrow(3); }},
      {"18",
       [] {
         Hide();
         Guide(kA + "guide_randing3", true);
         GoldLabel(kA + "guide_randing3/Button_sell/label_takegold", Shared().curFishSellCost);
       }},
      {"19",
       [] {
         Hide();
         Complete("0");
       }},
      {"20",
       [] {
         SharedObject2& so = Shared();
         // Hidden first, because chapter 3 opens the box again with text "39" two lines below.
         Hide();
         if (InChapter("2")) Guide(kA + "guide_casting2", true);
         if (InChapter("3")) TutorialTextBox::Open("39");
         // Only a replay goes further. In chapter 2 it shows the casting guide and then moves to
         // the main menu; in chapter 3 it stays with text "39". Either way the flag is lowered, so
         // the next run of this row does not count as a replay.
         if (!so.g_TutorialReRe) return;
         // A replay ends on the main menu, unless chapter 3 goes on in the fishing scene.
         if (so.g_TutorialNum != "3") TutorialFlow::MoveTo("Scene_main", true);
         so.g_TutorialReRe = false;
       }},
      {"34", SWAP(kFish + "Panel_rage1", kFish + "Panel_rage2", "35")},
      {"35", SWAP(kFish + "Panel_rage2", kFish + "Panel_rage3", "36")},
      {"36",
       [] {
         Hide();
         Guide(kFish + "Panel_rage3", false);
         Resume();
       }},
      {"37",
       [] {
         Hide();
         Shared().g_TuturialStopFlage = false;
         Guide(kA + "guide_randing", true);
         GoldLabel(kA + "guide_randing/Button_Aqua/Panel_Fish_Output", Shared().GoldPerHour);
       }},
      // The hold panels run 1, 2, 6, 7, 3, 4.
      {"39",
       [] {
         // The ids run 39, 40, 41, 51, 52, 42, 43. Each row hides the panel its predecessor
         // showed, for example "41" hides panel 2 from "40" and shows panel 6. Moving a row
         // therefore means changing its neighbours' panels and text ids too.
         Guide(kHold + "Panel_hold1", true);
         Text("40");
       }},
      {"40", SWAP(kHold + "Panel_hold1", kHold + "Panel_hold2", "41")},
      {"41", SWAP(kHold + "Panel_hold2", kHold + "Panel_hold6", "51")},
      {"51", SWAP(kHold + "Panel_hold6", kHold + "Panel_hold7", "52")},
      {"52", SWAP(kHold + "Panel_hold7", kHold + "Panel_hold3", "42")},
      {"42", SWAP(kHold + "Panel_hold3", kHold + "Panel_hold4", "43")},
      {"43",
       [] {
         Hide();
         Guide(kHold + "Panel_hold4", false);
         // The hold explanation ends by sending the player back to casting.
         Guide(kA + "guide_casting2", true);
       }},
      {"44", [] { Text("45"); }},
      {"45", [] { Text("46"); }},
      {"46",
       [] {
         Hide();
         Guide(kA + "guide_randing2", true);
         GoldLabel(kA + "guide_randing2/Button_release/label_release", Shared().curFishSellCost);
       }},
      {"47", Hide},
      {"49", Hide},
      {"50", Hide},
      {"48",
       [] {
         Hide();
         Complete("0");
       }},
      // The item enchant.
      {"53", [] { Text("54"); }},
      {"54",
       [] {
         Text("55");
         // Shown together with text "55", whose row hides it again and puts the second overlay in
         // its place.
         Guide(kA + "Item_Enchant/Enchant1", true);
       }},
      {"55",
       [] {
         Hide();
         Guide(kA + "Item_Enchant/Enchant1", false);
         Guide(kA + "Item_Enchant/Enchant2", true);
       }},
      {"56",
       [] {
         Hide();
         Guide(kA + "Item_Enchant/Enchant4", true);
       }},
      {"57",
       [] {
         Hide();
         Guide(kA + "Item_Enchant/Enchant6", true);
       }},
      {"58", [] { Text("60"); }},
      {"60",
       [] {
         SharedObject2& so = Shared();
         Hide();
         // Set ahead of the report, so the chapter already reads "4" while the completion is being
         // sent.
         so.g_TutorialNum = "4";
         Complete("4");
         // The basic rod goes back on; the equip answer does nothing for this screen.
         CharacterPackets::SendEquipInfo(so.g_BasicRodSeq, eScene::SCENE_TUTORIAL);
         so.g_ItemTutorial = false;
         so.g_MyRoomEnchantYN = false;
       }},
      // The skill enchant.
      {"61",
       [] {
         Hide();
         Guide(kA + "Skill_Enchant/Enchant1", true);
       }},
      {"62",
       [] {
         Hide();
         Guide(kA + "Skill_Enchant/Enchant2", true);
       }},
      {"63",
       [] {
         SharedObject2& so = Shared();
         Hide();
         // Same order as in row "60": chapter first, then the report, then the flags of the skill
         // enchant are lowered.
         so.g_TutorialNum = "5";
         Complete("5");
         so.g_ItemTutorial = false;
         so.g_MyRoomSkillEnchantTutorial = false;
         so.g_MyRoomSkillEnchantDone = false;
         so.g_MyRoomSkillTutorialYN = false;
       }},
      {"70",
       [] {
         SharedObject2& so = Shared();
         Hide();
         if (SoundScript* sounds = SoundScript::Find()) sounds->StopSound(4);
         TutorialFlow::MoveTo("Scene_Ingame", true);
         // Raised before ShowNextQuest is called. Chapter and index go back to "0" only
         // afterwards, so the move and the quest call still run with the finished chapter's
         // values.
         so.g_NextQuestShowFlage = true;
         TutorialFlow::ShowNextQuest();
         so.g_TutorialNum = "0";
         so.g_CurTutorialIndex = "0";
       }},
      // Auto fishing.
      {"72",
       [] {
         Hide();
         Shared().g_AutoGuide = true;
         Guide(kLeft + "guide_Autofishing/guide_Autofishing1", true);
       }},
      {"73",
       [] {
         Hide();
         Guide(kA + "guide_Autofishing/guide_Autofishing5", true);
         // Starts auto fishing itself, with the overlay already on; row "74" takes that overlay
         // away.
         AutoStart();
       }},
      {"74",
       [] {
         Hide();
         Complete("6");
         Shared().g_ItemTutorial = false;
         TutorialFlow::ClearQuestMarks();
         Guide(kA + "guide_Autofishing/guide_Autofishing5", false);
       }},
      // Ground bait.
      {"76",
       [] {
         Hide();
         Guide(kLeft + "guide_Gbait/guide_Gbait1", true);
       }},
      {"77",
       [] {
         Hide();
         // The ground bait part ends here and the ordinary casting guide takes over, the same
         // overlay row "3" shows.
         Shared().g_GbaitGuide = false;
         Guide(kA + "guide_casting1", true);
       }},
      {"78",
       [] {
         Hide();
         Complete("7");
         Shared().g_ItemTutorial = false;
         TutorialFlow::ClearQuestMarks();
       }},
      // The super raid.
      {"81",
       [] {
         Hide();
         Shared().g_SuperRaidGuideAppear = true;
       }},
      {"82",
       [] {
         Hide();
         Guide(kA + "guide_casting1", true);
         // Stays raised through the raid fight until row "88" lowers it.
         Shared().g_SuperRaidGuideFighting = true;
       }},
      {"83",
       [] {
         Hide();
         scenelookup::SetActive(
             "Ingame", "LandingX/UI Root (2D)/Camera/Anchor/Panel/Panel/Panel_btn/Button_Raidgiveup", true);
       }},
      {"84",
       [] {
         // From here four texts follow one another, "85" to "88", with no overlay between them;
         // the last one closes the chapter.
         Guide(kA + "guide_Superraid/guide_Superraid4", false);
         Text("85");
       }},
      {"85", [] { Text("86"); }},
      {"86", [] { Text("87"); }},
      {"87", [] { Text("88"); }},
      {"88",
       [] {
         SharedObject2& so = Shared();
         Hide();
         so.g_SuperRaidGuideFighting = false;
         Complete("8");
         so.g_TutorialNibbleIndex.clear();
         so.g_ItemTutorial = false;
         // Read by ClickTutorialCom: its next click, if the index is none of "4" to "8", lowers
         // this flag instead of opening text "20".
         so.g_TutorialCompPupUp = true;
         so.g_LastTutorialQuestPupUpBtn = true;
         TutorialFlow::ShowNextQuest();
         CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_IN_GAME);
       }},
  };
  return steps;
}

#undef SWAP

}  // namespace

bool ClickTutorialNext::IsListed(std::string_view textIndex) { return Steps().contains(textIndex); }

void ClickTutorialNext::ShowText(const std::string& textIndex) {
  // Stored before the lookups, so the sequence moves on even when the box or its label is not
  // found. A scene without the text table gets an empty label.
  Shared().m_TutorialIndex = textIndex;
  GameObject* box = TutorialTextBox::Box();
  GameObject* label = box ? scenelookup::Optional(*box, "Anchor/TutorialTip/Panel_Tip/Label_tip") : nullptr;
  GameObject* manager = GameObject::Find("SceneManager");
  const TutorialTextInfo* texts = manager ? manager->GetComponent<TutorialTextInfo>() : nullptr;
  if (label) scenelookup::SetLabel(*label, texts ? texts->GetTutorialText(textIndex) : std::string());
}

void ClickTutorialNext::RunStep(std::string_view textIndex) {
  const auto& steps = Steps();
  // A listed id runs its row at once, inside this call; callers see the new text index when it
  // returns.
  if (auto row = steps.find(textIndex); row != steps.end()) row->second();
}

void ClickTutorialNext::OnClick() {
  // A click rejected here leaves text, index and mask untouched.
  if (_check_delayTime()) return;
  // A copy: the step replaces the text last shown.
  const std::string shown = Shared().m_TutorialIndex;
  RunStep(shown);
  // Has to follow the step, which may have shown or hidden the box the mask goes by.
  TutorialTextBox::SetMask();
}
