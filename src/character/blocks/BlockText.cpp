/*
 * Looks up members of an answer and throws rather than returning a default, so that a caller can
 * read a whole block before it stores any of it.
 */
#include "character/blocks/BlockText.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "core/util/AnswerMember.h"

namespace kitblock {

const nlohmann::json& Object(const nlohmann::json& answer, std::string_view key, std::string_view what) {
  auto it = answer.is_object() ? answer.find(key) : answer.end();
  // The order of the tests matters: `it` may be dereferenced only once it is known not to be the
  // end.
  if (!answer.is_object() || it == answer.end() || !it->is_object())
    throw std::runtime_error(std::string(what) + ": no \"" + std::string(key) + "\" block");
  return *it;
}

std::string Text(const nlohmann::json& block, std::string_view key, std::string_view what) {
  if (!block.is_object()) throw std::runtime_error(std::string(what) + ": not an object");
  std::optional<std::string> text = AnswerMember(block, key);
  if (!text) throw std::runtime_error(std::string(what) + ": no \"" + std::string(key) + "\"");
  return *text;
}

}  // namespace kitblock
