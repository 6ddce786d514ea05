#pragma once
// What the client asks of the device and its OS: identity, language, network, version,
// opening addresses and quitting. DesktopDevice answers for a Linux desktop; FakeDevice
// answers what a test sets.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SystemLanguage {
  Korean,
  English,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Other
};
enum class Reachability { NotReachable, ReachableViaLocalAreaNetwork, ReachableViaCarrierDataNetwork };
enum class RuntimePlatform {
  LinuxPlayer,
  WindowsPlayer,
  OSXPlayer,
  IPhonePlayer,
  Android,
  WSAPlayerX86,
  WSAPlayerX64,
  WSAPlayerARM,
};

/// The unique id a device reports when it cannot give one.
inline constexpr std::string_view kNoDeviceId = "n/a";

/// The language of a locale name such as "ko_KR.UTF-8", "zh_TW" or "C".
SystemLanguage LanguageOfLocale(std::string_view locale);
/// True only for http://, https:// and mailto: addresses (any case) free of control characters.
bool IsOpenableUrl(std::string_view url);

class IDevice {
 public:
  virtual ~IDevice() = default;

  /// A stable id of this installation, or kNoDeviceId.
  virtual std::string UniqueId() = 0;
  virtual std::string Model() = 0;
  virtual std::string OperatingSystem() = 0;
  /// The hardware address of each network interface (loopback left out).
  virtual std::vector<std::vector<std::uint8_t>> HardwareAddresses() = 0;
  virtual SystemLanguage Language() = 0;
  virtual Reachability NetworkReachability() = 0;
  virtual std::string AppVersion() = 0;
  virtual RuntimePlatform Platform() = 0;

  /// Hands an http, https or mailto address to the system; anything else is refused and
  /// logged. Returns whether it was handed on.
  bool OpenUrl(std::string_view url);
  /// Asks the application to end; the frame loop stops when it sees QuitRequested().
  void Quit();
  bool QuitRequested() const { return quit_; }

 protected:
  /// Opens an address that passed the scheme check.
  virtual bool Launch(const std::string& url) = 0;

 private:
  std::atomic<bool> quit_{false};
};

class DesktopDevice : public IDevice {
 public:
  /// The id file is kept in `dataFolder` (default: the persistent-data folder).
  explicit DesktopDevice(std::filesystem::path dataFolder = {});

  /// A random id made on first use and kept in the data folder, never a hardware address.
  std::string UniqueId() override;
  std::string Model() override;  ///< The DMI product name, else "PC".
  std::string OperatingSystem() override;
  std::vector<std::vector<std::uint8_t>> HardwareAddresses() override;
  /// From LC_ALL, LC_MESSAGES or LANG, the first that is set.
  SystemLanguage Language() override;
  /// Setting "device.reachability": "none", "lan", "mobile", or "auto" (default: LAN while
  /// any network interface other than loopback is up).
  Reachability NetworkReachability() override;
  std::string AppVersion() override;  ///< Setting "app.version", default "1.0.1.8".
  RuntimePlatform Platform() override { return RuntimePlatform::LinuxPlayer; }

 protected:
  /// Runs the program of setting "device.url_opener" (default "xdg-open") with the address
  /// as its one argument, without a shell, and does not wait for it.
  bool Launch(const std::string& url) override;

 private:
  std::filesystem::path folder_;
  std::optional<std::string> id_;
};

/// Answers what the test sets in its public fields and records the addresses opened.
class FakeDevice : public IDevice {
 public:
  std::string uniqueId = "fake-device-id";
  std::string model = "FakePhone";
  std::string operatingSystem = "FakeOS 1.0";
  std::vector<std::vector<std::uint8_t>> hardwareAddresses;
  SystemLanguage language = SystemLanguage::English;
  Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
  std::string appVersion = "1.0.1.8";
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  bool launchSucceeds = true;
  std::vector<std::string> openedUrls;  ///< Addresses that passed the check, in order.

  std::string UniqueId() override { return uniqueId; }
  std::string Model() override { return model; }
  std::string OperatingSystem() override { return operatingSystem; }
  std::vector<std::vector<std::uint8_t>> HardwareAddresses() override { return hardwareAddresses; }
  SystemLanguage Language() override { return language; }
  Reachability NetworkReachability() override { return reachability; }
  std::string AppVersion() override { return appVersion; }
  RuntimePlatform Platform() override { return platform; }

 protected:
  bool Launch(const std::string& url) override {
    openedUrls.push_back(url);
    return launchSucceeds;
  }
};

/// The expansion-file service: where extra data files of a split build live.
class IExpansionFiles {
 public:
  virtual ~IExpansionFiles() = default;
  /// The folder of the expansion files, or "" when there is none.
  virtual std::string ExpansionFolder() = 0;
  /// The main expansion file in `folder`, or "" when there is none.
  virtual std::string MainExpansionFile(const std::string& folder) = 0;
};

/// Fixed answers; the desktop takes them from settings "expansion.folder" and
/// "expansion.main_file" (default: none).
class FixedExpansionFiles : public IExpansionFiles {
 public:
  FixedExpansionFiles(std::string folder, std::string mainFile)
      : folder_(std::move(folder)), mainFile_(std::move(mainFile)) {}
  static FixedExpansionFiles FromSettings();
  std::string ExpansionFolder() override { return folder_; }
  std::string MainExpansionFile(const std::string&) override { return mainFile_; }

 private:
  std::string folder_;
  std::string mainFile_;
};

}  // namespace engine
