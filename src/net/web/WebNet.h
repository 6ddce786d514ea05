#pragma once
// Fetches one resource over HTTP or HTTPS into memory, a step per frame: the status check
// and the content downloads use it. Server certificates are checked against the system's CA
// store (or the file named by "web.ca_file"); a client certificate can be presented.
//
//   WebNet web(url);
//   while (web.MoveNext()) { /* next frame */ }
//   if (web.error.empty()) Use(web.bytes);
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AssetArchive.h"
#include "platform/OptString.h"
#include "platform/Routine.h"

/// A body being opened as an asset archive; done on the next frame at the earliest.
struct ArchiveLoadRequest : engine::AsyncOperation {
  std::shared_ptr<const engine::AssetArchive> assetBundle;  ///< null when it could not be opened
};

class WebNet {
 public:
  static constexpr std::int64_t PUBLIC_MAX_TEXT_LENGTH = 1048576;
  static constexpr std::int64_t PUBLIC_MAX_FILE_LENGTH = 15728640;
  static constexpr std::int64_t PUBLIC_BUFFER_LENGTH = 1048576;

  using callbackFunction = std::function<void(
      bool isComplete, std::int64_t pRecivedByte, std::int64_t pRecivedTotalByte, std::int64_t pContentLength,
      const std::vector<std::uint8_t>& pDownloadedBytes, const std::string& pError)>;

  /// A client certificate: PEM (the key may sit in the same bytes) or PKCS#12 ("P12").
  struct ClientCert {
    std::vector<std::uint8_t> cert;
    std::vector<std::uint8_t> key;  ///< PEM key; empty when it is inside `cert`
    std::string type;               ///< "PEM" or "P12"
    std::string password;           ///< of the key or the PKCS#12 bundle, from a setting
  };

  /// Milliseconds allowed for the answer's headers, and for any silence while the body comes.
  static inline int timeout = 30000;
  /// Presented on every later HTTPS request once set.
  static inline std::optional<ClientCert> cert;

  /// Loads the bytes as the client certificate (with `keyBytes` as its key when given); empty
  /// bytes change nothing. PEM is recognised by its armour, anything else is read as PKCS#12.
  static void SetCert(std::vector<std::uint8_t> pCertBytes, std::vector<std::uint8_t> keyBytes = {});
  /// Leaves the certificate as it is.
  static void SetCert() {}
  /// Loads the files named by "web.client_cert" and "web.client_key" (password:
  /// "web.client_key_password"). Returns false, with a log line, when none is set or readable.
  static bool LoadCertFromSettings();
  /// The start time-out and no certificate (tests).
  static void ResetForTests() {
    timeout = 30000;
    cert.reset();
  }

  /// Transfers started and not yet ended or disposed, over every WebNet (main thread only).
  static int TransfersInFlight();

  /// .NET-style symbolic name of an HTTP status ("NotFound"), or its number when unknown.
  static std::string StatusName(long code);

  /// `pMaxBytes`: the most this request's body may hold; 0 leaves the cap to the body's type
  /// ("web.max_text_bytes" for text, "web.max_file_bytes" otherwise). Either way it is capped by
  /// "web.max_content_bytes". A body announced (Content-Length) as larger is refused at the
  /// headers; one that turns out larger is refused as soon as it passes the cap.
  explicit WebNet(std::string pURL, std::int64_t pMaxBytes = 0);
  /// The same, and each step reports to `pCallback`; the last report has isComplete true.
  WebNet(std::string pURL, callbackFunction pCallback, std::int64_t pMaxBytes = 0);
  ~WebNet();
  WebNet(const WebNet&) = delete;
  WebNet& operator=(const WebNet&) = delete;

  /// One step of the download; true while it still runs (the caller resumes it next frame).
  /// A step never blocks: it reads at most PUBLIC_BUFFER_LENGTH bytes of what has arrived.
  bool MoveNext();

  /// The body as UTF-8 text, "" when empty.
  std::string text() const;
  /// The body opened as an asset archive; null when the body is empty, cannot be opened, or
  /// (with `expectedHash`) does not have that content hash (logged).
  std::shared_ptr<const engine::AssetArchive> assetbundle(
      const engine::OptString& expectedHash = std::nullopt) const;
  /// The same as a load request a routine awaits (`co_await engine::WaitFor(req)`).
  std::shared_ptr<ArchiveLoadRequest> assetbundleCreateReq(
      const engine::OptString& expectedHash = std::nullopt) const;
  /// Releases the body and the transfer.
  void Dispose();

  std::string url;
  std::int64_t maxBytes = 0;           ///< this request's cap, 0 for the one of the body's type
  std::int64_t contentByteLength = 0;  ///< the server's content length, or the fallback cap
  std::int64_t recivedBytes = 0;       ///< bytes read by the latest step
  std::int64_t recivedTotalBytes = 0;
  std::string error;  ///< "" while there is no error
  bool isDone = false;
  std::vector<std::uint8_t> bytes;  ///< the body once complete

 private:
  struct Transfer;
  enum class Phase { Start, WaitHeaders, Failed, Reading, Done };

  bool Step();
  bool Begin();
  bool WaitHeaders();
  bool Read();
  bool End(bool keepBody);

  Phase phase_ = Phase::Start;
  callbackFunction callback_;
  bool reportedEnd_ = false;
  std::unique_ptr<Transfer> t_;
  std::vector<std::uint8_t> body_;
};
