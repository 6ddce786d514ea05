#include "net/web/WebNet.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

#include "net/transport/Utf8Text.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"

using engine::Log;
using Clock = std::chrono::steady_clock;

namespace {

void LogStep(std::string_view what) {
  Log::Debug("<color='cyan'>WebNet : " + std::string(what) + "</color>");
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// No body is held in memory past this, whatever a request or a setting asks.
constexpr std::int64_t kMaxContentBytes = 256 * 1024 * 1024;

std::int64_t SettingBytes(std::string_view key, std::int64_t fallback) {
  long long v = engine::Settings::GetInt(key, fallback);
  return v > 0 ? v : fallback;
}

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
int transfersInFlight = 0;
}  // namespace

struct WebNet::Transfer {
  Transfer() { ++transfersInFlight; }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errbuf[CURL_ERROR_SIZE] = {};

  bool headersDone = false;
  long status = 0;
  std::int64_t requestCap = 0;        // the request's own cap, 0 for the type's
  std::int64_t limit = 0;             // bytes the body may hold
  std::int64_t announced = -1;        // Content-Length, -1 when none was sent
  bool refusedAtHeaders = false;      // announced more than the cap: nothing of the body is read
  std::vector<std::uint8_t> pending;  // arrived, not yet read by a step
  std::size_t pendingRead = 0;
  std::int64_t arrived = 0;
  bool overflow = false;
  bool done = false;
  CURLcode result = CURLE_OK;
  Clock::time_point lastActivity = Clock::now();

  ~Transfer() {
    --transfersInFlight;
    if (easy != nullptr) {
      if (multi != nullptr) curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
    if (multi != nullptr) curl_multi_cleanup(multi);
    if (headers != nullptr) curl_slist_free_all(headers);
  }

  static std::size_t OnHeader(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t len = size * n;
    std::string_view line(data, len);
    if (line == "\r\n" || line == "\n") {
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->status);
      if (t->status >= 200) t->OnHeadersDone();
    }
    return t->refusedAtHeaders ? 0 : len;  // 0 ends the transfer before the body
  }

  void OnHeadersDone() {
    headersDone = true;
    lastActivity = Clock::now();
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    const char* type = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
    const bool isText = type != nullptr && Lower(type).find("text") != std::string::npos;
    std::int64_t cap = requestCap > 0 ? requestCap
                       : isText       ? SettingBytes("web.max_text_bytes", PUBLIC_MAX_TEXT_LENGTH)
                                      : SettingBytes("web.max_file_bytes", PUBLIC_MAX_FILE_LENGTH);
    cap = std::min(cap, SettingBytes("web.max_content_bytes", kMaxContentBytes));
    announced = length;
    limit = length >= 0 ? std::min<std::int64_t>(length, cap) : cap;
    refusedAtHeaders = status == 200 && length > cap;
    if (refusedAtHeaders) limit = cap;
  }

  static std::size_t OnBody(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t len = size * n;
    if (t->arrived + static_cast<std::int64_t>(len) > t->limit) {
      t->overflow = true;
      return 0;  // ends the transfer
    }
    t->pending.insert(t->pending.end(), data, data + len);
    t->arrived += static_cast<std::int64_t>(len);
    t->lastActivity = Clock::now();
    return len;
  }

  void Perform() {
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
      if (m->msg == CURLMSG_DONE) {
        done = true;
        result = m->data.result;
      }
    }
  }

  std::string FailureText() const {
    if (refusedAtHeaders)
      return "the content length " + std::to_string(announced) + " is over " + std::to_string(limit);
    if (overflow) return "the body is longer than " + std::to_string(limit) + " bytes";
    std::string s = curl_easy_strerror(result);
    if (errbuf[0] != '\0') s += std::string(": ") + errbuf;
    return s;
  }

  bool TimedOut() const { return Clock::now() - lastActivity > std::chrono::milliseconds(WebNet::timeout); }
};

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
  if (!keyPath.empty() && (!ReadFileBytes(keyPath, keyBytes) || keyBytes.empty())) {
    Log::Error("WebNet: client key cannot be read: " + keyPath);
    return false;
  }
  SetCert(std::move(certBytes), std::move(keyBytes));
  return true;
}

std::string WebNet::StatusName(long code) {
  for (const auto& row : kStatusNames) {
    if (row.code == code) return row.name;
  }
  return std::to_string(code);
}

