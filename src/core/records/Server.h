#pragma once
// The game-server address record the server-status check fills.
#include <string>

struct Server {
  bool ServerOn = false;       ///< not read
  bool ConnectToReal = false;  ///< not read
  std::string TestServerIP;    ///< host name or address of the test server
  int TestServerPort = 0;
  std::string RealServerIP;  ///< host name or address of the live server
  int RealServerPort = 0;
};
