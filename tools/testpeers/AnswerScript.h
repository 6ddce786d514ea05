#pragma once
// Answer sets for the scripted game server, kept as JSON files: an object mapping a request id
// to one reply or a list of replies, each
//   {"answer": {...} | "text": "...", "truncated": false, "damaged": false,
//    "delay_ms": 0, "chunks": [n, ...], "chunk_gap_ms": 0, "close": true}
#include <string>

#include "testpeers/ScriptedGameServer.h"

namespace testpeers {

/// Queues every reply of the file at `path` on `server`. False, with `error` set, when the file
/// cannot be read or is not such an object.
bool LoadAnswerScript(ScriptedGameServer& server, const std::string& path, std::string& error);

}  // namespace testpeers
