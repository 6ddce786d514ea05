/*
 * Builds a small certificate hierarchy in memory with OpenSSL and writes it out as PEM files.
 * Generate makes a self-signed CA, lets it sign three leaf certificates, each with its own new
 * P-256 key, and ends with a second self-signed CA that signs nothing but itself. Certificates are
 * all built by Issue, and the file paths come back in a TestPki. A failed check throws and leaves
 * the files written so far in place.
 */
#include "testpeers/TestPki.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace testpeers {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// Throws on failure; keys and certificates held by Key and Cert are then freed as the stack
// unwinds.
void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

Key NewKey() {
  Key k(EVP_EC_gen("P-256"));
  Check(k != nullptr, "key generation");
  return k;
}

// Some values are computed from the two certificates in the context: "hash" digests the public key
// of `cert`, and "keyid:always" copies the subject key identifier of `issuer`. So `cert` needs its
// key, and `issuer` its identifier, before this runs.
void AddExt(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(ext != nullptr, "extension");
  // The certificate takes its own copy, so `ext` is still ours to free; -1 appends it at the end.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

/// A certificate for `key`, signed by `issuerKey` (self-signed when `issuer` is null).
Cert Issue(const char* commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, long serial,
           const std::vector<std::pair<int, const char*>>& extensions) {
  Cert c(X509_new());
  Check(c != nullptr, "allocation");
  // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(c.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c.get()), serial);
  // Valid from one hour ago, which tolerates a slightly slow clock, until two days from now.
  X509_gmtime_adj(X509_getm_notBefore(c.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c.get()), 2 * 24 * 3600);
  X509_set_pubkey(c.get(), key);
  X509_NAME* name = X509_get_subject_name(c.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("tidewake tests"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                             -1, 0);
  // A self-signed certificate is its own signer, so its subject name must be complete before it is
  // copied as the issuer name.
  X509* signer = issuer != nullptr ? issuer : c.get();
  X509_set_issuer_name(c.get(), X509_get_subject_name(signer));
  for (const auto& [nid, value] : extensions) AddExt(c.get(), signer, nid, value);
  // Signing comes last because the signature covers every field set above. X509_sign returns the
  // signature's size, or 0 on failure.
  Check(X509_sign(c.get(), issuerKey, EVP_sha256()) > 0, "signing");
  return c;
}

template <typename WriteFn>
void WritePem(const std::string& path, WriteFn write) {
  BIO* bio = BIO_new_file(path.c_str(), "w");
  Check(bio != nullptr, "file");
  const bool ok = write(bio);
  // Closed before the check, so that a failed write does not leak the open file when Check throws.
  BIO_free(bio);
  Check(ok, "writing PEM");
}

void WriteCert(const std::string& path, X509* c) {
  WritePem(path, [&](BIO* b) { return PEM_write_bio_X509(b, c) == 1; });
}

void WriteKey(const std::string& path, EVP_PKEY* k) {
  WritePem(path, [&](BIO* b) {
    // With no cipher given, the key is written unencrypted and loads without a passphrase.
    return PEM_write_bio_PrivateKey(b, k, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  });
}

const std::vector<std::pair<int, const char*>> kCaExtensions = {
    {NID_basic_constraints, "critical,CA:TRUE"},
    {NID_key_usage, "critical,keyCertSign,cRLSign"},
    {NID_subject_key_identifier, "hash"},
};

std::vector<std::pair<int, const char*>> LeafExtensions(const char* usage, const char* altNames) {
  std::vector<std::pair<int, const char*>> e = {
      {NID_basic_constraints, "critical,CA:FALSE"},
      {NID_key_usage, "critical,digitalSignature,keyEncipherment"},
      {NID_ext_key_usage, usage},
      {NID_authority_key_identifier, "keyid:always"},
  };
  // A null `altNames` leaves the extension out, as for the client certificate, which names no
  // host.
  if (altNames != nullptr) e.emplace_back(NID_subject_alt_name, altNames);
  return e;
}

}  // namespace

TestPki TestPki::Generate(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  auto at = [&](const char* name) { return (dir / name).string(); };
  TestPki p;
  p.caCert = at("ca.pem");
  p.serverCert = at("server.pem");
  p.serverKey = at("server.key");
  p.clientCert = at("client.pem");
  p.clientKey = at("client.key");
  p.clientBundle = at("client-bundle.pem");
  p.wrongHostCert = at("wrong-host.pem");
  p.wrongHostKey = at("wrong-host.key");
  p.otherCaCert = at("other-ca.pem");

  // The CA key is never written out, so nothing more can be signed by this CA once Generate
  // returns.
  Key caKey = NewKey();
  Cert ca = Issue("tidewake test CA", caKey.get(), nullptr, caKey.get(), 1, kCaExtensions);
  WriteCert(p.caCert, ca.get());

  auto leaf = [&](const char* commonName, long serial, const char* usage, const char* altNames,
                  const std::string& certPath, const std::string& keyPath) {
    // The key is made first because Issue needs it; the certificate fills the empty second half
    // afterwards.
    std::pair<Key, Cert> made{NewKey(), nullptr};
    made.second =
        Issue(commonName, made.first.get(), ca.get(), caKey.get(), serial, LeafExtensions(usage, altNames));
    WriteCert(certPath, made.second.get());
    WriteKey(keyPath, made.first.get());
    return made;
  };
  leaf("localhost", 2, "serverAuth", "DNS:localhost,IP:127.0.0.1,IP:::1", p.serverCert, p.serverKey);
  auto client = leaf("tidewake test client", 3, "clientAuth", nullptr, p.clientCert, p.clientKey);
  // Both PEM blocks go through one open file, since a second WritePem on the same path would
  // overwrite the first.
  WritePem(p.clientBundle, [&](BIO* b) {
    return PEM_write_bio_X509(b, client.second.get()) == 1 &&
           PEM_write_bio_PrivateKey(b, client.first.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  });
  leaf("wrong.example", 4, "serverAuth", "DNS:wrong.example", p.wrongHostCert, p.wrongHostKey);

  Key otherKey = NewKey();
  Cert other = Issue("unrelated test CA", otherKey.get(), nullptr, otherKey.get(), 5, kCaExtensions);
  WriteCert(p.otherCaCert, other.get());
  return p;
}

const TestPki& TestPki::Shared() {
  struct Folder {
    std::filesystem::path path;
    Folder() {
      path = std::filesystem::temp_directory_path() / ("tw-pki-" + std::to_string(::getpid()));
      std::filesystem::create_directories(path);
    }
    ~Folder() {
      // The error code overload keeps a failed removal from throwing out of a destructor, which
      // would end the process.
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  // Must stay ahead of `pki`: Generate writes into this folder. If Generate throws, the folder
  // remains and the next call tries again.
  static const Folder folder;
  static const TestPki pki = Generate(folder.path);
  return pki;
}

}  // namespace testpeers
