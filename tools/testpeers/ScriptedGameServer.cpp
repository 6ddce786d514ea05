/*
 * Plays a game server whose messages are bzip2 streams followed by a blank-line delimiter. Serve
 * collects one request, records it, asks Next for the reply and writes it with the scripted delays
 * and chunk sizes. Scripts, records and the fallback are shared between test and connection
 * threads under one mutex, and the condition variable announces each recorded request.
 */
#include "testpeers/ScriptedGameServer.h"

#include <bzlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace testpeers {
namespace {

constexpr std::string_view kDelimiter = "\r\n\r\n";

std::string Compress(std::string_view text) {
  // Room for bzip2's worst case, input plus 1% plus 600 bytes: 1000 bytes of text get 1610. The
  // call then sets `len` to the size really used.
  unsigned len = static_cast<unsigned>(text.size() + text.size() / 100 + 600);
  std::string out(len, '\0');
  if (BZ2_bzBuffToBuffCompress(out.data(), &len, const_cast<char*>(text.data()),
                               static_cast<unsigned>(text.size()), 9, 0, 0) != BZ_OK) {
    throw std::runtime_error("bzip2 compression failed");
  }
  out.resize(len);
  return out;
}

}  // namespace

std::string Frame(std::string_view json) { return Compress(json) + std::string(kDelimiter); }

std::string TruncatedFrame(std::string_view json, std::size_t cut) {
  std::string body = Compress(json);
  // Drops the last `cut` bytes but keeps at least one: 80 bytes with a cut of 10 leave 70. The
  // delimiter still follows, so the frame looks finished while its stream is not.
  body.resize(body.size() > cut ? body.size() - cut : 1);
  return body + std::string(kDelimiter);
}

std::string DamagedFrame(std::string_view json) {
  std::string body = Compress(json);
  // Bytes 10 to 13 hold the block checksum: changing one always fails the check.
  for (unsigned char x : {0x55, 0xAA, 0x0F, 0xF0}) {
    // Starts from the intact body each time, so only one byte differs. A change that happens to
    // form a delimiter is passed over, since it would end the frame early.
    std::string damaged = body;
    damaged[10] = static_cast<char>(damaged[10] ^ x);
    if (damaged.find(kDelimiter) == std::string::npos) return damaged + std::string(kDelimiter);
  }
  throw std::runtime_error("no damage without a delimiter");
}

bool DecodeStream(std::string_view stream, std::string& text, bool& truncated) {
  truncated = false;
  // A first guess: 100 bytes of stream get 2624 bytes of output. If that is too small, the buffer
  // doubles and decoding starts again.
  unsigned cap = static_cast<unsigned>(stream.size() * 16 + 1024);
  for (;;) {
    std::string out(cap, '\0');
    unsigned len = cap;
    int rc = BZ2_bzBuffToBuffDecompress(out.data(), &len, const_cast<char*>(stream.data()),
                                        static_cast<unsigned>(stream.size()), 0, 0);
    if (rc == BZ_OK) {
      out.resize(len);
      text = std::move(out);
      return true;
    }
    if (rc == BZ_OUTBUFF_FULL && cap < (1u << 30)) {
      cap *= 2;
      continue;
    }
    // Tells the caller whether more bytes could help: true when the stream merely ends early,
    // false when it is damaged.
    truncated = rc == BZ_UNEXPECTED_EOF;
    return false;
  }
}

ScriptedGameServer::ScriptedGameServer(Family family) : PeerServer(family) {
  // Set before Start(), since a connection may ask for it at once.
  default_ = [](const std::string& reqId, const std::string&) {
    nlohmann::ordered_json j;
    j["category"] = "Fnd";
    j["res_id"] = reqId + "_ok";
    return Answer(j.dump());
  };
  Start();
}

// Ends the connection threads while the members they use still exist.
ScriptedGameServer::~ScriptedGameServer() { Stop(); }

void ScriptedGameServer::Script(const std::string& reqId, Reply reply) {
  std::lock_guard lock(mutex_);
  script_[reqId].push_back(std::move(reply));
}

void ScriptedGameServer::ScriptOnly(const std::string& reqId, Reply reply) {
  std::lock_guard lock(mutex_);
  script_[reqId] = {std::move(reply)};
}

void ScriptedGameServer::SetDefault(std::function<Reply(const std::string&, const std::string&)> reply) {
  std::lock_guard lock(mutex_);
  default_ = std::move(reply);
}

void ScriptedGameServer::FailUnscripted() {
  std::lock_guard lock(mutex_);
  failUnscripted_ = true;
}

