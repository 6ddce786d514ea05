/*
 * Downloads one address into memory, one step for each MoveNext call, and offers the result as
 * bytes, text or an archive. Begin checks the address and starts an HttpGet inside a Transfer,
 * WaitHeaders judges the status and the size, Read moves the arrived body over a buffer at a time,
 * and End frees the Transfer and publishes the body only after a whole read. The network work is
 * done on HttpGet's worker, but its handlers run inside Perform on the caller's thread, so
 * Transfer's fields need no lock. The client certificate has to be set before the first step,
 * because Begin copies it into the request.
 */
#include "net/web/WebNet.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

#include "net/transport/Utf8Text.h"
#include "net/web/HttpGet.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/NetText.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"

using engine::Log;
using Clock = std::chrono::steady_clock;

namespace {

void LogStep(std::string_view what) {
  Log::Debug("<color='cyan'>WebNet : " + std::string(what) + "</color>");
}

// What a silent server's transfer ends with.
constexpr const char* kTimedOut = "Timeout was reached";

// No body is held in memory past this, whatever a request or a setting asks.
constexpr std::int64_t kMaxContentBytes = 256 * 1024 * 1024;

// Zero and negative settings count as unset, so a cap cannot be switched off by writing 0.
std::int64_t SettingBytes(std::string_view key, std::int64_t fallback) {
  long long v = engine::Settings::GetInt(key, fallback);
  return v > 0 ? v : fallback;
}

// An empty file still gives true; callers that need content check `out` themselves.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

struct StatusRow {
  long code;
  const char* name;
};
constexpr StatusRow kStatusNames[] = {
    {100, "Continue"},
    {101, "SwitchingProtocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "NonAuthoritativeInformation"},
    {204, "NoContent"},
    {205, "ResetContent"},
    {206, "PartialContent"},
    {300, "MultipleChoices"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {305, "UseProxy"},
    {306, "Unused"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {406, "NotAcceptable"},
    {407, "ProxyAuthenticationRequired"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "LengthRequired"},
    {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"},
    {414, "RequestUriTooLong"},
    {415, "UnsupportedMediaType"},
    {416, "RequestedRangeNotSatisfiable"},
    {417, "ExpectationFailed"},
    {421, "MisdirectedRequest"},
    {426, "UpgradeRequired"},
    {428, "PreconditionRequired"},
    {429, "TooManyRequests"},
    {431, "RequestHeaderFieldsTooLarge"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
    {505, "HttpVersionNotSupported"},
};

}  // namespace

namespace {
// Counts live Transfer objects, not busy workers: a cancelled worker may still be winding down
// after its Transfer is gone.
int transfersInFlight = 0;
}  // namespace

// One running download and what has arrived of it. The count is kept by constructor and
// destructor, so every way of dropping the Transfer lowers it; copying is deleted to keep the two
// paired.
struct WebNet::Transfer {
  Transfer() { ++transfersInFlight; }
  ~Transfer() { --transfersInFlight; }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  std::unique_ptr<net::HttpGet> get;

  bool headersDone = false;
  long status = 0;
  std::int64_t requestCap = 0;        // the request's own cap, 0 for the type's
  std::int64_t limit = 0;             // bytes the body may hold
  std::int64_t announced = -1;        // Content-Length, -1 when none was sent
  bool refusedAtHeaders = false;      // announced more than the cap: nothing of the body is read
  std::vector<std::uint8_t> pending;  // arrived, not yet read by a step
  // Index of the first unread byte in `pending`. Read advances it instead of erasing from the
  // front, and sets it back to 0 once everything is taken.
  std::size_t pendingRead = 0;
  std::int64_t arrived = 0;
  bool overflow = false;
  Clock::time_point lastActivity = Clock::now();

  bool done() const { return get->done(); }
  bool failed() const { return !get->ok(); }

  // False refuses the body: it ends the transfer before any of it is read.
  bool OnHead(long answerStatus, std::int64_t length, const std::string& type) {
    status = answerStatus;
    // Set even when the body is about to be refused, so that WaitHeaders goes on to the refusal's
    // own message rather than HttpGet's general one.
    headersDone = true;
    lastActivity = Clock::now();
    // The match ignores case and looks anywhere in the type: "Text/HTML; charset=utf-8" gets the
    // text cap, "application/json" the file cap.
    const bool isText = engine::AsciiLower(type).find("text") != std::string::npos;
    std::int64_t cap = requestCap > 0 ? requestCap
                       : isText       ? SettingBytes("web.max_text_bytes", PUBLIC_MAX_TEXT_LENGTH)
                                      : SettingBytes("web.max_file_bytes", PUBLIC_MAX_FILE_LENGTH);
    // The overall cap binds the request's own cap too: with no setting, a request for 300 MiB
    // comes down to 256 MiB.
    cap = std::min(cap, SettingBytes("web.max_content_bytes", kMaxContentBytes));
    announced = length;
    // With a cap of 1000, an announced 400 gives a limit of 400 and an unannounced length gives
    // 1000. An announced 5000 is refused on status 200, with a message naming 5000 and 1000. Other
    // statuses are not refused here, since WaitHeaders ends them by their status name.
    limit = length >= 0 ? std::min<std::int64_t>(length, cap) : cap;
    refusedAtHeaders = status == 200 && length > cap;
    if (refusedAtHeaders) limit = cap;
    return !refusedAtHeaders;
  }

  bool OnBody(const std::uint8_t* data, std::size_t len) {
    // A piece that would cross the limit is dropped whole: with 90 bytes arrived and a limit of
    // 100, a piece of 20 is not cut to 10 but ends the transfer.
    if (arrived + static_cast<std::int64_t>(len) > limit) {
      overflow = true;
      return false;  // ends the transfer
    }
    pending.insert(pending.end(), data, data + len);
    arrived += static_cast<std::int64_t>(len);
    lastActivity = Clock::now();
    return true;
  }

  void Perform() { get->Perform(); }

  // The refusals made here come first, because after them HttpGet only reports that its receiver
  // ended the transfer.
  std::string FailureText() const {
    if (refusedAtHeaders)
      return "the content length " + std::to_string(announced) + " is over " + std::to_string(limit);
    if (overflow) return "the body is longer than " + std::to_string(limit) + " bytes";
    return get->error();
  }

  // Measured from the last head or piece, not from the start: with a timeout of 10000 ms, a long
  // download goes on as long as something arrives every 9 seconds.
  bool TimedOut() const { return Clock::now() - lastActivity > std::chrono::milliseconds(WebNet::timeout); }
};

// Empty bytes leave the certificate set earlier in place. The PEM marker is searched for anywhere,
// since text may stand before the first block; bytes without it are taken as PKCS#12.
void WebNet::SetCert(std::vector<std::uint8_t> pCertBytes, std::vector<std::uint8_t> keyBytes) {
  if (pCertBytes.empty()) return;
  static constexpr std::string_view kArmour = "-----BEGIN";
  const bool pem =
      std::search(pCertBytes.begin(), pCertBytes.end(), kArmour.begin(), kArmour.end()) != pCertBytes.end();
  cert = ClientCert{std::move(pCertBytes), std::move(keyBytes), pem ? "PEM" : "P12",
                    engine::Settings::GetString("web.client_key_password", "")};
}

bool WebNet::LoadCertFromSettings() {
  const std::string certPath = engine::Settings::GetString("web.client_cert", "");
  if (certPath.empty()) {
    Log::Debug("WebNet: no client certificate is set (web.client_cert)");
    return false;
  }
  std::vector<std::uint8_t> certBytes, keyBytes;
  if (!ReadFileBytes(certPath, certBytes) || certBytes.empty()) {
    Log::Error("WebNet: client certificate cannot be read: " + certPath);
    return false;
  }
  const std::string keyPath = engine::Settings::GetString("web.client_key", "");
  // The key file is optional, as the key may be inside the certificate's bytes. One that is named
  // but unreadable or empty fails the load before SetCert, so the earlier certificate stays.
  if (!keyPath.empty() && (!ReadFileBytes(keyPath, keyBytes) || keyBytes.empty())) {
    Log::Error("WebNet: client key cannot be read: " + keyPath);
    return false;
  }
  SetCert(std::move(certBytes), std::move(keyBytes));
  return true;
}

// A code outside the table comes back as its digits, so 418 gives "418".
std::string WebNet::StatusName(long code) {
  for (const auto& row : kStatusNames) {
    if (row.code == code) return row.name;
  }
  return std::to_string(code);
}

// With `pMaxBytes` at 0 or below, the cap follows from the answer's content type.
WebNet::WebNet(std::string pURL, std::int64_t pMaxBytes) : url(std::move(pURL)), maxBytes(pMaxBytes) {}

WebNet::WebNet(std::string pURL, callbackFunction pCallback, std::int64_t pMaxBytes)
    : WebNet(std::move(pURL), pMaxBytes) {
  callback_ = std::move(pCallback);
}

WebNet::~WebNet() = default;

int WebNet::TransfersInFlight() { return transfersInFlight; }

bool WebNet::MoveNext() {
  // The end is reported to the callback once; later calls return false without calling it again.
  if (phase_ == Phase::Done && reportedEnd_) return false;
  const bool more = Step();
  if (!more) isDone = true;
  if (callback_) {
    if (more) {
      callback_(isDone, recivedBytes, recivedTotalBytes, contentByteLength, bytes, error);
    } else {
      callback_(true, recivedBytes, recivedTotalBytes, contentByteLength, bytes, error);
    }
  }
  if (!more) reportedEnd_ = true;
  return more;
}

bool WebNet::Step() {
  switch (phase_) {
    case Phase::Start:
      return Begin();
    case Phase::WaitHeaders:
      return WaitHeaders();
    case Phase::Failed:
      return End(false);
    case Phase::Reading:
      return Read();
    case Phase::Done:
      return false;
  }
  return false;
}

// A refusal here goes straight to Done and returns false, so the first MoveNext is also the last.
// Schemes other than http and https pass these checks and are refused by HttpGet::ParseUrl.
bool WebNet::Begin() {
  const std::string lower = engine::AsciiLower(url);
  if (lower.find("file:") != std::string::npos) {
    error = "Not support file";
    phase_ = Phase::Done;
    return false;
  }
  // Status and content addresses are fetched over TLS only, unless a setting allows plain http.
  const bool allowHttp = engine::Settings::GetBool("web.allow_http", false);
  if (lower.rfind("http://", 0) == 0) {
    if (!allowHttp) {
      error = "plain http is not allowed: " + engine::BoundedForLog(url);
      engine::Log::Error("WebNet refused " + engine::BoundedForLog(url) +
                         ": only https addresses are fetched");
      phase_ = Phase::Done;
      return false;
    }
    static std::once_flag warned;
    std::call_once(warned, [] {
      engine::Log::Warning("web.allow_http is set: addresses over plain http are fetched without encryption");
    });
  }
  LogStep("Download request");
  t_ = std::make_unique<Transfer>();
  t_->requestCap = maxBytes;
  net::HttpGet::Options r;
  r.url = url;
  r.allowHttp = allowHttp;
  r.timeoutMs = timeout;
  // Neither served from nor stored in any cache on the way.
  r.headers = {"Cache-Control: no-cache, no-store", "Pragma: no-cache"};
  r.caFile = engine::Settings::GetString("web.ca_file", "");
  if (lower.find("https:") != std::string::npos) {
    LogStep("Cert request");
    if (cert) r.cert = net::HttpGet::ClientCert{cert->cert, cert->key, cert->type == "P12", cert->password};
  }
  LogStep("Verify request");
  // The handlers keep a plain pointer: the Transfer stays at its heap address and owns the HttpGet
  // that holds them, so they cannot be called after it is gone.
  Transfer* t = t_.get();
  t_->get = std::make_unique<net::HttpGet>(
      std::move(r),
      [t](long status, std::int64_t length, const std::string& type) {
        return t->OnHead(status, length, type);
      },
      [t](const std::uint8_t* data, std::size_t n) { return t->OnBody(data, n); });
  // Restarted here so that the time spent loading the certificate and setting up TLS does not
  // count as the server's silence.
  t_->lastActivity = Clock::now();
  phase_ = Phase::WaitHeaders;
  // Run in the same step, so an address HttpGet refused in its constructor sets `error` at once.
  return WaitHeaders();
}

// Failures found here set `error` but still return true; the Failed phase ends the run on the next
// step. Only an answer refused for its size ends at once.
bool WebNet::WaitHeaders() {
  t_->Perform();
  if (!t_->headersDone) {
    if (t_->done()) {
      error = t_->FailureText();
    } else if (t_->TimedOut()) {
      error = kTimedOut;
    } else {
      return true;  // still waiting for the answer
    }
    LogStep("Check result : " + error);
    phase_ = Phase::Failed;
    return true;
  }
  LogStep("Check result : " + error);
  LogStep("Donwloading...");
  // Only 200 is accepted. HttpGet does not follow redirects, so a 302 ends with the error "Found".
  if (t_->status != 200) {
    error = StatusName(t_->status);
    phase_ = Phase::Failed;
    return true;
  }
  // The announced length when there is one, otherwise the cap, so it is an upper bound rather than
  // a size in that case.
  contentByteLength = t_->limit;
  if (t_->refusedAtHeaders) {
    error = t_->FailureText();
    engine::Log::Warning("WebNet refused " + engine::BoundedForLog(url) + ": " + error);
    return End(false);
  }
  body_.clear();
  // The reservation is held to 16 buffers, so a large announced length costs no memory before its
  // bytes arrive.
  body_.reserve(
      static_cast<std::size_t>(std::min<std::int64_t>(contentByteLength, PUBLIC_BUFFER_LENGTH * 16)));
  recivedBytes = 0;
  recivedTotalBytes = 0;
  phase_ = Phase::Reading;
  return true;
}

// Takes at most one buffer a step. With two and a half buffers pending and nothing more to come,
// three steps return data and a fourth, with `recivedBytes` at 0, finds the end.
bool WebNet::Read() {
  t_->Perform();
  if (t_->overflow) {
    error = t_->FailureText();
    return End(false);
  }
  const std::size_t available = t_->pending.size() - t_->pendingRead;
  const std::size_t n = std::min<std::size_t>(available, static_cast<std::size_t>(PUBLIC_BUFFER_LENGTH));
  body_.insert(body_.end(), t_->pending.begin() + static_cast<std::ptrdiff_t>(t_->pendingRead),
               t_->pending.begin() + static_cast<std::ptrdiff_t>(t_->pendingRead + n));
  t_->pendingRead += n;
  if (t_->pendingRead == t_->pending.size()) {
    t_->pending.clear();
    t_->pendingRead = 0;
  }
  recivedBytes = static_cast<std::int64_t>(n);
  recivedTotalBytes += recivedBytes;
  // The end, a failure and the time-out are looked at only once `pending` is used up, so bytes
  // that arrived before the transfer finished are not lost.
  if (n > 0) return true;
  if (!t_->done()) {
    if (!t_->TimedOut()) return true;
    error = kTimedOut;
    return End(false);
  }
  if (t_->failed()) {
    error = t_->FailureText();
    return End(false);
  }
  return End(true);
}

// Always returns false, so a step can return its result directly. FailureText has to be read
// before this call, because the Transfer it reads from is freed here.
bool WebNet::End(bool keepBody) {
  if (keepBody) bytes = std::move(body_);
  body_.clear();
  t_.reset();
  phase_ = Phase::Done;
  return false;
}

std::string WebNet::text() const { return bytes.empty() ? std::string() : DecodeUtf8Lossy(bytes); }

namespace {

std::shared_ptr<const engine::AssetArchive> OpenBody(std::string_view body, const std::string& url,
                                                     const engine::OptString& expectedHash) {
  // An empty body, as after a failed download, gives null without trying to open an archive.
  if (body.empty()) return nullptr;
  return engine::AssetArchive::OpenMemory(body, url, expectedHash);
}

}  // namespace

std::shared_ptr<const engine::AssetArchive> WebNet::assetbundle(const engine::OptString& expectedHash) const {
  return OpenBody(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), url,
                  expectedHash);
}

std::shared_ptr<ArchiveLoadRequest> WebNet::assetbundleCreateReq(
    const engine::OptString& expectedHash) const {
  // The request is shared between the caller, who polls it, and the job, which holds copies of all
  // it needs and so does not depend on this object living on.
  auto req = std::make_shared<ArchiveLoadRequest>();
  // The bytes are taken now, so releasing the download does not disturb the load.
  engine::Runtime::Get().AddFrameStartJob(
      [req, body = std::string(bytes.begin(), bytes.end()), label = url, expectedHash] {
        req->assetBundle = OpenBody(body, label, expectedHash);
        req->succeeded = req->assetBundle != nullptr;
        req->progress = 1;
        // Set last, after the archive, the verdict and the progress are in place.
        req->isDone = true;
      });
  return req;
}

// Clearing alone would keep the vectors' capacity, hence the shrinking. Dropping the Transfer
// cancels a running download without waiting for its worker.
void WebNet::Dispose() {
  bytes.clear();
  bytes.shrink_to_fit();
  body_.clear();
  body_.shrink_to_fit();
  t_.reset();
}
