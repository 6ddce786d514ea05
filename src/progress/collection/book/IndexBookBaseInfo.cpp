#include "progress/collection/book/IndexBookBaseInfo.h"

#include <string>

#include "character/basic/CharacterInfoEx.h"
#include "core/ui/SceneLookup.h"
#include "core/util/Utility.h"
#include "data/tables/ExpTable.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::GameObject;

void IndexBookBaseInfo::SetIndexBookUserInfo() {
  GameObject* panel = scenelookup::Required(m_IndexUserDataPenal, "m_IndexUserDataPenal");
  const CharacterInfoEx* character = CharacterInfoEx::Find();
  if (!panel) return;
  if (!character) {
    engine::Log::Warning("collection book: no character information; the header is left as it was");
    return;
  }
  using engine::TextOrEmpty;
  const std::string lvl = TextOrEmpty(character->lvl);
  const std::string exp = TextOrEmpty(character->exp);
  scenelookup::SetLabel(*panel, "userData/Label_level", lvl);
  scenelookup::SetLabel(*panel, "userData/Label_id", TextOrEmpty(character->char_id));
  scenelookup::SetLabel(*panel, "Label_gold", TextOrEmpty(character->gold));
  scenelookup::SetLabel(*panel, "Label_cash", TextOrEmpty(character->cash));

  const auto level = engine::TryParseInt32(lvl);
  const auto have = engine::TryParseFloat(exp);
  const auto need = level ? engine::TryParseFloat(ExpTable::GetMaxExp(*level)) : std::nullopt;
  // A share of nothing would be infinite: the bar and its label stay as they are.
  if (!have || !need || !(*need > 0)) {
    engine::Log::Warning("collection book: experience \"" + exp + "\" at level \"" + lvl +
                         "\" has no share to show");
    return;
  }
  const float share = *have / *need;
  if (GameObject* bar = scenelookup::Optional(*panel, "Progress Bar")) Utility::SetSliderValue(bar, share);
  scenelookup::SetLabel(*panel, "Label_exp", engine::FormatNumber(share * 100.0f, "F0"));
}
