/*
 * Finds which of two sprites is shown and colours a label to match. Nothing is remembered here:
 * the calling components keep the flag and call Apply again on later frames while it returns
 * false.
 */
#include "shop/buy/PriceColour.h"

#include "platform/UIWidgets.h"

namespace pricecolour {
namespace {

const std::string* SpriteOf(const engine::Weak<engine::GameObject>& ref) {
  const engine::GameObject* obj = ref.get();
  if (!obj || !obj->activeSelf()) return nullptr;
  const auto* sprite = obj->GetComponent<engine::UISprite>();
  return sprite ? &sprite->spriteName : nullptr;
}

}  // namespace

std::string ShownSprite(const engine::Weak<engine::GameObject>& first,
                        const engine::Weak<engine::GameObject>& second) {
  const std::string* name = SpriteOf(second);
  if (!name) name = SpriteOf(first);
  return name ? *name : std::string();
}

bool Apply(engine::GameObject& obj, const Look& look) {
  auto* label = obj.GetComponent<engine::UILabel>();
  // Without a label there is nothing to wait for, so true lets the caller stop retrying.
  if (!label) return true;
  // A text still in markup waits for the frame its plain number arrives.
  if (label->text.starts_with("[")) return false;
  // With the code "[5dae44]" the text "500" becomes "[5dae44]500", which the test above then
  // refuses to colour twice.
  label->text = look.code + label->text;
  label->effectColor = engine::Color::FromBytes(look.r, look.g, look.b);
  return true;
}

}  // namespace pricecolour
