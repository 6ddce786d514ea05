/*
 * Answers questions about a Linux desktop from environment variables, /sys, /etc/os-release, uname
 * and the settings. The installation id is made once, kept in a file and cached in the object; the
 * other answers are worked out afresh at each call. An address must pass the scheme check of the
 * base class in OpenUrl before the virtual Launch gets it, and Launch starts the opener through a
 * double fork. Where a source is missing, the answer is a fallback value or an empty list.
 */
#include "platform/Device.h"

#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Renaming this file would give existing installations a new id.
constexpr const char* kIdFile = "device_id";

std::string Lower(std::string_view s) {
  std::string r(s);
  // The lambda takes an unsigned char because tolower is undefined for negative values other than
  // EOF, which a plain char can hold for non-ASCII bytes.
  std::transform(r.begin(), r.end(), r.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return r;
}

// Only `text` is lowered, so `prefix` must already be in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

std::string Trim(std::string s) {
  const char* ws = " \t\r\n";
  auto b = s.find_first_not_of(ws);
  // Blank text has no first character to keep; returning here keeps npos out of the length sum
  // below. For " ab\n", b is 1 and the last kept index is 2, so the length is 2.
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// A small system file, or "" when it is missing; these are optional, so nothing is logged.
std::string ReadSystemFile(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  return Trim(line);
}

// Accepts exactly the form NewRandomId writes, 32 lower-case hex digits. If one of the two
// changes, the other must follow, or UniqueId would replace stored ids as damaged.
bool IsValidId(std::string_view id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string NewRandomId() {
  std::random_device device;
  std::string id;
  const char* hex = "0123456789abcdef";
  for (int i = 0; i < 4; ++i) {
    auto word = static_cast<std::uint32_t>(device());
    // Takes the highest four bits first and keeps leading zeros, so each word gives exactly 8
    // digits and four words give 32: 0x0a2b3c4d becomes "0a2b3c4d".
    for (int shift = 28; shift >= 0; shift -= 4) id += hex[(word >> shift) & 15];
  }
  return id;
}

std::string FindProgram(const std::string& name) {
  // A name with a slash is taken as a path and not looked up in PATH.
  if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : "";
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    auto colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
    // An empty PATH entry traditionally means the current directory; it is skipped here.
    if (dir.empty()) continue;
    std::string candidate = dir + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

std::vector<fs::path> NetworkInterfaces() {
  std::vector<fs::path> out;
  std::error_code ec;
  // With the error code, a missing directory gives an empty range instead of an exception.
  for (const auto& entry : fs::directory_iterator("/sys/class/net", ec)) {
    if (entry.path().filename() != "lo") out.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the order of HardwareAddresses steady between
  // calls.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// Cuts the encoding and modifier, then splits off the language. "zh_TW.UTF-8" becomes "zh_tw",
// with language "zh" and remainder "tw", so the answer is ChineseTraditional. "C" matches no
// language and gives Other.
SystemLanguage LanguageOfLocale(std::string_view locale) {
  std::string l = Lower(locale.substr(0, locale.find_first_of(".@")));
  std::replace(l.begin(), l.end(), '-', '_');
  std::string lang = l.substr(0, l.find('_'));
  if (lang == "ko") return SystemLanguage::Korean;
  if (lang == "en") return SystemLanguage::English;
  if (lang == "ja") return SystemLanguage::Japanese;
  if (lang != "zh") return SystemLanguage::Other;
  // The underscores at both ends let the searches match whole parts only. "zh-Hans-HK" gives
  // "_hans_hk_", which is Simplified because those tags are tried first. A bare "zh" gives "__",
  // matches nothing and ends as plain Chinese.
  std::string rest = "_" + (l.size() > 2 ? l.substr(3) : std::string()) + "_";
  for (const char* tag : {"_hans_", "_cn_", "_sg_"}) {
    if (rest.find(tag) != std::string::npos) return SystemLanguage::ChineseSimplified;
  }
  for (const char* tag : {"_hant_", "_tw_", "_hk_", "_mo_"}) {
    if (rest.find(tag) != std::string::npos) return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::Chinese;
}

bool IsOpenableUrl(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // Compared as unsigned, so UTF-8 bytes from 0x80 up are not mistaken for control
        // characters.
        return u < 0x20 || u == 0x7f;
      })) {
    return false;
  }
  for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

bool IDevice::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("refused to open \"" + PrintableForLog(url) +
                 "\": only http, https and mailto addresses are opened");
    return false;
  }
  return Launch(std::string(url));
}

// Only sets a flag; whoever runs the frame loop has to look at QuitRequested().
void IDevice::Quit() {
  Log::Debug("application quit requested");
  quit_ = true;
}

DesktopDevice::DesktopDevice(fs::path dataFolder) : folder_(std::move(dataFolder)) {}

// Tries the cached id, then the file, then a new random id. A new id is reported only once it has
// been stored, since one that could not be kept would differ at the next start.
std::string DesktopDevice::UniqueId() {
  if (id_) return *id_;
  fs::path folder = folder_.empty() ? Files::PersistentDataPath() : folder_;
  fs::path file = folder / kIdFile;
  if (Files::Exists(file)) {
    if (auto text = Files::Read(file)) {
      std::string stored = Trim(*text);
      if (IsValidId(stored)) return *(id_ = stored);
    }
    // Reached when the file exists but cannot be read or fails IsValidId; its content is then
    // replaced.
    Log::Warning("device id file " + file.string() + " is damaged; making a new id");
    std::string id = NewRandomId();
    if (Files::WriteAtomic(file, id)) return *(id_ = id);
  } else {
    std::string id = NewRandomId();
    if (Files::CreateAtomic(file, id)) return *(id_ = id);
    // Another process may have made it first.
    if (Files::Exists(file)) {
      if (auto text = Files::Read(file); text && IsValidId(Trim(*text))) return *(id_ = Trim(*text));
    }
  }
  Log::Error("device id cannot be kept in " + folder.string() + "; reporting " + std::string(kNoDeviceId));
  // The fallback is cached as well, so this object keeps reporting it and does not try the disk
  // again.
  return *(id_ = std::string(kNoDeviceId));
}

std::string DesktopDevice::Model() {
  std::string name = ReadSystemFile("/sys/devices/virtual/dmi/id/product_name");
  return name.empty() ? "PC" : name;
}

std::string DesktopDevice::OperatingSystem() {
  std::string text;
  struct utsname u {};
  if (::uname(&u) == 0) text = std::string(u.sysname) + " " + u.release + " " + u.machine;
  std::ifstream in("/etc/os-release");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    // 12 is the length of "PRETTY_NAME=". A value of "Some Linux" is added in brackets after the
    // uname text, or stands alone if uname failed.
    std::string name = line.substr(12);
    name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
    text += text.empty() ? name : " (" + name + ")";
  }
  return text.empty() ? "Linux" : text;
}

std::vector<std::vector<std::uint8_t>> DesktopDevice::HardwareAddresses() {
  std::vector<std::vector<std::uint8_t>> out;
  for (const auto& dev : NetworkInterfaces()) {
    std::string text = ReadSystemFile(dev / "address");
    std::vector<std::uint8_t> bytes;
    bool zero = true;
    // Each step covers two hex digits and a separator: "02:1a:ff" is read at 0, 3 and 6 and gives
    // 2, 26 and 255.
    for (std::size_t i = 0; i < text.size(); i += 3) {
      auto byte = static_cast<std::uint8_t>(std::strtoul(text.substr(i, 2).c_str(), nullptr, 16));
      zero = zero && byte == 0;
      bytes.push_back(byte);
    }
    // Interfaces with no address or an all-zero one are left out, so the result can be shorter
    // than the interface list.
    if (!bytes.empty() && !zero) out.push_back(std::move(bytes));
  }
  return out;
}

SystemLanguage DesktopDevice::Language() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, and the next one is tried.
    if (value && *value) return LanguageOfLocale(value);
  }
  return SystemLanguage::Other;
}

