#pragma once
// The server-status answer and what it sets in GLOBAL.
#include <string_view>

enum class ServerStatusVerdict { Open, StoreUpdate, Closed, Unreadable };

/// Reads the status answer. "code" 0: GLOBAL.ServerInfo gets "ip" and "port" for both servers,
/// GLOBAL.CDNUrl "cdn" + "ios"/"android" + "/" without backslashes, GLOBAL.storeURL "store".
/// 3: only the store link, and a store update is asked for. Any other code: the server is closed.
/// An answer that is not a JSON object with a numeric "code", or an open answer without a usable
/// address, changes nothing and gives Unreadable (logged): the caller counts it as a failed try.
ServerStatusVerdict ApplyServerStatus(std::string_view body, bool iOS);
