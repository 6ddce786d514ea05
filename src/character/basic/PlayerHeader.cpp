/*
 * Copies level, id, gold and cash from CharacterInfoEx into the labels of a caller's panel,
 * leaving the money format to the caller.
 */
#include "character/basic/PlayerHeader.h"

#include "character/basic/CharacterInfoEx.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

namespace playerheader {

const CharacterInfoEx* FillLabels(engine::GameObject& panel, std::string_view screen, MoneyFormat money) {
  const CharacterInfoEx* character = CharacterInfoEx::Find();
  if (!character) {
    engine::Log::Warning(std::string(screen) + ": no character information; the header is left as it was");
    return nullptr;
  }
  using engine::TextOrEmpty;
  scenelookup::SetLabel(panel, "userData/Label_level", TextOrEmpty(character->lvl));
  scenelookup::SetLabel(panel, "userData/Label_id", TextOrEmpty(character->char_id));
  // The stored amounts already carry thousands separators, and one not yet set arrives as an empty
  // text, so `money` has to cope with both.
  scenelookup::SetLabel(panel, "Label_gold", money(TextOrEmpty(character->gold)));
  scenelookup::SetLabel(panel, "Label_cash", money(TextOrEmpty(character->cash)));
  return character;
}

}  // namespace playerheader
