/*
 * Applies the server's character block to the shared state, the info component and whatever screen
 * is open. The block arrives either alone or within the combined in-game answer, and both ways
 * meet in ApplyBasicInfo, which takes the source as a parameter because some screen updates
 * differ. The combined answer is taken apart block by block, with the stat block as the condition
 * for the rest. Which screens are refreshed depends on the scene objects found and on SendScene.
 */
#include "character/basic/BasicInfoReplies.h"

#include <nlohmann/json.hpp>
#include <string>

#include "character/basic/CharacterInfoEx.h"
#include "character/stats/StatReplies.h"
#include "character/supply/SupplyReplies.h"
#include "character/ui/Widgets.h"
#include "character/worn/EquipReplies.h"
#include "character/worn/ItemCount.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/options/UserData.h"
#include "core/state/SharedObject2.h"
#include "core/util/AnswerMember.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using engine::GameObject;

namespace {

// Money is a count the lucky machine does sums with; the rest is shown as it comes.
constexpr MemberRule kCharInfoRules[] = {
    {.key = "exp", .maxBytes = 32},
    {.key = "max_exp", .maxBytes = 32},
    {.key = "sex", .maxBytes = 8},
    {.key = "lvl", .maxBytes = 32},
    {.key = "char_id", .maxBytes = 128},
    {.key = "gold", .kind = MemberKind::Count},
    {.key = "cash", .kind = MemberKind::Count},
};

// A block with a member that does not fit is refused whole, so the screen keeps the last
// complete values.
bool CompleteCharInfo(const nlohmann::json& charInfo) {
  return MembersFit(charInfo, kCharInfoRules, "basic info \"char_info\"", "nothing applied");
}

// Shows the model of the player's gender where a screen holds both and still shows the other.
void SwitchGenderModel(const std::string& gender) {
  GameObject* female = GameObject::Find("Female");
  GameObject* male = GameObject::Find("Male");
  // Both models must be found before either is switched, so a screen with a single model keeps it
  // visible. Any gender other than "M" selects the female model.
  if (gender == "M" && female) {
    if (!male) return;
    male->SetActive(true);
    female->SetActive(false);
  } else if (gender != "M" && male) {
    if (!female) return;
    female->SetActive(true);
    male->SetActive(false);
  }
}

enum class From { BasicAnswer, CombinedAnswer };

void ApplyBasicInfo(const nlohmann::json& charInfo, From from) {
  SharedObject2* so = SharedObject2::GetInstance();
  engine::Log::Debug("recv Basic info Send Scene : " + std::to_string(static_cast<int>(so->SendScene)));
  const bool combined = from == From::CombinedAnswer;
  // Set before the block is checked, so even a refused block leaves SendScene at the in-game
  // value. It also keeps the combined answer out of the luck and character-creation branches
  // below.
  if (combined) so->SendScene = eScene::SCENE_IN_GAME;
  if (!CompleteCharInfo(charInfo)) return;
  auto text = [&](const char* key) { return AnswerText(charInfo, key); };

  CharacterInfoEx* info = CharacterInfoEx::Find();
  if (!info) engine::Log::Warning("basic info: no CharacterInfoEx on \"SceneManager\"; values not kept");
  if (info) {
    info->exp = text("exp");
    info->m_MaxExp = text("max_exp");
    info->lvl = text("lvl");
    info->char_id = text("char_id");
    // The component keeps money as converted by LetMoneyTYPE, while g_CurrGoldValue and
    // g_CurrCashValue below keep the answer's own text.
    info->gold = GlobalFunc::LetMoneyTYPE(text("gold"));
    info->cash = GlobalFunc::LetMoneyTYPE(text("cash"));
  }
  // Has to be set before SwitchGenderModel, which is given this value.
  so->CharacterGender = text("sex");

  if (!combined && so->g_FishLanding && GameObject::Find("Ingame"))
    Subsystems::Get<IAfterFight>().ShowResultExp();

  so->g_CurrGoldValue = text("gold");
  so->g_CurrCashValue = text("cash");

  SwitchGenderModel(so->CharacterGender);
  if (!combined) engine::Log::Debug("basic info: gender " + so->CharacterGender);
  ItemCount::GetInstance();

  if (so->SendScene == eScene::SCENE_LUCK) {
    if (GameObject::Find("LuckData")) Subsystems::Get<IShop>().SetUserInfoData();
    // The luck scene ends here: no money refresh flag, quest update, scene change or tutorial
    // follows.
    return;
  }
  if (GameObject::Find("Panel_userdata")) so->g_ReflashMoney = true;
  // A basic answer refreshes the money panel through UserData; the combined one writes the two
  // labels directly further down.
  if (!combined) {
    GameObject* userDataObj = GameObject::Find("UserData");
    auto* userData = userDataObj ? userDataObj->GetComponent<UserData>() : nullptr;
    if (userData && userData->Panel_userdata) {
      engine::Log::Debug("UserData Find");
      userData->ResetUserData();
    }
  }
  if (GameObject::Find("Ingame")) {
    IQuests& quests = Subsystems::Get<IQuests>();
    quests.SetQuestIcon();
    quests.CheckNextQuest();
    so->g_MainInfoIngameDone = true;
    // The labels show the converted amounts held by the component, so without it they stay as they
    // are.
    if (combined && info) {
      kitui::SetText(GameObject::Find("UI Root (2D)/Camera_ui/Anchor/Panel_userdata/Label_gold"),
                     engine::TextOrEmpty(info->gold));
      kitui::SetText(GameObject::Find("UI Root (2D)/Camera_ui/Anchor/Panel_userdata/Label_cash"),
                     engine::TextOrEmpty(info->cash));
    }
  }
  if (so->SendScene == eScene::SCENE_CHAR_CREATE) {
    so->NextScene = "Scene_main";
    Subsystems::Get<IScenes>().MoveLoadingScene(true);
  }
  // Both flags are needed, but only the first is cleared, so the tutorial opens once each time
  // g_SuperRaidGuideAppear is set.
  if (so->g_SuperRaidGuideAppear && so->g_RaidAlarmFlage) {
    Subsystems::Get<ITutorial>().OpenTutorial("82", {.portrait = TutorialOpening::Portrait::Second});
    so->g_SuperRaidGuideAppear = false;
  }
}

// The block at res[outer][inner], or null with a log line when the answer lacks it.
const nlohmann::json* Block(const nlohmann::json& res, const char* outer, const char* inner) {
  // The outer value must be an object; the type of the inner one is left to its reader. The
  // returned pointer refers into res and is valid only as long as res is.
  auto o = res.find(outer);
  if (o != res.end() && o->is_object()) {
    auto i = o->find(inner);
    if (i != o->end()) return &*i;
  }
  engine::Log::Warning(std::string("RecvIngameCommends: no \"") + outer + "/" + inner + "\"; block skipped");
  return nullptr;
}

}  // namespace

