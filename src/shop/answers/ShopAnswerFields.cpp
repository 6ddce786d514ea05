/*
 * Both readers take the member through AnswerMember, so an absent one stays absent; Translated
 * looks up only non-empty keys, through LocalHelper::GetLangServer.
 */
#include "shop/answers/ShopAnswerFields.h"

#include "core/language/LocalHelper.h"
#include "core/util/AnswerMember.h"

namespace shopanswer {

engine::OptString Text(const nlohmann::json& object, std::string_view key) {
  return AnswerMember(object, key);
}

engine::OptString Translated(const nlohmann::json& object, std::string_view key) {
  engine::OptString text = AnswerMember(object, key);
  if (text && !text->empty()) text = LocalHelper::GetLangServer(*text).txt;
  return text;
}

}  // namespace shopanswer
