#pragma once
// Answer sets for the scripted game server, kept as JSON files: an object mapping a request id
// to one reply or a list of replies, each
//   {"answer": {...} | "text": "...", "truncated": false, "damaged": false,
//    "delay_ms": 0, "chunks": [n, ...], "chunk_gap_ms": 0, "close": true}
#include <map>
#include <set>
#include <string>

#include "testpeers/ScriptedGameServer.h"

namespace testpeers {

/// How the answers differ from the file, to play a server that does what the file does not.
struct AnswerVariations {
  /// Request id -> extra wait in ms before its answers go out.
  std::map<std::string, int> lateMs;
  /// Every text that reads as a number ("1000", "-1", "2.5") is sent as that JSON number.
  bool numbers = false;
  /// When set, every failure answer ("..._fail") carries this code instead of its own.
  std::string unknownCode;
  /// Request ids answered as if the file did not name them.
  std::set<std::string> leftOut;
};

/// Queues every reply of the file at `path` on `server`, which from then on answers a request
/// the file does not name as not scripted (ScriptedGameServer::FailUnscripted). False, with
/// `error` set, when the file cannot be read or is not such an object.
bool LoadAnswerScript(ScriptedGameServer& server, const std::string& path, std::string& error,
                      const AnswerVariations& variations = {});

}  // namespace testpeers
