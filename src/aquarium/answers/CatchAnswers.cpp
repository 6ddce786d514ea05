#include "aquarium/answers/CatchAnswers.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/interfaces/IQuests.h"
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

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

void ReadyIngame() {
  if (Ingame* ingame = Ingame::Current()) ingame->FishingReady(false);
}

// The request side is ready for the next cast whichever scene the answer finds.
void ReadyRequests() { CheckFishingState::Set(FishingStateValue::FISHING_READY); }

// What only the aquarium scenes would do: logged once, counted, skipped.
void NotBuilt(std::string_view what) { Subsystems::LogUnboundCall(what); }

}  // namespace

void RecvAddToAquariumFishOK(const PacketReply&) {
  SharedObject2& so = Session();
  if (so.AddToAquaFail && GameObject::Find("AquaManager")) so.AddToAquaFail = false;
  so.AddToAquaFailFish.clear();
  so.g_AddAqua = true;
  ReadyRequests();
  if (so.bFriendAqua) {
    // The keep button has already left for the friend's aquarium.
    NotBuilt("add_to_aquarium_ok in the friend's aquarium");
  } else {
    ReadyIngame();
  }
  if (so.CurLandingFish)
    LandingQuests::Kept(LandingQuests::Of(*so.CurLandingFish, so.CurLandingFishGrade),
                        Subsystems::Get<IQuests>());
  else
    Log::Warning("add_to_aquarium_ok: no landed fish; the keeping quests are not checked");
}

void RecvAddToAquariumFishFail(const PacketReply&) {
  SharedObject2& so = Session();
  if (Ingame* ingame = Ingame::Current()) ingame->ShowFishPopup("AddFishAquaFail");
  // The fish waits for room: the aquarium places or sells it later.
  so.AddToAquaFailFish = engine::TextOrEmpty(so.curFishSeq);
}

void RecvAddToEventAquaFishOK(const PacketReply& r) {
  SharedObject2& so = Session();
  const nlohmann::json& answer = r.Json();
  const auto info = answer.find("event_aqua_info");
  if (info == answer.end() || !info->is_object()) {
    Log::Warning(
        "add_to_event_aqua_ok: no \"event_aqua_info\"; the event's points and rank stay as they were");
  } else {
    so.g_AddEventAqua = true;
    so.g_SumSellCost = JsonText(*info, "sum_point");
    so.g_EventAquaRank = JsonText(*info, "rank");
  }
  ReadyIngame();
  ReadyRequests();
}

void RecvSellFishOK(const PacketReply&) {
  SharedObject2& so = Session();
  if (so.AddToAquaFail && !so.AddToAquaFailFish.empty()) {
    if (so.AuariumInSell) {
      // Room was made in the aquarium: placing the waiting fish belongs to its scene.
      NotBuilt("sell_fish_ok: placing the fish that waits for room");
    } else {
      so.AddToAquaFail = false;
      so.AddToAquaFailFish.clear();
    }
  }
  if (so.m_IsTutorial) {
    ReadyIngame();
    so.m_IsTutorial = false;
  } else {
    so.AddToAquaFailFish.clear();
    switch (so.status_SellFish) {
      case eSellFish::Ingame:
        ReadyIngame();
        break;
      case eSellFish::Friend:
        NotBuilt("sell_fish_ok: back to the friend's aquarium");
        break;
      case eSellFish::Aqua:
        NotBuilt("sell_fish_ok: the aquarium's refresh");
        break;
      default:
        Log::Warning("sell_fish_ok: unknown sale origin " +
                     std::to_string(static_cast<int>(so.status_SellFish)) +
                     "; the fishing scene returns to ready");
        ReadyIngame();
        break;
    }
    SetSellCost();
  }
  ReadyRequests();
}

void SetSellCost() {
  SharedObject2& so = Session();
  const std::optional<std::int32_t> price = engine::TryParseInt32(so.m_SellCost);
  if (!price || *price < 0) {
    Log::Warning("sale: the price \"" + so.m_SellCost + "\" is no whole number; no gold effect");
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
        const bool shown = place == 1 || *price >= place;
        digit->SetActive(shown);
        if (auto* sprite = digit->GetComponent<engine::UISprite>(); sprite && shown)
          sprite->spriteName = "font_level_" + std::to_string(*price / place % 10);
      }
      place *= 10;
    }
  }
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
