/*
 * Spreads one server answer over the session, the character facts and whichever scene objects
 * exist at that moment. RecvMainSceneInfoOk first handles the tutorial guide, attendance, the
 * direct-buy offer and the raid button, then fills one set of badges: the mailbox's when that
 * screen asked, the fishing alarms when an "Ingame" object exists, otherwise the main menu's.
 * Objects are looked up by name for each answer and the helpers skip those that are absent, so a
 * scene lacking some of them still gets the rest. Switches arrive as the text "Y", and counts as
 * digits that Count parses.
 */
#include "app/mainmenu/MainSceneInfo.h"

#include <charconv>
#include <string>

#include "app/GameSaver.h"
#include "core/display/NotiCount.h"
#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/IRewards.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "platform/Calendar.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UIWidgets.h"

namespace {

using engine::GameObject;
using engine::Log;

// The same build index as kMainMenuIndex in TopUI.cpp; if the scene order changes, both have to
// follow.
constexpr int kMainMenuBuildIndex = 11;
// The request-side fishing step of the fight.
constexpr int kFishingFighting = 4;

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// A count from the answer; an absent one is none, and so is an unreadable one (logged).
int Count(const PacketReply& r, const char* key) {
  const std::string text = r.Str(key);
  if (text.empty()) return 0;
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be consumed: "12" gives 12, but "12a" stops early, " 5" fails on the blank
  // and a number too large for int is out of range, and these three all count as 0.
  if (ec != std::errc() || end != text.data() + text.size()) {
    Log::Warning(std::string("RecvMainSceneInfoOk : ") + key + " \"" + engine::BoundedForLog(text) +
                 "\" is not a count; 0 is shown");
    return 0;
  }
  return n;
}

void SetActive(GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Null when either the root or the path below it is missing; SetActive and Badge both accept that
// null, so callers pass the result straight on.
GameObject* Under(std::string_view root, std::string_view path) {
  GameObject* r = GameObject::Find(root);
  return r ? r->Child(path) : nullptr;
}

// A badge is shown with its count in the child "Label" when the count is above 0.
void Badge(GameObject* badge, int n) {
  if (!badge) return;
  badge->SetActive(n > 0);
  // A hidden badge keeps its old label text; the next count above 0 overwrites it.
  if (n <= 0) return;
  if (GameObject* label = badge->Child("Label")) {
    if (auto* l = label->GetComponent<engine::UILabel>()) l->text = std::to_string(n);
  }
}

// Either the flag or a tutorial number from "1" to "3" is enough, so attendance and the offer are
// also held back when only the number is set.
bool TutorialRunning() {
  const std::string& num = Session().g_TutorialNum;
  return Session().m_IsTutorial || num == "1" || num == "2" || num == "3";
}

bool OnMainMenu() { return Subsystems::Get<IScenes>().CurLevel() == kMainMenuBuildIndex; }

void MaybeOfferDirectBuy() {
  const auto stored = engine::Services::Preferences()->ReadInt("dontDisplayDay", 0);
  // A stored day that cannot be read does not stop the offer.
  if (!stored.ok) Log::Error("RecvMainSceneInfoOk : dontDisplayDay cannot be read: " + stored.error);
  // After a failed read the first test already decides, so stored.value is not consulted.
  if (!stored.ok || MainSceneInfo::OfferDue(stored.value, std::chrono::system_clock::now()))
    Subsystems::Get<IShop>().SendDirectBuyInfo(GLOBAL::strMarketType);
}

void MainMenuBadges(const PacketReply& r, int unread) {
  if (GameObject* holder = GameObject::Find("NotiCount")) {
    if (auto* noti = holder->GetComponent<NotiCount>()) {
      Badge(noti->unreadcount.get(), unread);
      Badge(noti->friendReqcount.get(), Count(r, "res_friend"));
      SetActive(noti->AquaFishfull.get(), r.Str("aquarium_full") == "Y");
      SetActive(noti->AquaGoldFull.get(), r.Str("aquarium_gold_full") == "Y");
    }
  }
  Badge(Under("UI", "Camera/Anchor/Panel_mainbutton/Button_Index/PanelCount"),
        Count(r, "wait_collection_reward"));
  // Stricter than TutorialRunning: the flag and the number "1" must both hold before the first
  // tutorial is opened.
  if (Session().m_IsTutorial && Session().g_TutorialNum == "1")
    Subsystems::Get<ITutorial>().OpenTutorial("1", {.portrait = TutorialOpening::Portrait::First});

  GameObject* off = Under("UI", "Camera/Anchor/Panel_AutoBite/Button_OFF");
  GameObject* on = Under("UI", "Camera/Anchor/Panel_AutoBite/Button_ON");
  // With "Y" the ON button is shown first and then replaced by Button_Bite if a real stage is set.
  // Stage "3" with region "1" ends at Button_Bite, while a "-1" or an empty text in either leaves
  // ON showing.
  if (r.Str("auto_nibble_on_yn") == "Y") {
    SetActive(off, false);
    SetActive(on, true);
    const auto found = r.Json().find("auto_nibble_info");
    const nlohmann::json info = found != r.Json().end() ? *found : nlohmann::json();
    // The assignment yields the session field, so the checks below look at exactly what was
    // stored. The ids are stored before they are checked, which means "-1" or an empty id also
    // replaces the previous one.
    const std::string& stage = Session().g_NibbleStageID = JsonText(info, "stage_id");
    const std::string& region = Session().g_NibbleRegionID = JsonText(info, "region_id");
    // A stage the answer does not name is no stage: the bite button would wait for nothing.
    const bool named = !stage.empty() && !region.empty();
    if (!named) Log::Warning("RecvMainSceneInfoOk : auto-bite on without a stage in \"auto_nibble_info\"");
    if (named && stage != "-1" && region != "-1") {
      SetActive(on, false);
      SetActive(Under("UI", "Camera/Anchor/Panel_AutoBite/Button_Bite"), true);
    }
  } else {
    SetActive(on, false);
    SetActive(off, true);
  }
}

void FishingAlarms(const PacketReply& r) {
  SharedObject2& s = Session();
  // The session values are stored before either early return below, so they follow the latest
  // answer even when the icons are hidden or left alone.
  s.g_AlarmCollection = Count(r, "wait_collection_reward");
  s.g_AlarmAquaGold = r.Str("aquarium_gold_full");
  s.g_AlarmAquaFish = r.Str("aquarium_full");
  GameObject* collection = Under("UI Root (2D)", "Camera_ui/Anchor/Panel_Alarm/Alarm_Collection");
  GameObject* fish = Under("UI Root (2D)", "Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Fish");
  GameObject* gold = Under("UI Root (2D)", "Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Gold");
  // Tested before the fight, so an automatic run or a retry hides the alarms during a fight too.
  if (s.currentAuto || s.g_Retry) {
    SetActive(collection, false);
    SetActive(fish, false);
    SetActive(gold, false);
    return;
  }
  // During the fight the icons keep whatever state they had; a later answer outside it brings them
  // up to date.
  if (Subsystems::Get<IFishingState>().CheckFishingStageByStateValue(kFishingFighting)) {
    Log::Debug("RecvMainSceneInfoOk : alarms kept during the fight");
    return;
  }
  SetActive(collection, s.g_AlarmCollection > 0);
  SetActive(fish, s.g_AlarmAquaFish == "Y");
  SetActive(gold, s.g_AlarmAquaGold == "Y");
}

}  // namespace

// A stored 45 blocks the offer on day 45 and allows it again on day 46.
bool MainSceneInfo::OfferDue(int dontDisplayDay, std::chrono::system_clock::time_point now) {
  return dontDisplayDay != engine::LocalDayOfYear(now);
}

void MainSceneInfo::RecvMainSceneInfoOk(const PacketReply& r) {
  SharedObject2& s = Session();
  Log::DebugExcerpt("RecvMainSceneInfoOk : ", r.text);
  // Looked up once for both the guide and the raid button. This tests for an object in the scene,
  // whereas OnMainMenu below compares the build index.
  const bool mainScene = GameObject::Find("MainScene") != nullptr;

  if (mainScene) {
    GameObject* guide = Under("Tutorial", "Camera/Anchor/guide_gamestart");
    if (s.g_CurTutorialIndex == "2" || s.g_CurTutorialIndex == "3") {
      // With g_TutorialReRe set the guide is not brought up; one already up stays.
      if (!s.g_TutorialReRe) SetActive(guide, true);
      // Set for index "2" and "3" even when g_TutorialReRe keeps the guide from being brought up.
      s.g_TuturialStopFlage = true;
    } else {
      SetActive(guide, false);
    }
  }

  ICharacterFacts& character = Subsystems::Get<ICharacterFacts>();
  character.SetMainSceneFacts(r.Str("unread_mail"), r.Str("res_friend"), r.Str("curr_quest"));

  GameSaver::attendance(r.Str("daily_attend"));
  // Shared by the two follow-up requests below, which are independent of each other: one answer
  // can trigger both.
  const bool menuWithoutTutorial = OnMainMenu() && !TutorialRunning();
  if (r.Str("daily_attend") == "Y" && menuWithoutTutorial) {
    Log::Debug("RecvMainSceneInfoOk : attendance due");
    Subsystems::Get<IRewards>().SendAttendanceInfo();
  }
  if (menuWithoutTutorial && !character.IsDirectBuyShown()) MaybeOfferDirectBuy();

  if (mainScene) {
    SetActive(Under("UI", "Camera/Anchor/Panel_mainbutton/ButtonSuperRaid"), r.Str("super_raid_yn") == "Y");
  }

  // Parsed before the branches because the mailbox badge and the main menu badge show the same
  // number.
  const int unread = Count(r, "unread_mail");
  // The screen that asked, not whichever screen the latest request named.
  if (r.AskingScene() == eScene::SCENE_MAIL_BOX) {
    Badge(Under("MailBoxObj", "UnReadCount"), unread);
    Log::Debug("RecvMainSceneInfoOk : mailbox badge only");
    return;
  }
  // Everything above has already run for each screen; from here only one set of badges is touched
  // and the other stays as it was.
  if (GameObject::Find("Ingame")) {
    FishingAlarms(r);
  } else {
    MainMenuBadges(r, unread);
  }
}
