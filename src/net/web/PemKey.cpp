#include "net/web/PemKey.h"

#include <openssl/bio.h>
#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <cstring>

namespace net {
namespace {

int PasswordCallback(char* buf, int size, int, void* user) {
  const auto* password = static_cast<const std::string*>(user);
  if (password->empty() || size <= 0) return 0;
  const int n = std::min(size, static_cast<int>(password->size()));
  std::memcpy(buf, password->data(), static_cast<std::size_t>(n));
  return n;
}

BIO* ReadOnly(std::span<const std::uint8_t> bytes) {
  return BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size()));
}

/// A decoder for one key type: setting it up costs a fraction of one that tries every type.
EVP_PKEY* ReadKeyOfType(std::span<const std::uint8_t> pem, const char* type, std::string* password) {
  EVP_PKEY* key = nullptr;
  OSSL_DECODER_CTX* decoder =
      OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", nullptr, type, EVP_PKEY_KEYPAIR, nullptr, nullptr);
  BIO* in = ReadOnly(pem);
  if (decoder != nullptr && in != nullptr) {
    OSSL_DECODER_CTX_set_pem_password_cb(decoder, PasswordCallback, password);
    // Each PEM block is tried in turn: certificates may come first.
    while (key == nullptr && BIO_eof(in) == 0) {
      const long before = BIO_tell(in);
      if (OSSL_DECODER_from_bio(decoder, in) == 1 && key != nullptr) break;
      if (BIO_tell(in) <= before) break;
    }
  }
  BIO_free(in);
  OSSL_DECODER_CTX_free(decoder);
  ERR_clear_error();
  return key;
}

}  // namespace

EVP_PKEY* ReadPemPrivateKey(std::span<const std::uint8_t> pem, const std::string& password) {
  auto* pass = const_cast<std::string*>(&password);
  // Client keys are most often EC; any other type is read the general way.
  if (EVP_PKEY* key = ReadKeyOfType(pem, "EC", pass)) return key;
  BIO* in = ReadOnly(pem);
  EVP_PKEY* key = in != nullptr ? PEM_read_bio_PrivateKey(in, nullptr, PasswordCallback, pass) : nullptr;
  BIO_free(in);
  if (key == nullptr) ERR_clear_error();
  return key;
}

}  // namespace net
