/*
 * Carries the growth answers from the dispatch table to the screen. The two info handlers read
 * their blocks through growthblock, then look for the button of the scene and let it fill its
 * popup; without a button the answer is dropped. The costume handler builds a list of entries
 * instead, gives it to the release scene and then changes the fishing state. Bind connects the
 * handlers to their rows.
 */
#include "upgrade/growth/GrowthReplies.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/GrowCostumeData.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "upgrade/growth/ClickGrowInfoBtn.h"
#include "upgrade/growth/ClickItemGrowInfoBtn.h"
#include "upgrade/growth/GrowthBlock.h"

namespace growthreplies {
namespace {

// The request-side state of a released catch whose release scene is on show.
constexpr int kFishingLandingRelease = 8;

// Filled by position, so the order must match the members of GrowCostumeData. The values are all
// read the same way, so a swapped pair would still compile and show wrong figures; note that
// curr_max_exp comes before prev_max_exp.
GrowCostumeData GrowthEntry(const nlohmann::json& e) {
  return {JsonText(e, "parts"),       JsonText(e, "issue_seq"),    JsonText(e, "item_id"),
          JsonText(e, "item_nm"),     JsonText(e, "prev_growth"),  JsonText(e, "curr_growth"),
          JsonText(e, "next_growth"), JsonText(e, "max_growth"),   JsonText(e, "prev_exp"),
          JsonText(e, "curr_exp"),    JsonText(e, "curr_max_exp"), JsonText(e, "prev_max_exp")};
}

}  // namespace

void ShowMyitemGrowthItemInfoOK(const PacketReply& r) {
  const nlohmann::json& answer = r.Json();
  const CurGrowItemData current = growthblock::ReadCurrent(answer, "curr_growth");
  const NextMaxGrowItemData next = growthblock::ReadNextMax(answer, "next_growth");
  const NextMaxGrowItemData max = growthblock::ReadNextMax(answer, "max_growth");
  // The button is looked up when the answer arrives, not at the click. If the scene has none by
  // then, nothing is drawn and the kept blocks stay as they were.
  if (ClickGrowInfoBtn* button = ClickGrowInfoBtn::InScene()) button->SetGrowInfo(current, next, max);
}

void ShopItemGrowInfoOK(const PacketReply& r) {
  const nlohmann::json& answer = r.Json();
  const GrowItemData base = growthblock::ReadShop(answer, "base_growth");
  const GrowItemData max = growthblock::ReadShop(answer, "max_growth");
  engine::GameObject* button =
      Subsystems::Get<IShop>().ShopGrowthButton(SharedObject2::GetInstance()->g_IsPackage);
  if (!button) {
    engine::Log::Warning("prod_item_growth_info_ok: the shop shows no maximum-growth button; nothing shown");
    return;
  }
  if (auto* click = scenelookup::RequiredComponent<ClickItemGrowInfoBtn>(*button, "ClickItemGrowInfoBtn"))
    click->SetMaxGrowInfo(base, max);
}

void RecvExecGroCostumeOK(const PacketReply& r) {
  const nlohmann::json& answer = r.Json();
  std::vector<GrowCostumeData> growth;
  const auto list = answer.find("growth_info");
  // An answer that is not an object ends up here too, as find then gives end().
  if (list == answer.end() || !list->is_array()) {
    engine::Log::Warning("exec_grow_costume_ok: no \"growth_info\" list; the release shows no growth");
  } else {
    for (const nlohmann::json& entry : *list) {
      // One bad entry does not cost the others: of three entries with a number in the middle, the
      // first and third are shown, in that order.
      if (entry.is_object()) {
        growth.push_back(GrowthEntry(entry));
      } else {
        engine::Log::Warning("exec_grow_costume_ok: a \"growth_info\" entry is not an object; skipped");
      }
    }
  }
  // Runs with an empty list too, so a missing "growth_info" still brings up the release scene. The
  // scene gets its entries before the state says that it is on show.
  Subsystems::Get<IAfterFight>().SetReleaseFishScene(growth);
  Subsystems::Get<IFishingState>().SetCurrFishingState(kFishingLandingRelease);
}

void Bind() {
  DispatchTable::Bind("ShowMyitemGrowthItemInfoOK", ShowMyitemGrowthItemInfoOK);
  DispatchTable::Bind("ShopItemGrowInfoOK", ShopItemGrowInfoOK);
  DispatchTable::Bind("RecvExecGroCostumeOK", RecvExecGroCostumeOK);
  // A refused release keeps the result screen, so the next fish model must not go to the release.
  DispatchTable::Bind("exec_grow_costume_fail",
                      [](const PacketReply&) { SharedObject2::GetInstance()->g_ReleaseFish = false; });
}

}  // namespace growthreplies
