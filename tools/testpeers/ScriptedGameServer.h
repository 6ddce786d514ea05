#pragma once
// A game server for tests: it reads one framed request per connection, records its text and
// answers from a script keyed by the request's "req_id" (delays, split writes, several frames
// in one write, damaged or truncated streams, a closed connection without an answer).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "testpeers/LoopbackListener.h"

namespace testpeers {

/// The bytes of one frame: the text as one bzip2 stream (block size 9), then 0D 0A 0D 0A.
std::string Frame(std::string_view json);
/// A frame whose stream lacks its last `cut` bytes.
std::string TruncatedFrame(std::string_view json, std::size_t cut = 12);
/// A frame whose stream fails its checksum.
std::string DamagedFrame(std::string_view json);
/// Decodes one whole bzip2 stream into `text`. False when it is not one; `truncated` then tells
/// a stream cut short from a damaged one.
bool DecodeStream(std::string_view stream, std::string& text, bool& truncated);

/// What the server does for one request.
struct Reply {
  std::string bytes;                ///< written as they are (build them with Frame and friends)
  std::vector<std::size_t> chunks;  ///< sizes of the first writes; the rest goes in one last write
  int delayMs = 0;                  ///< before the first write
  int chunkGapMs = 0;               ///< between writes
  bool close = true;                ///< false: keep the connection open until the client or Stop ends it
  /// While it holds true, the answer waits (after the delay): the test lets it go.
  std::shared_ptr<std::atomic<bool>> held;
};

/// One frame answering `json`.
inline Reply Answer(std::string_view json) { return Reply{Frame(json)}; }

class ScriptedGameServer : public PeerServer {
 public:
  /// Listens on 127.0.0.1 or ::1 at a free port.
  explicit ScriptedGameServer(Family family = Family::IPv4);
  ~ScriptedGameServer() override;

  /// Queues `reply` for the next request with this id; the last one queued answers every later
  /// request with the id.
  void Script(const std::string& reqId, Reply reply);
  /// Replaces whatever is queued for this id with `reply`.
  void ScriptOnly(const std::string& reqId, Reply reply);
  /// Answers requests with no script entry; by default {"category":"Fnd","res_id":"<id>_ok"}.
  void SetDefault(std::function<Reply(const std::string& reqId, const std::string& text)> reply);
  /// From now on a request with no script entry gets {"category":"Fnd","res_id":"<id>_fail",
  /// "code":"not_scripted"}, and its id is kept: a script that means to cover a whole run
  /// shows what it forgot instead of passing it with an empty success.
  void FailUnscripted();
  /// The ids answered as not scripted, in arrival order.
  std::vector<std::string> Unscripted() const;

  /// The request texts received so far, in arrival order ("" for one that could not be decoded).
  std::vector<std::string> Received() const;
  /// The raw bytes of each request, delimiter included, in arrival order.
  std::vector<std::string> ReceivedFrames() const;
  /// Waits until `count` requests have arrived.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

 protected:
  void Serve(int fd) override;

 private:
  Reply Next(const std::string& reqId, const std::string& text);
  void Write(int fd, const Reply& reply);

  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::map<std::string, std::deque<Reply>> script_;
  std::function<Reply(const std::string&, const std::string&)> default_;
  std::vector<std::string> received_;
  std::vector<std::string> frames_;
  bool failUnscripted_ = false;
  std::vector<std::string> unscripted_;
};

}  // namespace testpeers