Reachability DesktopDevice::NetworkReachability() {
  std::string mode = Lower(Settings::GetString("device.reachability", "auto"));
  if (mode == "none") return Reachability::NotReachable;
  if (mode == "lan") return Reachability::ReachableViaLocalAreaNetwork;
  if (mode == "mobile") return Reachability::ReachableViaCarrierDataNetwork;
  // A wrong value is only logged; the code then goes on as for "auto".
  if (mode != "auto")
    Log::Warning("setting device.reachability \"" + mode + "\" is not none, lan, mobile or auto");
  std::error_code ec;
  // Without the kernel's interface list there is nothing to go by; do not block the game.
  if (!fs::is_directory("/sys/class/net", ec)) return Reachability::ReachableViaLocalAreaNetwork;
  for (const auto& dev : NetworkInterfaces()) {
    std::string state = ReadSystemFile(dev / "operstate");
    // "unknown" counts as up because some network drivers never report their state.
    if (state == "up" || state == "unknown") return Reachability::ReachableViaLocalAreaNetwork;
  }
  return Reachability::NotReachable;
}

std::string DesktopDevice::AppVersion() { return Settings::GetString("app.version", "1.0.1.8"); }

bool DesktopDevice::Launch(const std::string& url) {
  std::string opener = Settings::GetString("device.url_opener", "xdg-open");
  // Resolved before the fork because execv does not search PATH. The opener's short name still
  // goes in as argv[0].
  std::string program = FindProgram(opener);
  if (program.empty()) {
    Log::Error("cannot open an address: program \"" + opener + "\" not found");
    return false;
  }
  // Everything the child needs is built before fork: after it only exec-safe calls.
  std::vector<char*> argv{opener.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = ::fork();
  if (child < 0) {
    Log::Error(std::string("cannot open an address: fork failed: ") + std::strerror(errno));
    return false;
  }
  if (child == 0) {
    // The grandchild runs the opener; the child ends at once so nothing is left to reap.
    pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::close_range(3, ~0U, 0);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  // A signal can interrupt the wait, so it is repeated on EINTR. It is brief, since the child
  // exits right after its own fork.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The child's status tells only whether the second fork worked. What the opener itself does
  // later is not seen here, so true means handed on, not displayed.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Log::Error("cannot open an address: the opener could not be started");
    return false;
  }
  Log::Debug("opened an address with " + opener);
  return true;
}

FixedExpansionFiles FixedExpansionFiles::FromSettings() {
  return FixedExpansionFiles(Settings::GetString("expansion.folder", ""),
                             Settings::GetString("expansion.main_file", ""));
}

}  // namespace engine
