/*
 * Escapes outside text for log lines, works out the data folders from settings and environment,
 * and reads and writes whole files. Both writers share one path: WriteTemporary makes the parent
 * folder and flushes a temporary file beside the target, then WriteAtomic renames it over the
 * target or CreateAtomic links it to a name still free, and SyncFolder flushes the folder entry.
 * The three readers share ReadOpened and differ in what they accept and how they report failure.
 * InFolder turns an outside name into a path only after IsPlainFileName accepts it.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/Log.h"
#include "platform/Settings.h"

namespace engine {

namespace {

bool IsControl(unsigned char u) { return u < 0x20 || u == 0x7f; }

// A newline (0x0a) becomes the four characters \x0a: the high half 0 and the low half 10 each pick
// one hex digit. Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
void AppendPrintable(std::string& out, unsigned char u) {
  if (IsControl(u)) {
    const char* hex = "0123456789abcdef";
    out += "\\x";
    out += hex[u >> 4];
    out += hex[u & 15];
  } else {
    out += static_cast<char>(u);
  }
}

}  // namespace

std::string PrintableForLog(std::string_view text) {
  std::string out;
  for (char c : text) AppendPrintable(out, static_cast<unsigned char>(c));
  return out;
}

std::string PrintablePrefixForLog(std::string_view text, std::size_t max, std::size_t* used) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    // One unit: a byte below 0x80, or a lead byte with the continuation bytes after it.
    std::size_t end = at + 1;
    if (static_cast<unsigned char>(text[at]) >= 0x80)
      while (end < text.size() && end - at < 4 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    // A control byte takes four bytes once escaped, other units keep their length. With "ab", a
    // newline and max 5, the newline would need 2 + 4 = 6, so the result is "ab" and `used` is 2.
    const std::size_t shown = end - at == 1 && IsControl(static_cast<unsigned char>(text[at])) ? 4 : end - at;
    if (out.size() + shown > max) break;
    for (std::size_t i = at; i < end; ++i) AppendPrintable(out, static_cast<unsigned char>(text[i]));
    at = end;
  }
  if (used) *used = at;
  return out;
}

std::string BoundedForLog(std::string_view text, std::size_t max) {
  std::size_t used = 0;
  std::string out = PrintablePrefixForLog(text, max, &used);
  // The note comes on top of `max` and gives the raw size: 1000 letters with max 300 give 300
  // letters and "... (1000 bytes)".
  if (used < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int err) { return std::strerror(err); }

// write() may take only part of the bytes, so the loop drops what was taken and goes on. On false,
// errno still holds the cause for the caller to log.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself durable, not only the file's bytes.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the file already has its final name by now, so a folder that cannot be opened
  // does not turn the write into a failure.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes `bytes` to a fresh temporary file beside `path`, flushed to disk.
// Returns its path, or nothing (logged) on failure.
std::optional<fs::path> WriteTemporary(const fs::path& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  fs::path folder = path.parent_path();
  if (!folder.empty() && !Files::CreateFolder(folder)) return std::nullopt;
  fs::path temp = path;
  // Process id and counter keep writers of the same target apart, across processes and threads:
  // "a.json" may become "a.json.tmp.4321.0". Staying in the target's folder matters, as rename()
  // and link() cannot cross file systems.
  temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
  // What the client writes (preferences, ids, downloads) is its user's alone.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("cannot create " + temp.string() + ": " + ErrnoText(errno));
    return std::nullopt;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved at once, because close() and the logging below may overwrite errno. A close() error
  // counts only when the write went well, so the first failure is the one reported.
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    Log::Error("cannot write " + temp.string() + ": " + ErrnoText(err));
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return temp;
}

}  // namespace

fs::path Files::UserDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty or relative value is passed over as if unset.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share";
  Log::Warning("neither XDG_DATA_HOME nor HOME is set; keeping data in the current folder");
  return ".";
}

std::string Files::AppFolderName() { return Settings::GetString("app.folder_name", "tidewake"); }

fs::path Files::PersistentDataPath() {
  if (auto v = Settings::Find("paths.persistent_data"); v && !v->empty()) return *v;
  return UserDataHome() / AppFolderName();
}

fs::path Files::ApplicationDataPath() {
  // An empty setting counts as unset. The default builds on PersistentDataPath(), so setting only
  // "paths.persistent_data" to "/data/x" moves this folder to "/data/x/app".
  if (auto v = Settings::Find("paths.application_data"); v && !v->empty()) return *v;
  return PersistentDataPath() / "app";
}

bool Files::CreateFolder(const fs::path& folder) {
  std::error_code ec;
  // Each missing folder is made for its user only; folders that exist are left as they are.
  fs::path made;
  // Grows the path part by part: "a/b/c" is tried as "a", "a/b", then "a/b/c". An empty `folder`
  // skips the loop and fails the check after it.
  for (const fs::path& part : folder) {
    made /= part;
    std::error_code probe;
    if (made.empty() || fs::is_directory(made, probe)) continue;
    // EEXIST is let through because another process may make the folder between the probe and
    // mkdir(). If a plain file holds the name, a later step or the final check fails.
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      ec = std::error_code(errno, std::generic_category());
      break;
    }
  }
  if (ec || !fs::is_directory(folder, ec)) {
    Log::Error("cannot create folder " + folder.string() + (ec ? ": " + ec.message() : ""));
    return false;
  }
  return true;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes) {
  auto temp = WriteTemporary(path, bytes);
  if (!temp) return false;
  // rename() swaps the target in one step, so a reader sees either the old file or the new one.
  if (::rename(temp->c_str(), path.c_str()) != 0) {
    Log::Error("cannot replace " + path.string() + ": " + ErrnoText(errno));
    ::unlink(temp->c_str());
    return false;
  }
  // A bare file name has an empty parent path; its folder is the current one.
  SyncFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
  return true;
}

bool Files::CreateAtomic(const fs::path& path, std::string_view bytes) {
  auto temp = WriteTemporary(path, bytes);
  if (!temp) return false;
  // link() fails when the target exists, where rename() would replace it.
  bool ok = ::link(temp->c_str(), path.c_str()) == 0;
  // Kept before unlink() can change it. Once linked, the file has two names, so removing the
  // temporary one leaves the target whole.
  int err = errno;
  ::unlink(temp->c_str());
  if (!ok) {
    // An existing target is an expected answer here, so it returns false without a log line.
    if (err != EEXIST) Log::Error("cannot create " + path.string() + ": " + ErrnoText(err));
    return false;
  }
  SyncFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
  return true;
}

bool Files::Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

namespace {

// `readFailed` tells a read that stopped on an error from one that reached the end.
std::optional<std::string> ReadOpened(const fs::path& path, bool regularOnly, bool& readFailed) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // Asked of the open descriptor, not the path, so the check and the read concern the same file
  // even if the path is replaced meanwhile.
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (regularOnly && !regular) {
    ::close(fd);
    return std::nullopt;
  }
  // One read into room of the file's size; a file that grows meanwhile is read on to its end.
  std::string bytes(regular ? static_cast<std::size_t>(st.st_size) + 1 : 4096, '\0');
  std::size_t used = 0;
  for (;;) {
    // Never read into zero bytes of room: that returns 0 and would pass for the end of the file.
    // The spare byte lets a 100-byte file meet its end in a 101-byte buffer without growing it.
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      readFailed = n < 0;
      break;
    }
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(used);
  return bytes;
}

}  // namespace

std::optional<std::string> Files::ReadBytes(const fs::path& path) {
  bool readFailed = false;
  return ReadOpened(path, false, readFailed);
}

std::optional<std::string> Files::ReadRegularFile(const fs::path& path) {
  bool readFailed = false;
  return ReadOpened(path, true, readFailed);
}

std::optional<std::string> Files::Read(const fs::path& path) {
  bool readFailed = false;
  std::optional<std::string> bytes = ReadOpened(path, false, readFailed);
  // Unlike ReadBytes, a partly read file is dropped, so a caller never takes a fragment for the
  // whole.
  if (!bytes || readFailed) {
    Log::Error("cannot read " + path.string());
    return std::nullopt;
  }
  return bytes;
}

bool Files::IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  for (char c : name) {
    // Where char is signed, UTF-8 bytes are negative and would pass for control characters; the
    // unsigned copy keeps such names allowed.
    auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

std::optional<fs::path> Files::InFolder(const fs::path& folder, std::string_view name,
                                        std::string_view what) {
  if (!IsPlainFileName(name)) {
    Log::Warning("refused " + std::string(what) + " name \"" + BoundedForLog(name) +
                 "\": not a plain file name");
    return std::nullopt;
  }
  // The name holds no slash, so it cannot be an absolute path, which would replace `folder` in
  // this join. Whether the file exists is not checked.
  return folder / fs::path(std::string(name));
}

}  // namespace engine