void RecvBasicInfoOK(const nlohmann::json& res) {
  auto it = res.find("char_info");
  if (it == res.end()) {
    engine::Log::Warning("basic_info_ok: no \"char_info\"; nothing applied");
    return;
  }
  ApplyBasicInfo(*it, From::BasicAnswer);
}

void RecvBasicInfoCommendOK(const nlohmann::json& charInfo) {
  ApplyBasicInfo(charInfo, From::CombinedAnswer);
}

void RecvIngameCommends(const nlohmann::json& res, eScene asked) {
  engine::Log::Debug("RecvIngameCommends");
  // The stat block comes first: without it nothing of the answer is applied, as when it is there
  // but unreadable (its reader then raises and the answer ends).
  const auto* stat = Block(res, "stat_info", "stat_info");
  if (!stat) {
    engine::Log::Warning("RecvIngameCommends: no stat block; nothing applied");
    return;
  }
  RecvStatInfoCommendOK(*stat);
  // Each of these blocks is optional on its own: a missing one is logged by Block and the next is
  // still applied.
  if (const auto* b = Block(res, "supply_info", "supply_info")) RecvSupplyInfoCommendOK(*b, asked);
  if (const auto* b = Block(res, "equip_info", "equip_info")) RecvMyEquipCommendOK(*b, asked);
  if (const auto* b = Block(res, "basic_info", "char_info")) RecvBasicInfoCommendOK(*b);

  SharedObject2* so = SharedObject2::GetInstance();
  if (so->g_TuturialStopFlage) {
    GameObject* tutorial = GameObject::Find("Tutorial");
    if (GameObject* guide = tutorial ? kitui::Part(*tutorial, "Camera/Anchor/guide_casting1") : nullptr) {
      // Sets the guide both ways: it is shown for tutorial number "2" and hidden for any other,
      // but only while g_TuturialStopFlage is set.
      guide->SetActive(so->g_TutorialNum == "2");
    }
  }
}
