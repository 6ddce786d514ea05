#include "net/dispatch/PacketReply.h"

#include "core/state/SharedObject2.h"
#include "core/util/AnswerMember.h"

std::string JsonText(const nlohmann::json& object, std::string_view key) { return AnswerText(object, key); }

std::string PacketReply::Str(std::string_view key) const { return AnswerText(answer, key); }

eScene PacketReply::AskingScene() const { return scene ? *scene : SharedObject2::GetInstance()->SendScene; }