WebNet::WebNet(std::string pURL, std::int64_t pMaxBytes) : url(std::move(pURL)), maxBytes(pMaxBytes) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

WebNet::WebNet(std::string pURL, callbackFunction pCallback, std::int64_t pMaxBytes)
    : WebNet(std::move(pURL), pMaxBytes) {
  callback_ = std::move(pCallback);
}

WebNet::~WebNet() = default;

int WebNet::TransfersInFlight() { return transfersInFlight; }

bool WebNet::MoveNext() {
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

bool WebNet::Begin() {
  const std::string lower = Lower(url);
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
  t_->multi = curl_multi_init();
  t_->easy = curl_easy_init();
  if (t_->multi == nullptr || t_->easy == nullptr) {
    error = "the HTTP client cannot start";
    return End(false);
  }
  CURL* e = t_->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, allowHttp ? "http,https" : "https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout));
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t_->errbuf);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t_.get());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t_.get());
  // Neither served from nor stored in any cache on the way.
  t_->headers = curl_slist_append(t_->headers, "Cache-Control: no-cache, no-store");
  t_->headers = curl_slist_append(t_->headers, "Pragma: no-cache");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t_->headers);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  const std::string caFile = engine::Settings::GetString("web.ca_file", "");
  if (!caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caFile.c_str());

  if (lower.find("https:") != std::string::npos) {
    LogStep("Cert request");
    if (cert) {
      curl_blob certBlob{cert->cert.data(), cert->cert.size(), CURL_BLOB_COPY};
      curl_easy_setopt(e, CURLOPT_SSLCERT_BLOB, &certBlob);
      curl_easy_setopt(e, CURLOPT_SSLCERTTYPE, cert->type.c_str());
      if (!cert->key.empty()) {
        curl_blob keyBlob{cert->key.data(), cert->key.size(), CURL_BLOB_COPY};
        curl_easy_setopt(e, CURLOPT_SSLKEY_BLOB, &keyBlob);
        curl_easy_setopt(e, CURLOPT_SSLKEYTYPE, "PEM");
      }
      if (!cert->password.empty()) curl_easy_setopt(e, CURLOPT_KEYPASSWD, cert->password.c_str());
    }
  }
  LogStep("Verify request");
  curl_multi_add_handle(t_->multi, e);
  t_->lastActivity = Clock::now();
  phase_ = Phase::WaitHeaders;
  return WaitHeaders();
}

bool WebNet::WaitHeaders() {
  t_->Perform();
  if (!t_->headersDone) {
    if (t_->done) {
      error = t_->FailureText();
    } else if (t_->TimedOut()) {
      error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
    } else {
      return true;  // still waiting for the answer
    }
    LogStep("Check result : " + error);
    phase_ = Phase::Failed;
    return true;
  }
  LogStep("Check result : " + error);
  LogStep("Donwloading...");
  if (t_->status != 200) {
    error = StatusName(t_->status);
    phase_ = Phase::Failed;
    return true;
  }
  contentByteLength = t_->limit;
  if (t_->refusedAtHeaders) {
    error = t_->FailureText();
    engine::Log::Warning("WebNet refused " + engine::BoundedForLog(url) + ": " + error);
    return End(false);
  }
  body_.clear();
  body_.reserve(
      static_cast<std::size_t>(std::min<std::int64_t>(contentByteLength, PUBLIC_BUFFER_LENGTH * 16)));
  recivedBytes = 0;
  recivedTotalBytes = 0;
  phase_ = Phase::Reading;
  return true;
}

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
  if (n > 0) return true;
  if (!t_->done) {
    if (!t_->TimedOut()) return true;
    error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
    return End(false);
  }
  if (t_->result != CURLE_OK) {
    error = t_->FailureText();
    return End(false);
  }
  return End(true);
}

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
  auto req = std::make_shared<ArchiveLoadRequest>();
  // The bytes are taken now, so releasing the download does not disturb the load.
  engine::Runtime::Get().AddFrameStartJob(
      [req, body = std::string(bytes.begin(), bytes.end()), label = url, expectedHash] {
        req->assetBundle = OpenBody(body, label, expectedHash);
        req->succeeded = req->assetBundle != nullptr;
        req->progress = 1;
        req->isDone = true;
      });
  return req;
}

void WebNet::Dispose() {
  bytes.clear();
  bytes.shrink_to_fit();
  body_.clear();
  body_.shrink_to_fit();
  t_.reset();
}
