/*
 * Turns three server answers into popup contents, session state and messages. The product list is
 * matched by position against the mapping table and written into the popup's rows; the ready
 * answer stores the purchase id that the later report is checked with; the done answer picks the
 * message and refreshes the money. Bind registers the handlers by name, and the dispatcher finds
 * them through that table.
 */
#include "shop/store/CashAnswers.h"

#include <cmath>

#include "character/requests/CharacterPackets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/options/User.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "shop/store/StoreLog.h"
#include "shop/store/StoreMapping.h"

using engine::GameObject;
using engine::Log;

namespace cashanswers {

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// The bonus badge of a row: shown with "+n%" above 0, hidden otherwise.
void ShowSale(GameObject& row, const std::string& salePer) {
  // Empty text counts as 0 without a log line, while other text that does not parse is logged and
  // also counts as 0.
  const std::optional<double> sale = engine::TryParseDouble(salePer);
  if (!sale && !salePer.empty())
    Log::Debug("RecvInappList - sale_per \"" + salePer + "\" is no number; no badge");
  const double percent = sale.value_or(0);
  // The number is rounded for display: "12.6" becomes "+13%". Zero and negative values hide the
  // badge.
  if (percent > 0) {
    scenelookup::SetActive(row, "Panel", true);
    scenelookup::SetLabel(row, "Panel/Sale",
                          "+" + std::to_string(static_cast<long long>(std::round(percent))) + "%");
  } else {
    scenelookup::SetActive(row, "Panel", false);
  }
}

}  // namespace

void RecvInappList(const PacketReply& r) {
  const int column = StoreMapping::MarketColumn(GLOBAL::strMarketType);
  const CSVReader table = StoreMapping::Read();
  const nlohmann::json& list = JsonMember(r.Json(), "iap_list");
  if (!list.is_array() || list.empty()) return;
  GameObject* rows = nullptr;
  if (GameObject* root = GameObject::Find("Popup_BuyCash")) {
    rows = scenelookup::Required(*root, "Camera/Anchor/Popup_BuyCash/PanelItem2");
  } else {
    Log::Debug("RecvInappList - no cash popup on this screen");
  }
  if (!rows) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Table row 0 is the header, so list entry 0 belongs to row 1 and entry 4 to row 5. Entries
    // beyond the table's last row are dropped.
    const int y = static_cast<int>(i) + 1;
    if (y >= table.row()) break;
    const CSVRow mapping = table.get_row_array(y);
    const std::string id = JsonText(list[i], "iap_id");
    // The id is compared only with the row at the same position; a reordered list is skipped entry
    // by entry, not searched for a match.
    if (engine::TextOrEmpty(mapping[column]) != id) continue;
    Log::Debug("ID -" + id);
    const std::string name = engine::TextOrEmpty(mapping[0]);
    GameObject* row = scenelookup::Required(*rows, name);
    if (!row) continue;
    scenelookup::SetLabel(*row, "QTY", JsonText(list[i], "cash_amount"));
    ShowSale(*row, JsonText(list[i], "sale_per"));
    Log::Debug("RESOURCE - " + row->name());
  }
}

void RecvPurchaseReady(const PacketReply& r) {
  storelog::Message(" TRX ***** RecvPurchaseReady(newpacket).newpacket:", r.text);
  // Stored before the ready slot runs. BuyCash later copies this id into its done slot to
  // recognise the answer to its own report.
  Session().purchase_id = r.Str("purchase_id");
  Log::Debug(" TRX ***** RecvPurchaseReady(newpacket).SharedObject2.GetInstance().purchase_id:" +
             Session().purchase_id);
  // The popup does not end the handler: the call below still runs, with an empty id.
  if (Session().currentIapId.empty()) GlobalFunc::LocalLanguagePopup("179");
  User::Instance()->Recv_PushaseReady(Session().currentIapId);
}

void RecvPurchaseDone(const PacketReply& r) {
  // Only an exact "Y" counts as success; any other value takes the failure message.
  if (r.Str("success_yn") == "Y") {
    GlobalFunc::LocalLanguagePopup("130");
    // The money on screen comes back with the basic information.
    if (GameObject::Find("SceneManager")) CharacterPackets::SendMainInfo(eScene::SCENE_MAIN_MENU);
  } else {
    GlobalFunc::LocalLanguagePopup("131");
  }
}

void Bind() {
  DispatchTable::Bind("RecvInappList", RecvInappList);
  DispatchTable::Bind("RecvPurchaseReady", RecvPurchaseReady);
  DispatchTable::Bind("RecvPurchaseDone", RecvPurchaseDone);
}

}  // namespace cashanswers
