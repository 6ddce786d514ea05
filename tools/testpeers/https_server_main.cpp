// The local HTTPS endpoint on its own:
//   tw_https_server --dir <folder> [--no-client-check] [--route /path=file ...]
// Makes a test CA and certificates in <folder> (ca.pem for the client's "web.ca_file",
// client-bundle.pem for "web.client_cert"), prints its address, and serves each route's file
// until interrupted.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "testpeers/HttpsTestServer.h"
#include "testpeers/TestPki.h"

int main(int argc, char** argv) {
  std::string dir;
  bool clientCheck = true;
  std::vector<std::pair<std::string, std::string>> routes;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (a == "--no-client-check") {
      clientCheck = false;
    } else if (a == "--route" && i + 1 < argc) {
      std::string r = argv[++i];
      auto eq = r.find('=');
      if (eq == std::string::npos) {
        std::cerr << "--route wants /path=file\n";
        return 2;
      }
      routes.emplace_back(r.substr(0, eq), r.substr(eq + 1));
    } else {
      std::cerr << "usage: tw_https_server --dir <folder> [--no-client-check] [--route /path=file ...]\n";
      return 2;
    }
  }
  if (dir.empty()) {
    std::cerr << "--dir is required\n";
    return 2;
  }
  testpeers::StopSignals stop;  // before any thread starts, so they all inherit the mask

  auto pki = testpeers::TestPki::Generate(dir);
  testpeers::HttpsTestServer server(pki.serverCert, pki.serverKey, clientCheck ? pki.caCert : "");
  if (!server.ready()) {
    std::cerr << "cannot start the HTTPS endpoint\n";
    return 1;
  }
  for (auto& [path, file] : routes) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream body;
    body << in.rdbuf();
    testpeers::HttpsRoute route;
    route.body = body.str();
    route.contentType = file.ends_with(".json") ? "application/json" : "application/octet-stream";
    server.Route(path, route);
  }
  std::printf("serving %s (CA %s)\n", server.Url().c_str(), pki.caCert.c_str());
  std::fflush(stdout);
  stop.Wait();
  return 0;
}
