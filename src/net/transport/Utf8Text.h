#pragma once
// Bytes from the network decoded as UTF-8 text.
#include <cstdint>
#include <span>
#include <string>

/// The bytes as UTF-8; each ill-formed sequence becomes U+FFFD (one per maximal invalid subpart).
std::string DecodeUtf8Lossy(std::span<const std::uint8_t> bytes);
