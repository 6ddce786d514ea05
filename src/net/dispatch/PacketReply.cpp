/*
 * Lets handlers read members of an answer that may be absent, and picks the screen an answer acts
 * for.
 */
#include "net/dispatch/PacketReply.h"

#include "core/state/SharedObject2.h"
#include "core/util/AnswerMember.h"

std::string JsonText(const nlohmann::json& object, std::string_view key) { return AnswerText(object, key); }

const nlohmann::json& JsonMember(const nlohmann::json& object, std::string_view key) {
  // One shared null outlives the call, so a reference to it stays valid; a found member lives only
  // as long as `object`.
  static const nlohmann::json none;
  if (!object.is_object()) return none;
  const auto it = object.find(key);
  return it != object.end() ? *it : none;
}

std::string PacketReply::Str(std::string_view key) const { return AnswerText(answer, key); }

eScene PacketReply::AskingScene() const { return scene ? *scene : SharedObject2::GetInstance()->SendScene; }
