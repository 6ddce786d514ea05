#include "character/wearing/WearRequestFlags.h"

#include <optional>
#include <string>
#include <utility>

#include "core/state/SharedObject2.h"

namespace wearflags {

namespace {

constexpr std::string_view kSupplyTakeOff = "myitem_unequip_supply";

struct Changes {
  std::optional<std::string> baitChangeBy;  // the wear request that raised the bait-change mark
  std::optional<std::pair<std::string, std::string>> chumIds;  // before, current, as they were
};

Changes& Pending() {
  static Changes changes;
  return changes;
}

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

}  // namespace

void RaiseBaitChange(std::string_view reqId) {
  Session().IngameBaitChange = true;
  Pending().baitChangeBy = std::string(reqId);
}

void EmptyChumIds() {
  SharedObject2& so = Session();
  // A second take-off before the first answer keeps the ids from before the first.
  if (!Pending().chumIds) Pending().chumIds = std::pair{so.g_BeforChumID, so.g_CurrChumID};
  so.g_BeforChumID.clear();
  so.g_CurrChumID.clear();
}

void Accepted(std::string_view reqId) {
  Changes& p = Pending();
  if (p.baitChangeBy == reqId) p.baitChangeBy.reset();
  if (reqId == kSupplyTakeOff) p.chumIds.reset();
}

void Refused(std::string_view reqId) {
  Changes& p = Pending();
  SharedObject2& so = Session();
  if (p.baitChangeBy == reqId) {
    so.IngameBaitChange = false;
    p.baitChangeBy.reset();
  }
  if (reqId != kSupplyTakeOff) return;
  so.m_GBaitUnWear = false;
  // Ids a supply report wrote since are the server's own and stay.
  if (p.chumIds && so.g_BeforChumID.empty() && so.g_CurrChumID.empty()) {
    so.g_BeforChumID = p.chumIds->first;
    so.g_CurrChumID = p.chumIds->second;
  }
  p.chumIds.reset();
}

void Reset() { Pending() = Changes{}; }

}  // namespace wearflags
