#pragma once
// The target of one game-server connection.
#include <string>

/// Which game server new connections go to. GLOBAL's server record and join choice feed it.
struct GameServerChoice {
  std::string address;  ///< host name or literal address
  int port = 0;
  bool testServer = false;
};

/// The resolved target of one connection.
struct ServerAddInfo {
  std::string address;  ///< host name or literal address, unchanged
  int port = 0;
  bool isIPV6 = false;  ///< the name resolves to at least one IPv6 address
};
