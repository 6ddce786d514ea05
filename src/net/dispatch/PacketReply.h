#pragma once
// One answer on its way to its handler, and the member reader handlers use on trees.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/eScene.h"
#include "platform/AnswerDocument.h"

class PacketAnalyzer_fishing;
struct DispatchRow;

/// The text of an answer's member by the one reader (AnswerMember): numbers and flags as text,
/// "" when the member is absent, null, an array or an object.
std::string JsonText(const nlohmann::json& object, std::string_view key);
/// The member itself, or a null value when it is absent or `object` is not an object.
const nlohmann::json& JsonMember(const nlohmann::json& object, std::string_view key);

struct PacketReply {
  PacketAnalyzer_fishing& analyzer;
  const engine::AnswerDocument& answer;  ///< the parsed answer, a JSON object
  const std::string& text;               ///< the answer as received
  const std::string& res_id;
  const DispatchRow& row;
  /// The screen the settled request named (the oldest, when one answer settles several); none
  /// when it named none or no request of this id was pending.
  std::optional<eScene> scene = std::nullopt;
  /// The text of that settled request, for an answer that is read by what its request asked;
  /// none when no request of this id was pending.
  std::optional<std::string> request = std::nullopt;

  /// The member as text (JsonText), read without building the answer's tree.
  std::string Str(std::string_view key) const;
  /// The whole answer as a tree, built on the first call (a handler that walks lists).
  const nlohmann::json& Json() const { return answer.Tree(); }
  /// The screen to act for: the one its request named, else SharedObject2::SendScene as it is now.
  eScene AskingScene() const;
};
