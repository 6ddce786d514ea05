#pragma once
// The bzip2 codec of the wire frame, and the byte-pattern search that finds its delimiter.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class cByteArrayRocks {
 public:
  /// Why a stream could not be decoded.
  enum class Fault { Truncated, Damaged, TooLarge };

  /// Raised by UnzipStringToBytes.
  class Error : public std::runtime_error {
   public:
    Error(Fault fault, const std::string& what) : std::runtime_error(what), fault_(fault) {}
    Fault fault() const { return fault_; }

   private:
    Fault fault_;
  };

  /// Returned by Locate when nothing is found.
  static const std::vector<int> Empty;

  /// The whole input as one complete bzip2 stream, block size 9.
  static std::vector<std::uint8_t> ZipStringToBytes(std::span<const std::uint8_t> byBuffer);
  /// The content of one complete bzip2 stream. Throws Error for a truncated or damaged stream,
  /// for bytes after its end, and for content longer than `maxOutput`.
  static std::vector<std::uint8_t> UnzipStringToBytes(
      std::span<const std::uint8_t> compbytes,
      std::size_t maxOutput = std::numeric_limits<std::size_t>::max() - 1);

  /// Every position where `candidate` starts in `self`, ascending, overlaps included.
  static std::vector<int> Locate(std::span<const std::uint8_t> self, std::span<const std::uint8_t> candidate);
  /// True when `array` holds all of `candidate` from `position` on (always for an empty candidate).
  static bool IsMatch(std::span<const std::uint8_t> array, int position,
                      std::span<const std::uint8_t> candidate);
  /// True when either is empty or `candidate` is longer than `array`.
  static bool IsEmptyLocate(std::span<const std::uint8_t> array, std::span<const std::uint8_t> candidate);
};
