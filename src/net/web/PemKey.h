#pragma once
// A private key from PEM bytes (which may hold certificates before it), for the client
// certificate of the web downloads.
#include <openssl/types.h>

#include <cstdint>
#include <span>
#include <string>

namespace net {

/// The first private key in `pem`, decrypted with `password` when it is encrypted; null when
/// there is none or it cannot be read. The caller frees it (EVP_PKEY_free).
EVP_PKEY* ReadPemPrivateKey(std::span<const std::uint8_t> pem, const std::string& password);

}  // namespace net
