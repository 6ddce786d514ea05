/*
 * Reads a bounded file into memory and wraps libzip so that zip files are unpacked from, and built
 * into, strings. ZipReader opens borrowed bytes once and then unpacks entries by name, charging
 * them to a budget the caller shares between reads. ZipWriter collects entries through Add and
 * compresses them when Finish closes the zip, after which the result is copied out of the memory
 * source. Both classes hold raw libzip handles, so the order in which handles are closed and freed
 * matters throughout.
 */
#include "platform/ArchiveZip.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>

#include "platform/Files.h"

namespace engine {
namespace {

// Copies the text, because libzip keeps the returned characters inside the error object and
// zip_error_fini frees them.
std::string ErrorText(zip_error_t* e) { return zip_error_strerror(e); }

// 1 January 2000, local time: a fixed stamp keeps packed bytes reproducible.
constexpr zip_uint16_t kDosDate = ((2000 - 1980) << 9) | (1 << 5) | 1;

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no such file";
    return std::nullopt;
  }
  // On failure file_size returns the largest possible value, so ec is tested first to report
  // "unreadable" rather than "too large".
  auto size = std::filesystem::file_size(path, ec);
  if (ec || size > maxBytes) {
    error = ec ? "unreadable" : "too large";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(size, '\0');
  // Asks for exactly the size measured above. A file that shrank in between, or that could not be
  // opened, fails here; an empty file succeeds with an empty string.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
    error = "read failed";
    return std::nullopt;
  }
  return bytes;
}

ZipReader::ZipReader(std::string_view bytes, std::string& error) {
  if (bytes.empty()) {
    error = "the file is empty";
    return;
  }
  zip_error_t e;
  zip_error_init(&e);
  // The 0 tells libzip not to take over the buffer; it reads straight from the caller's bytes,
  // which is why they must outlive the reader.
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &e);
  if (src) {
    zip_ = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &e);
    // A successful open takes over the source; after a failed one it still belongs to this code.
    if (!zip_) zip_source_free(src);
  }
  if (!zip_) {
    // libzip itself refuses a file whose directory names one entry twice.
    error = zip_error_code_zip(&e) == ZIP_ER_EXISTS ? "two entries have the same name"
                                                    : "not a zip file: " + ErrorText(&e);
  }
  zip_error_fini(&e);
}

ZipReader::~ZipReader() {
  if (zip_) zip_discard(zip_);
}

