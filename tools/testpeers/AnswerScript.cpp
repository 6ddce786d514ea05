#include "testpeers/AnswerScript.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace testpeers {
namespace {

Reply FromJson(const nlohmann::json& r) {
  std::string text = r.contains("answer") ? r["answer"].dump() : r.value("text", std::string("{}"));
  Reply reply;
  if (r.value("truncated", false)) {
    reply.bytes = TruncatedFrame(text);
  } else if (r.value("damaged", false)) {
    reply.bytes = DamagedFrame(text);
  } else {
    reply.bytes = Frame(text);
  }
  reply.delayMs = r.value("delay_ms", 0);
  reply.chunkGapMs = r.value("chunk_gap_ms", 0);
  reply.close = r.value("close", true);
  if (r.contains("chunks")) reply.chunks = r["chunks"].get<std::vector<std::size_t>>();
  return reply;
}

}  // namespace

bool LoadAnswerScript(ScriptedGameServer& server, const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the answer script " + path;
    return false;
  }
  const auto script = nlohmann::json::parse(in, nullptr, false);
  if (!script.is_object()) {
    error = "the answer script is not a JSON object: " + path;
    return false;
  }
  // Every reply is read before any is queued, so a bad file leaves the server as it was.
  std::vector<std::pair<std::string, Reply>> queued;
  for (const auto& [reqId, replies] : script.items()) {
    const auto list = replies.is_array() ? replies : nlohmann::json::array({replies});
    for (const auto& r : list) {
      if (!r.is_object()) {
        error = path + ": a reply to \"" + reqId + "\" is not a JSON object";
        return false;
      }
      try {
        queued.emplace_back(reqId, FromJson(r));
      } catch (const nlohmann::json::exception& e) {
        error = path + ": a reply to \"" + reqId + "\" has a field of the wrong type (" + e.what() + ")";
        return false;
      }
    }
  }
  for (auto& [reqId, reply] : queued) server.Script(reqId, std::move(reply));
  return true;
}

}  // namespace testpeers
