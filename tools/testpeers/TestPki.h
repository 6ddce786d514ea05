#pragma once
// Certificates made at test time for the local HTTPS peer: a test CA, a server certificate for
// localhost (127.0.0.1 and ::1), a client certificate, a server certificate for another host
// name, and a second CA that signed none of them. Private keys exist only in the folder given.
#include <filesystem>
#include <string>

namespace testpeers {

struct TestPki {
  std::string caCert;  ///< the CA that signed the certificates below
  std::string serverCert, serverKey;
  std::string clientCert, clientKey;
  std::string clientBundle;                 ///< client certificate and key in one PEM file
  std::string wrongHostCert, wrongHostKey;  ///< issued by the CA for "wrong.example" only
  std::string otherCaCert;                  ///< an unrelated CA

  /// Writes everything into `dir` (created when missing). Throws std::runtime_error on failure.
  static TestPki Generate(const std::filesystem::path& dir);
  /// One set for the whole process, made on first use in a fresh temporary folder that is
  /// removed at exit.
  static const TestPki& Shared();
};

}  // namespace testpeers