std::optional<std::string> ZipReader::Read(const std::string& path, std::size_t& budget, std::size_t maxEntry,
                                           std::string& error) {
  // Call this only when ok() holds. No case-folding flag is passed, so the name has to match
  // exactly.
  zip_int64_t index = zip_name_locate(zip_, path.c_str(), ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    error = "no entry \"" + BoundedForLog(path) + "\"";
    return std::nullopt;
  }
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  // For entries made on Unix the upper 16 bits hold the file mode. For example, attributes
  // 0xA1FF0000 give mode 0xA1FF, whose type bits 0xA000 mark a symbolic link.
  if (zip_file_get_external_attributes(zip_, static_cast<zip_uint64_t>(index), 0, &opsys, &attributes) == 0 &&
      opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK) {
    error = "\"" + BoundedForLog(path) + "\" is a link";
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
  if (!file) {
    error = "cannot open \"" + path + "\": " + zip_strerror(zip_);
    return std::nullopt;
  }
  // Read in chunks instead of trusting the size the directory claims.
  std::string out;
  std::array<char, 1 << 16> chunk;
  for (;;) {
    // A checksum mismatch also shows up as a negative count, once the end of the data is reached,
    // so the loop must run until it gets 0.
    zip_int64_t n = zip_fread(file, chunk.data(), chunk.size());
    if (n < 0) {
      error = "cannot read \"" + path + "\": " + zip_file_strerror(file);
      zip_fclose(file);
      return std::nullopt;
    }
    if (n == 0) break;
    if (out.size() + static_cast<std::size_t>(n) > maxEntry) {
      error = "\"" + BoundedForLog(path) + "\" unpacks to more than the entry size limit";
      zip_fclose(file);
      return std::nullopt;
    }
    // Testing before subtracting keeps the unsigned budget from wrapping round to a huge value.
    // What earlier chunks took stays spent even if the entry is refused later.
    if (static_cast<std::size_t>(n) > budget) {
      error = "\"" + path + "\" unpacks to more than the archive size limit";
      zip_fclose(file);
      return std::nullopt;
    }
    budget -= static_cast<std::size_t>(n);
    out.append(chunk.data(), static_cast<std::size_t>(n));
  }
  // zip_fclose returns an error code instead of storing it in the archive, so an error object is
  // built from the code to get its text.
  if (int rc = zip_fclose(file); rc != 0) {
    zip_error_t e;
    zip_error_init_with_code(&e, rc);
    error = "cannot read \"" + path + "\": " + ErrorText(&e);
    zip_error_fini(&e);
    return std::nullopt;
  }
  return out;
}

ZipWriter::ZipWriter() {
  zip_error_t e;
  zip_error_init(&e);
  source_ = zip_source_buffer_create(nullptr, 0, 0, &e);
  if (source_) {
    zip_source_keep(source_);  // the finished bytes are read back from it after closing
    zip_ = zip_open_from_source(source_, ZIP_TRUNCATE, &e);
    if (!zip_) zip_source_free(source_);  // drops the kept reference; the destructor drops the last
  }
  zip_error_fini(&e);
}

ZipWriter::~ZipWriter() {
  // After a successful Finish zip_ is null and just the kept source reference is left to drop.
  // Otherwise the unfinished zip is discarded without being written.
  if (zip_) zip_discard(zip_);
  if (source_) zip_source_free(source_);
}

bool ZipWriter::Add(const std::string& path, std::string_view bytes, std::string& error) {
  if (!zip_) {
    error = "the zip writer could not start";
    return false;
  }
  // libzip reads the bytes only when the file is closed, so it gets its own copy to free.
  void* copy = std::malloc(bytes.empty() ? 1 : bytes.size());
  if (!copy) {
    error = "out of memory";
    return false;
  }
  if (!bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
  zip_source_t* src = zip_source_buffer(zip_, copy, bytes.size(), 1);
  if (!src) {
    std::free(copy);
    error = zip_strerror(zip_);
    return false;
  }
  // Without the overwrite flag, a path that was already added makes this call fail.
  zip_int64_t index = zip_file_add(zip_, path.c_str(), src, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // A failed add leaves the source with this code; freeing it also frees the copied bytes it
    // owns.
    zip_source_free(src);
    error = "cannot add \"" + path + "\": " + zip_strerror(zip_);
    return false;
  }
  if (zip_file_set_dostime(zip_, static_cast<zip_uint64_t>(index), 0, kDosDate, 0) != 0) {
    error = zip_strerror(zip_);
    return false;
  }
  return true;
}

std::optional<std::string> ZipWriter::Finish(std::string& error) {
  if (!zip_) {
    error = "the zip writer could not start";
    return std::nullopt;
  }
  if (zip_close(zip_) != 0) {
    error = zip_strerror(zip_);
    return std::nullopt;
  }
  // A successful close has already freed the handle, so it is cleared to keep the destructor from
  // discarding it again. Later calls to Add or Finish then stop at their null check.
  zip_ = nullptr;
  std::string out;
  bool ok = zip_source_open(source_) == 0;
  if (ok) {
    // The length is found by seeking to the end and asking for the position; the second seek goes
    // back to the start for the read.
    ok = zip_source_seek(source_, 0, SEEK_END) == 0;
    zip_int64_t size = ok ? zip_source_tell(source_) : -1;
    ok = size >= 0 && zip_source_seek(source_, 0, SEEK_SET) == 0;
    if (ok) {
      out.resize(static_cast<std::size_t>(size));
      ok = zip_source_read(source_, out.data(), out.size()) == size;
    }
    zip_source_close(source_);
  }
  if (!ok) {
    error = "cannot read back the finished zip file";
    return std::nullopt;
  }
  return out;
}

}  // namespace engine
