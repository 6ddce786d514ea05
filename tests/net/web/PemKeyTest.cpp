#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/web/PemKey.h"
#include "support/TestEnv.h"
#include "testpeers/TestPki.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Pem(const std::function<int(BIO*)>& write) {
  BIO* out = BIO_new(BIO_s_mem());
  EXPECT_EQ(write(out), 1);
  char* data = nullptr;
  const long n = BIO_get_mem_data(out, &data);
  Bytes bytes(data, data + n);
  BIO_free(out);
  return bytes;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Every key form a client certificate comes with reads as the same key, EC or not; what holds
// no key, or a key the password does not open, reads as none.
TEST(PemKey, ReadsEachFormAndTypeAndNothingElse) {
  EVP_PKEY* ec = EVP_EC_gen("P-256");
  EVP_PKEY* rsa = EVP_RSA_gen(1024);
  EVP_PKEY* ed = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
  ASSERT_TRUE(ec && rsa && ed);
  const Bytes ecPkcs8 =
      Pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, ec, nullptr, nullptr, 0, nullptr, nullptr); });
  const Bytes ecTraditional = Pem([&](BIO* b) {
    return PEM_write_bio_PrivateKey_traditional(b, ec, nullptr, nullptr, 0, nullptr, nullptr);
  });
  char pass[] = "tide";
  const Bytes ecEncrypted = Pem([&](BIO* b) {
    return PEM_write_bio_PKCS8PrivateKey(b, ec, EVP_aes_256_cbc(), nullptr, 0, nullptr, pass);
  });
  const Bytes rsaPkcs8 =
      Pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, rsa, nullptr, nullptr, 0, nullptr, nullptr); });
  const Bytes edPkcs8 =
      Pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, ed, nullptr, nullptr, 0, nullptr, nullptr); });
  const testpeers::TestPki& pki = testpeers::TestPki::Shared();
  const Bytes certOnly = Text(testenv::ReadFile(pki.clientCert));
  Bytes certThenRsa = certOnly;
  certThenRsa.insert(certThenRsa.end(), rsaPkcs8.begin(), rsaPkcs8.end());

  struct Case {
    const char* name;
    Bytes pem;
    std::string password;
    EVP_PKEY* expected;  // nullptr: none is read
  };
  const std::vector<Case> cases = {
      {"EC, PKCS#8", ecPkcs8, "", ec},
      {"EC, its own form", ecTraditional, "", ec},
      {"EC, encrypted", ecEncrypted, "tide", ec},
      {"EC, encrypted, wrong password", ecEncrypted, "reef", nullptr},
      {"EC, encrypted, no password", ecEncrypted, "", nullptr},
      {"RSA", rsaPkcs8, "", rsa},
      {"Ed25519", edPkcs8, "", ed},
      {"after a certificate", certThenRsa, "", rsa},
      {"a certificate only", certOnly, "", nullptr},
      {"armour without a body", Text("-----BEGIN PRIVATE KEY-----\n-----END PRIVATE KEY-----\n"), "",
       nullptr},
      {"not PEM", Text("not a key at all"), "", nullptr},
      {"nothing", Bytes{}, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EVP_PKEY* key = net::ReadPemPrivateKey(c.pem, c.password);
    if (c.expected == nullptr) {
      EXPECT_EQ(key, nullptr);
    } else {
      ASSERT_NE(key, nullptr);
      EXPECT_EQ(EVP_PKEY_eq(key, c.expected), 1);
    }
    EVP_PKEY_free(key);
  }
  // The bundle the local peers hand out, certificate first, reads as its certificate's key.
  EVP_PKEY* bundled = net::ReadPemPrivateKey(Text(testenv::ReadFile(pki.clientBundle)), "");
  EVP_PKEY* alone = net::ReadPemPrivateKey(Text(testenv::ReadFile(pki.clientKey)), "");
  ASSERT_TRUE(bundled && alone);
  EXPECT_EQ(EVP_PKEY_eq(bundled, alone), 1);
  for (EVP_PKEY* k : {bundled, alone, ec, rsa, ed}) EVP_PKEY_free(k);
}

}  // namespace
