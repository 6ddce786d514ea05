/*
 * Registers the handlers that carry synthesis and transcendence answers from the dispatch table to
 * the open screen. Each handler looks its screen up when the answer arrives and passes the JSON
 * on, or drops the answer with a warning when that screen is gone. The two detail handlers first
 * narrow the answer to its item object.
 */
#include "upgrade/synth/SynthReplies.h"

#include <nlohmann/json.hpp>
#include <string>

#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "upgrade/synth/CSynthPenal.h"
#include "upgrade/synth/CTransPenal.h"

namespace synthreplies {
namespace {

// The open screen; null, logged, when the answer comes after the screen was left.
template <class Screen>
Screen* Open(const PacketReply& r, const char* what) {
  // Looked up anew for each answer, so no pointer is held between request and answer that a closed
  // screen could leave dangling.
  Screen* screen = Screen::Find();
  if (!screen) engine::Log::Warning(r.res_id + ": no " + what + " screen is open; answer skipped");
  return screen;
}

// The "myitem_info" object of a material detail answer; an empty one, logged, when it is missing.
const nlohmann::json& DetailOf(const PacketReply& r) {
  // Static because the function returns a reference; a local object would be gone by the time the
  // caller reads it.
  static const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json& answer = r.Json();
  const auto it = answer.find("myitem_info");
  // A "myitem_info" that is null, text or a list counts as missing, so the screen is handed an
  // object in either case.
  if (it != answer.end() && it->is_object()) return *it;
  engine::Log::Warning("myitem_info_ok: no \"myitem_info\" object; the material detail reads as empty");
  return empty;
}

}  // namespace

void Bind() {
  DispatchTable::Bind("RecvSynthInfoOK", [](const PacketReply& r) {
    if (CSynthPenal* screen = Open<CSynthPenal>(r, "synthesis")) screen->RecvSynthInfo(r.Json());
  });
  DispatchTable::Bind("RecvSynthStartOK", [](const PacketReply& r) {
    if (CSynthPenal* screen = Open<CSynthPenal>(r, "synthesis")) screen->RecvSynthResult(r.Json());
  });
  DispatchTable::Bind("CSynthPenal.GetSynthError", [](const PacketReply& r) {
    if (CSynthPenal* screen = Open<CSynthPenal>(r, "synthesis")) screen->GetSynthError(r.Json());
  });
  DispatchTable::Bind("RecvSynthItemDetailInfoOK", [](const PacketReply& r) {
    // DetailOf runs only once a screen is found, so a late answer logs the closed screen and not a
    // missing object as well.
    if (CSynthPenal* screen = Open<CSynthPenal>(r, "synthesis")) screen->RecvSynthItemDetailInfo(DetailOf(r));
  });
  DispatchTable::Bind("RecvTransInfoOK", [](const PacketReply& r) {
    if (CTransPenal* screen = Open<CTransPenal>(r, "transcendence")) screen->RecvTransInfo(r.Json());
  });
  DispatchTable::Bind("RecvTransStartOK", [](const PacketReply& r) {
    if (CTransPenal* screen = Open<CTransPenal>(r, "transcendence")) screen->RecvTransResult(r.Json());
  });
  DispatchTable::Bind("CTransPenal.GetTransError", [](const PacketReply& r) {
    if (CTransPenal* screen = Open<CTransPenal>(r, "transcendence")) screen->GetTransError(r.Json());
  });
  DispatchTable::Bind("RecvTransItemDetailInfoOK", [](const PacketReply& r) {
    if (CTransPenal* screen = Open<CTransPenal>(r, "transcendence"))
      screen->RecvTransItemDetailInfo(DetailOf(r));
  });
}

}  // namespace synthreplies
