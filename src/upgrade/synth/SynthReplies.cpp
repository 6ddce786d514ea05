#include "upgrade/synth/SynthReplies.h"

#include <nlohmann/json.hpp>
#include <string>

#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "upgrade/synth/CSynthPenal.h"

namespace synthreplies {
namespace {

// The open screen; null, logged, when the answer comes after the screen was left.
CSynthPenal* Screen(const PacketReply& r) {
  CSynthPenal* screen = CSynthPenal::Find();
  if (!screen) engine::Log::Warning(r.res_id + ": no synthesis screen is open; answer skipped");
  return screen;
}

}  // namespace

void Bind() {
  DispatchTable::Bind("RecvSynthInfoOK", [](const PacketReply& r) {
    if (CSynthPenal* screen = Screen(r)) screen->RecvSynthInfo(r.Json());
  });
  DispatchTable::Bind("RecvSynthStartOK", [](const PacketReply& r) {
    if (CSynthPenal* screen = Screen(r)) screen->RecvSynthResult(r.Json());
  });
  DispatchTable::Bind("CSynthPenal.GetSynthError", [](const PacketReply& r) {
    if (CSynthPenal* screen = Screen(r)) screen->GetSynthError(r.Json());
  });
  DispatchTable::Bind("RecvSynthItemDetailInfoOK", [](const PacketReply& r) {
    CSynthPenal* screen = Screen(r);
    if (!screen) return;
    const nlohmann::json& answer = r.Json();
    const auto it = answer.find("myitem_info");
    if (it == answer.end() || !it->is_object()) {
      engine::Log::Warning("myitem_info_ok: no \"myitem_info\" object; the material detail reads as empty");
      screen->RecvSynthItemDetailInfo(nlohmann::json::object());
      return;
    }
    screen->RecvSynthItemDetailInfo(*it);
  });
}

}  // namespace synthreplies
