/*
 * Reads the server's list of inventory categories and decides what the player sees next.
 * RecvInventoryInfoOK turns the whole list into entries before it acts on one, then walks them: a
 * category that cannot be extended ends the walk with a notice, a full one normally with the offer
 * of an extension. If nothing stands in the way, the interrupted action is repeated. The screen
 * that asked, kept in SharedObject2's SendScene, selects both the popup and the action.
 */
#include "character/capacity/InventoryCapacity.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "character/requests/CharacterPackets.h"
#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/AskingScreens.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"
#include "platform/NetNumber.h"

using kitui::Part;
using kitui::SetText;
using kitui::Show;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

engine::GameObject* Popup(const char* name) {
  engine::GameObject* popup = engine::GameObject::Find(name);
  if (!popup) kitui::WarnOnce(std::string(name) + ": not in the scene; skipped");
  return popup;
}

struct Entry {
  std::string ctg, nextPrice, nextCurrency;
  int occupied = 0, capacity = 0;
};

std::vector<Entry> ReadEntries(const nlohmann::json& res) {
  auto list = res.find("inven_list");
  if (list == res.end() || !list->is_array())
    throw std::runtime_error("inventory_info_ok: no \"inven_list\" list");
  std::vector<Entry> entries;
  for (const nlohmann::json& e : *list) {
    for (const char* key : {"ctg", "occupied", "capacity", "next_price", "next_currency"}) {
      if (!e.is_object() || !e.contains(key)) {
        throw std::runtime_error(std::string("inventory_info_ok: an entry lacks \"") + key + "\"");
      }
    }
    Entry entry{JsonText(e, "ctg"), JsonText(e, "next_price"), JsonText(e, "next_currency")};
    // A category with no further extension ("-1") is reported whatever it holds, so its occupancy
    // is not parsed and stays 0 of 0.
    if (entry.nextPrice != "-1") {
      auto occupied = engine::TryParseInt32(JsonText(e, "occupied"));
      auto capacity = engine::TryParseInt32(JsonText(e, "capacity"));
      if (!occupied || !capacity) throw std::runtime_error("inventory_info_ok: an occupancy is not a number");
      entry.occupied = *occupied;
      entry.capacity = *capacity;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void ShowInventoryFull(const std::string& ctg) {
  engine::GameObject* popup = Popup("Popup_Inven_Full_Global");
  if (!popup) return;
  Show(Part(*popup, "Camera"), true);
  SetText(Part(*popup, "Camera/Anchor/popup_a-2/text"), CConvertKorean::GetText("153"));
  const std::string name = GlobalFunc::InventoryCategoryName(ctg);
  // A category without a name leaves the label's text as it was.
  if (!name.empty()) SetText(Part(*popup, "Camera/Anchor/popup_a-2/text_ctg"), name);
}

void RepeatInterrupted(eScene scene) {
  // The lucky machine has no screen of its own yet: its refresh stays here until it registers one.
  if (scene == eScene::SCENE_LUCK) {
    if (Session().m_LuckType == "-1") CharacterPackets::SendMainInfo(eScene::SCENE_LUCK);
    return;
  }
  AskingScreens::Route(scene).RepeatAfterRoomFound();
}

}  // namespace

void InventoryCapacity::RecvInventoryInfoOK(const nlohmann::json& res) {
  // While this flag is set the answer is dropped unread, so not even a malformed one throws.
  if (Session().g_IsNibbleFising) return;
  const std::vector<Entry> entries = ReadEntries(res);
  const eScene scene = Session().SendScene;
  std::size_t withRoom = 0;
  for (const Entry& e : entries) {
    if (e.nextPrice == "-1") {
      ShowInventoryFull(e.ctg);
      return;
    }
    // The lucky machine gets popup data for an entry whether it is full or not, and the walk goes
    // on, so the data of the last entry is set last.
    if (scene == eScene::SCENE_LUCK) {
      GlobalFunc::SetInventoryPopupData(e.ctg, e.nextPrice, e.nextCurrency);
      continue;
    }
    // Full means no free place: 50 of 50 stops here, 49 of 50 counts as room.
    if (e.occupied >= e.capacity) {
      if (scene == eScene::SCENE_IN_GAME || scene == eScene::SCENE_INDEX_BOOK) {
        GlobalFunc::SetInventoryPopupData(e.ctg, e.nextPrice, e.nextCurrency);
      } else {
        AskingScreens::Route(scene).ShowInventoryFull(e.ctg, e.nextPrice, e.nextCurrency);
      }
      return;
    }
    ++withRoom;
  }
  // Only the lucky-machine branch passes an entry without counting it, so a non-empty list from
  // there ends here. An empty list compares 0 with 0 and goes on to the repeat.
  if (withRoom < entries.size()) return;
  RepeatInterrupted(scene);
}
