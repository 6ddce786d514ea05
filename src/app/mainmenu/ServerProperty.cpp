/*
 * Registers the handler that stores the server's "apple_req_yn" text unchanged in the session and
 * shows the rally button's background for "Y" in "event_page_yn", hiding it for any other text.
 */
#include "app/mainmenu/ServerProperty.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/Log.h"

namespace serverproperty {

void Bind() {
  DispatchTable::Bind("server_property_ok", [](const PacketReply& r) {
    SharedObject2& so = *SharedObject2::GetInstance();
    so.g_AppleReqYN = r.Str("apple_req_yn");
    engine::Log::Debug("*** Apple YN : " + so.g_AppleReqYN);
    scenelookup::SetActive("UI", "Camera/Anchor/Panel_Top/ButtonRally/Background",
                           r.Str("event_page_yn") == "Y");
  });
}

}  // namespace serverproperty
