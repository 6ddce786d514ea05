/*
 * Turns a JSON answer file into replies queued on the scripted server. Each reply object is varied
 * as asked, dumped to text, framed as whole, truncated or damaged bytes, and given its timing.
 * Only when the whole file has been converted are the replies handed over, and the server is then
 * told to fail requests without a script.
 */
#include "testpeers/AnswerScript.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <utility>
#include <vector>

namespace testpeers {
namespace {

// A text the one reader of the client turns back into the same text once sent as a number.
bool ReadsAsNumber(const std::string& text) {
  // "-0" and "1.50" would come back as "0" and "1.5"; at most 15 digits survive a double.
  static const std::regex kNumber(R"(0|-?[1-9][0-9]{0,14}|-?(0|[1-9][0-9]{0,8})\.[0-9]{0,5}[1-9])");
  // The whole text must match: "007", "+1" and "1.50" stay texts. A decimal has at most 9 digits
  // before the point and 6 after it, again 15.
  return std::regex_match(text, kNumber);
}

// Works in place and descends through objects and arrays; member names are left alone, only values
// change.
void NumbersForTexts(nlohmann::json& value) {
  if (value.is_object() || value.is_array()) {
    for (auto& member : value) NumbersForTexts(member);
  } else if (value.is_string() && ReadsAsNumber(value.get_ref<const std::string&>())) {
    const std::string text = value.get<std::string>();
    if (text.find('.') == std::string::npos) {
      // Cannot overflow: the pattern admits at most 15 digits. "1000" becomes the integer 1000,
      // while "2.5" takes the other branch.
      value = std::stoll(text);
    } else {
      value = std::stod(text);
    }
  }
}

nlohmann::json Varied(nlohmann::json answer, const AnswerVariations& v) {
  if (v.numbers) NumbersForTexts(answer);
  if (!v.unknownCode.empty() && answer.is_object() &&
      answer.value("res_id", std::string()).ends_with("_fail")) {
    // Set after the number pass, so a code such as "1234" is still sent as text.
    answer["code"] = v.unknownCode;
  }
  return answer;
}

Reply FromJson(const nlohmann::json& r, const std::string& reqId, const AnswerVariations& v) {
  // "answer" wins over "text", which is sent exactly as written, without variations; with neither,
  // the reply is "{}".
  std::string text =
      r.contains("answer") ? Varied(r["answer"], v).dump() : r.value("text", std::string("{}"));
  Reply reply;
  if (r.value("truncated", false)) {
    reply.bytes = TruncatedFrame(text);
  } else if (r.value("damaged", false)) {
    reply.bytes = DamagedFrame(text);
  } else {
    reply.bytes = Frame(text);
  }
  reply.delayMs = r.value("delay_ms", 0);
  // Added to the file's own delay: 200 in the file and 300 here make 500 ms, for each reply to
  // that request.
  if (auto late = v.lateMs.find(reqId); late != v.lateMs.end()) reply.delayMs += late->second;
  reply.chunkGapMs = r.value("chunk_gap_ms", 0);
  reply.close = r.value("close", true);
  if (r.contains("chunks")) reply.chunks = r["chunks"].get<std::vector<std::size_t>>();
  return reply;
}

}  // namespace

bool LoadAnswerScript(ScriptedGameServer& server, const std::string& path, std::string& error,
                      const AnswerVariations& variations) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the answer script " + path;
    return false;
  }
  // With exceptions off, a syntax error yields a discarded value, which the object test below
  // rejects.
  const auto script = nlohmann::json::parse(in, nullptr, false);
  if (!script.is_object()) {
    error = "the answer script is not a JSON object: " + path;
    return false;
  }
  // Every reply is read before any is queued, so a bad file leaves the server as it was.
  std::vector<std::pair<std::string, Reply>> queued;
  for (const auto& [reqId, replies] : script.items()) {
    if (variations.leftOut.contains(reqId)) continue;
    const auto list = replies.is_array() ? replies : nlohmann::json::array({replies});
    for (const auto& r : list) {
      if (!r.is_object()) {
        error = path + ": a reply to \"" + reqId + "\" is not a JSON object";
        return false;
      }
      try {
        queued.emplace_back(reqId, FromJson(r, reqId, variations));
      } catch (const nlohmann::json::exception& e) {
        error = path + ": a reply to \"" + reqId + "\" has a field of the wrong type (" + e.what() + ")";
        return false;
      }
    }
  }
  // Appends in file order, behind replies already scripted for the same id.
  for (auto& [reqId, reply] : queued) server.Script(reqId, std::move(reply));
  server.FailUnscripted();
  return true;
}

}  // namespace testpeers