std::vector<std::string> ScriptedGameServer::Unscripted() const {
  std::lock_guard lock(mutex_);
  return unscripted_;
}

std::vector<std::string> ScriptedGameServer::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

std::vector<std::string> ScriptedGameServer::ReceivedFrames() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

bool ScriptedGameServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // The wait releases the lock, so Serve can record. Undecodable requests count too, as they add
  // an empty text. False means the time ran out.
  return arrived_.wait_for(lock, timeout, [&] { return received_.size() >= count; });
}

Reply ScriptedGameServer::Next(const std::string& reqId, const std::string& text) {
  std::lock_guard lock(mutex_);
  auto it = script_.find(reqId);
  if (it == script_.end() || it->second.empty()) {
    // Runs with the mutex held, so the callback must not call this server's locking methods.
    if (!failUnscripted_) return default_(reqId, text);
    unscripted_.push_back(reqId);
    nlohmann::ordered_json j;
    j["category"] = "Fnd";
    j["res_id"] = reqId + "_fail";
    j["code"] = "not_scripted";
    return Answer(j.dump());
  }
  Reply r = it->second.front();
  // The last reply stays: with A and B scripted, requests get A, B, B and so on.
  if (it->second.size() > 1) it->second.pop_front();
  return r;
}

void ScriptedGameServer::Serve(int fd) {
  std::string buffer;
  std::string text;
  std::size_t frameEnd = 0;
  bool decoded = false;
  char chunk[4096];
  while (!decoded) {
    ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    // The client hung up or Stop() shut the socket down; an unfinished request is not recorded.
    if (n <= 0) return;
    // The search covers the whole buffer after each read, so a delimiter split between two reads
    // is found.
    buffer.append(chunk, static_cast<std::size_t>(n));
    // A delimiter match may lie inside the body: the request ends at the first match before
    // which the bytes form a whole stream.
    for (std::size_t at = buffer.find(kDelimiter); at != std::string::npos;
         at = buffer.find(kDelimiter, at + 1)) {
      bool truncated = false;
      if (DecodeStream(std::string_view(buffer).substr(0, at), text, truncated)) {
        decoded = true;
        frameEnd = at + kDelimiter.size();
        break;
      }
      if (!truncated) {
        std::lock_guard lock(mutex_);
        // More bytes cannot repair this stream. An empty text is recorded beside the raw bytes,
        // keeping both lists in step, and the connection ends without a reply.
        received_.emplace_back();
        frames_.push_back(buffer);
        arrived_.notify_all();
        return;
      }
    }
  }
  std::string reqId;
  auto j = nlohmann::json::parse(text, nullptr, false);
  // A missing or non-text id leaves this empty, and the request is answered as one for "".
  if (j.is_object() && j.contains("req_id") && j["req_id"].is_string()) reqId = j["req_id"];
  {
    std::lock_guard lock(mutex_);
    // Recorded before the reply is chosen or delayed, so a test can see the request while its
    // answer is still held back.
    received_.push_back(text);
    frames_.push_back(buffer.substr(0, frameEnd));
    arrived_.notify_all();
  }
  Reply reply = Next(reqId, text);
  if (reply.delayMs > 0 && !WaitOrStop(reply.delayMs)) return;
  while (reply.held && *reply.held) {
    // Looks at the flag every 2 ms; going through WaitOrStop lets Stop() end a reply that is never
    // released.
    if (!WaitOrStop(2)) return;
  }
  Write(fd, reply);
  if (reply.close) return;
  // Keeps the connection open and drops what else arrives, until the client closes or the server
  // stops.
  while (recv(fd, chunk, sizeof chunk, 0) > 0) {
  }
}

void ScriptedGameServer::Write(int fd, const Reply& reply) {
  std::size_t at = 0;
  auto put = [&](std::size_t len) {
    // Clamped to what is left: for 10 bytes and chunks 4 and 20, the sends are 4 and 6.
    std::size_t end = std::min(reply.bytes.size(), at + len);
    while (at < end) {
      // May take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a vanished client
      // into an error return instead of SIGPIPE.
      ssize_t n = send(fd, reply.bytes.data() + at, end - at, MSG_NOSIGNAL);
      if (n <= 0) return false;
      at += static_cast<std::size_t>(n);
    }
    return true;
  };
  for (std::size_t size : reply.chunks) {
    if (!put(size)) return;
    if (reply.chunkGapMs > 0 && !WaitOrStop(reply.chunkGapMs)) return;
  }
  // Sends what the chunks left over, or everything when none were given.
  put(reply.bytes.size());
}

}  // namespace testpeers
