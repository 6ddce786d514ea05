#pragma once
// Thin libzip wrappers for the asset archive reader and writer; zip files live in memory only.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct zip;
struct zip_source;

namespace engine {

/// The bytes of the regular file `path` when it holds at most `maxBytes`; otherwise nothing and `error`.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error);

/// A zip file read from bytes that the caller keeps alive while the reader lives.
class ZipReader {
 public:
  /// On failure ok() is false and `error` says why (an empty file, two entries of one name and
  /// bytes that are no zip file each say so).
  ZipReader(std::string_view bytes, std::string& error);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  bool ok() const { return zip_ != nullptr; }
  /// The unpacked bytes of entry `path` (exact, case-sensitive name), checked against its CRC.
  /// `budget` is what may still be unpacked in total; it shrinks by the entry's size, each time
  /// the entry is read. An entry longer than `maxEntry`, or stored as a link, is refused.
  std::optional<std::string> Read(const std::string& path, std::size_t& budget, std::size_t maxEntry,
                                  std::string& error);

 private:
  zip* zip_ = nullptr;
};

/// Builds a zip file in memory. Entries get a fixed time stamp so equal input gives equal bytes.
class ZipWriter {
 public:
  ZipWriter();
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  /// Adds an entry; the bytes are copied.
  bool Add(const std::string& path, std::string_view bytes, std::string& error);
  /// The finished zip file; the writer is done afterwards.
  std::optional<std::string> Finish(std::string& error);

 private:
  zip_source* source_ = nullptr;
  zip* zip_ = nullptr;
};

}  // namespace engine
