/*
 * Turns a purchase answer into a queue of records held by the session object, then sends one wear
 * request per usable record when asked. The two steps share only that queue, so the second works
 * on whatever is in it at that moment. In both, category "1" decides which id matters.
 */
#include "character/wearing/JustEquipItem.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"
#include "core/util/AnswerMember.h"
#include "platform/Log.h"

using engine::Log;
using engine::OptString;

namespace {

// The member's text; unset when absent or null.
OptString Member(const nlohmann::json& entry, const char* key) { return AnswerMember(entry, key); }

}  // namespace

void JustEquipItem::QueuePurchase(const nlohmann::json& itemList) {
  auto& queue = SharedObject2::GetInstance()->JustEquipQue;
  // Emptied before the list is checked, so a malformed answer leaves an empty queue and not the
  // previous purchase's items.
  queue.clear();
  if (!itemList.is_array()) {
    Log::Warning("purchase answer: \"item_list\" is not a list; nothing to equip");
    return;
  }
  for (const nlohmann::json& entry : itemList) {
    if (!entry.is_object()) {
      Log::Warning("purchase answer: an \"item_list\" entry is not an object; skipped");
      continue;
    }
    auto item = std::make_shared<JustEquipItem>();
    item->ctg = Member(entry, "ctg");
    item->itemID = Member(entry, "item_id");
    // A missing "ctg" stays unset, which does not equal "1", so such an entry is queued as an
    // item.
    if (item->ctg == "1") {
      item->gain_qty = Member(entry, "gain_qty");
    } else {
      item->issue_seq = Member(entry, "issue_seq");
    }
    queue.push_back(std::move(item));
  }
}

void JustEquipItem::EquipQueued() {
  // A copy: a request sent here never changes what is worn next.
  const auto queue = SharedObject2::GetInstance()->JustEquipQue;
  for (const auto& item : queue) {
    if (!item) continue;
    if (item->ctg == "1") {
      // Unset is tested before empty, because the text can only be read once it is known to exist.
      if (item->itemID && !item->itemID->empty()) {
        CharacterPackets::SendSupplyEquipInfo(*item->itemID, eScene::SCENE_SHOP_INFO);
      } else {
        Log::Warning("equip now: a bought supply has no item id; not worn");
      }
    } else if (item->issue_seq && !item->issue_seq->empty()) {
      CharacterPackets::SendEquipInfo(*item->issue_seq, eScene::SCENE_SHOP_INFO);
    } else {
      Log::Warning("equip now: bought item \"" + engine::TextOrEmpty(item->itemID) +
                   "\" has no issue sequence; not worn");
    }
  }
}
