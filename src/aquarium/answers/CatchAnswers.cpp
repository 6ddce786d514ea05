/*
 * Ends a fishing round once the server has answered what became of the landed fish: kept, refused
 * for lack of room, put in the event aquarium, or sold. The handlers tell WaitingFish about the
 * result and, except after a refusal, set the request side ready for the next cast. A sale also
 * branches on where it was started, refreshing the aquarium, changing scene or readying the
 * fishing scene, and then shows the price. The tutorial and origin flags are read from
 * SharedObject2, so they must still hold the sale's values when the answer comes.
 */
#include "aquarium/answers/CatchAnswers.h"

#include <cstdint>
#include <optional>
#include <string>

#include "aquarium/WaitingFish.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquariumManager.h"
#include "aquarium/scene/SellFish.h"
#include "character/requests/CharacterPackets.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "fishing/fight/results/LandingQuests.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/state/CheckFishingState.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using engine::Log;

namespace catchanswers {
namespace {

constexpr const char* kPlacedNotice = "Camera/Anchor/Panel/Panel_aquafull_sellfish";

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// Does nothing when no Ingame exists, so it can be called for answers that arrive in another
// scene.
void ReadyIngame() {
  if (Ingame* ingame = Ingame::Current()) ingame->FishingReady(false);
}

// The request side is ready for the next cast whichever scene the answer finds.
void ReadyRequests() { CheckFishingState::Set(FishingStateValue::FISHING_READY); }

// What only the friend's aquarium would do: logged once, counted, skipped.
void NotBuilt(std::string_view what) { Subsystems::LogUnboundCall(what); }

bool InAquarium() { return GameObject::Find(AquariumManager::kObjectName) != nullptr; }

// The fishing_seq the settled request carried; none when the answer settled none.
std::optional<std::string> RequestedSeq(const PacketReply& r) {
  if (!r.request) return std::nullopt;
  // Parsing runs with exceptions off: broken text gives a discarded value, which is no object, and
  // so ends as "no sequence" below.
  const nlohmann::json request = nlohmann::json::parse(*r.request, nullptr, false);
  if (!request.is_object()) return std::nullopt;
  return JsonText(request, "fishing_seq");
}

void CheckKeepingQuests() {
  SharedObject2& so = Session();
  // The quests are judged by the fish stored at landing, because the answer itself is not read for
  // one.
  if (so.CurLandingFish)
    LandingQuests::Kept(LandingQuests::Of(*so.CurLandingFish, so.CurLandingFishGrade),
                        Subsystems::Get<IQuests>());
  else
    Log::Warning("add_to_aquarium_ok: no landed fish; the keeping quests are not checked");
}

// The room made by the sale takes the waiting fish: its tank's fish are asked for again.
void ShowPlacedFish() {
  SharedObject2& so = Session();
  AquariumPackets::SendAquariumFishList(so.selectAquaSeq);
  scenelookup::SetActive("Aquarium_Popup", kPlacedNotice, true);
}

void RefreshAquarium() {
  if (GameObject* info = GameObject::Find("UI Root (2D)")) {
    if (GameObject* popup = info->Child("Camera/fish_info")) popup->SetActive(false);
  }
  CharacterPackets::SendMainInfo(eScene::SCENE_AQUA_INFO);
  // The new tank list finishes the refresh: with currAquaEvent at SellFish its handler removes the
  // sold fish's row and model.
  AquariumPackets::SendAquariumList();
}

}  // namespace

void RecvAddToAquariumFishOK(const PacketReply&) {
  SharedObject2& so = Session();
  // Decided by the scene that is open now, not by where the request was sent from, since the
  // player may have changed scene in between.
  WaitingFish::Kept(InAquarium());
  so.g_AddAqua = true;
  ReadyRequests();
  if (so.m_IsTutorial) {
    ReadyIngame();
    scenelookup::SetActive("Tutorial", "Camera/Anchor/guide_randing", false);
  } else if (so.bFriendAqua) {
    // The keep button has already left for the friend's aquarium.
    NotBuilt("add_to_aquarium_ok in the friend's aquarium");
  } else {
    ReadyIngame();
  }
  CheckKeepingQuests();
}

void RecvAddToAquariumFishFail(const PacketReply& r) {
  if (Ingame* ingame = Ingame::Current()) ingame->ShowFishPopup("AddFishAquaFail");
  // The fish waits for room: the aquarium places or sells it later.
  WaitingFish::Refused(RequestedSeq(r));
}

void RecvAddToEventAquaFishOK(const PacketReply& r) {
  SharedObject2& so = Session();
  const nlohmann::json& answer = r.Json();
  const auto info = answer.find("event_aqua_info");
  if (info == answer.end() || !info->is_object()) {
    Log::Warning(
        "add_to_event_aqua_ok: no \"event_aqua_info\"; the event's points and rank stay as they were");
  } else {
    // Set together with the points and the rank, so the flag is never raised by an answer that
    // lacks them.
    so.g_AddEventAqua = true;
    so.g_SumSellCost = JsonText(*info, "sum_point");
    so.g_EventAquaRank = JsonText(*info, "rank");
  }
  // Runs also when the event data is missing; otherwise a bad answer would keep the player from
  // casting again.
  ReadyIngame();
  ReadyRequests();
}

void RecvSellFishOK(const PacketReply& r) {
  SharedObject2& so = Session();
  const std::optional<std::string> aquariumPrice = SellFish::TakeAquariumPrice();
  // Must come before the tutorial branch, which clears m_IsTutorial: WaitingFish treats a pending
  // fish differently during the tutorial. True means the sale made room and the waiting fish was
  // sent again.
  if (WaitingFish::Sold(so.AuariumInSell, so.m_IsTutorial, RequestedSeq(r))) ShowPlacedFish();
  if (so.m_IsTutorial) {
    scenelookup::SetActive("Tutorial", "Camera/Anchor/guide_randing3", false);
    ReadyIngame();
    so.m_IsTutorial = false;
  } else {
    // The tutorial skips this choice and the gold effect, as its sale returns to the fishing
    // scene.
    switch (so.status_SellFish) {
      case eSellFish::Ingame:
        ReadyIngame();
        break;
      case eSellFish::Friend:
        so.NextScene = "Scene_FriendAquarium";
        Subsystems::Get<IScenes>().MoveLoadingScene(false);
        break;
      case eSellFish::Aqua:
        RefreshAquarium();
        break;
      default:
        Log::Warning("sell_fish_ok: unknown sale origin " +
                     std::to_string(static_cast<int>(so.status_SellFish)) +
                     "; the fishing scene returns to ready");
        ReadyIngame();
        break;
    }
    // A price taken from the aquarium wins; without one the price in m_SellCost is shown.
    SetSellCost(aquariumPrice.value_or(so.m_SellCost));
  }
  if (AquariumManager* manager = AquariumManager::Find()) manager->ShowSelectedFishLessOne("sell_fish_ok");
  ReadyRequests();
}

void SetSellCost(const std::string& priceText) {
  SharedObject2& so = Session();
  // Empty text, other non-numbers and values beyond 32 bits give no price, and negative ones are
  // refused too, since the digit sprites have no sign.
  const std::optional<std::int32_t> price = engine::TryParseInt32(priceText);
  if (!price || *price < 0) {
    Log::Warning("sale: the price \"" + priceText + "\" is no whole number; no gold effect");
    return;
  }
  GameObject* effect = GameObject::Find("Gold_effect");
  if (!effect) return;  // another scene is showing
  // Right-aligned digits: "Gold_1" always, each higher place only when the price reaches it.
  if (GameObject* digits = scenelookup::Required(*effect, "Camera/Anchor/Gold_effect/Gold_Value")) {
    std::int32_t place = 1;
    for (const char* name : {"Gold_1", "Gold_10", "Gold_100", "Gold_1000", "Gold_10000"}) {
      GameObject* digit = scenelookup::Required(*digits, name);
      if (digit) {
        // For a price of 350 the places 1, 10 and 100 are shown and 1000 is hidden. The digits
        // come out as 350 / 1 % 10 = 0, 350 / 10 % 10 = 5 and 350 / 100 % 10 = 3. A price of 0
        // still shows one digit, through the test for place 1.
        const bool shown = place == 1 || *price >= place;
        digit->SetActive(shown);
        if (auto* sprite = digit->GetComponent<engine::UISprite>(); sprite && shown)
          sprite->spriteName = "font_level_" + std::to_string(*price / place % 10);
      }
      // Advances also when a digit object is missing, so that the remaining names keep their own
      // place.
      place *= 10;
    }
  }
  // The camera is switched on after the digits are set, so the effect does not appear with those
  // of the previous sale.
  if (GameObject* camera = scenelookup::Required(*effect, "Camera")) camera->SetActive(true);
  so.m_SellCostEffect = true;
}

void Bind() {
  DispatchTable::Bind("RecvAddToAquariumFishOK", RecvAddToAquariumFishOK);
  DispatchTable::Bind("RecvAddToAquariumFishFail", RecvAddToAquariumFishFail);
  DispatchTable::Bind("RecvAddToEventAquaFishOK", RecvAddToEventAquaFishOK);
  DispatchTable::Bind("RecvSellFishOK", RecvSellFishOK);
}

}  // namespace catchanswers
