/*
 * Fills the book's header in two stages: FillLabels writes the labels and returns the character,
 * then its experience is set against the level's maximum from ExpTable. If the second stage cannot
 * be worked out, the labels from the first one stay.
 */
#include "progress/collection/book/IndexBookBaseInfo.h"

#include <string>

#include "character/basic/CharacterInfoEx.h"
#include "character/basic/PlayerHeader.h"
#include "core/ui/SceneLookup.h"
#include "core/util/Utility.h"
#include "data/tables/ExpTable.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::GameObject;

void IndexBookBaseInfo::SetIndexBookUserInfo() {
  GameObject* panel = scenelookup::Required(m_IndexUserDataPenal, "m_IndexUserDataPenal");
  if (!panel) return;
  const CharacterInfoEx* character =
      playerheader::FillLabels(*panel, "collection book", [](const std::string& amount) { return amount; });
  if (!character) return;
  const std::string lvl = engine::TextOrEmpty(character->lvl);
  const std::string exp = engine::TextOrEmpty(character->exp);

  const auto level = engine::TryParseInt32(lvl);
  const auto have = engine::TryParseFloat(exp);
  // The table is asked only for a level that parsed; otherwise `need` stays empty and the check
  // below ends the method.
  const auto need = level ? engine::TryParseFloat(ExpTable::GetMaxExp(*level)) : std::nullopt;
  // A share of nothing would be infinite: the bar and its label stay as they are.
  if (!have || !need || !(*need > 0)) {
    engine::Log::Warning("collection book: experience \"" + exp + "\" at level \"" + lvl +
                         "\" has no share to show");
    return;
  }
  // With 150 of 600 the bar gets 0.25 and the label reads "25".
  const float share = *have / *need;
  if (GameObject* bar = scenelookup::Optional(*panel, "Progress Bar")) Utility::SetSliderValue(bar, share);
  scenelookup::SetLabel(*panel, "Label_exp", engine::FormatNumber(share * 100.0f, "F0"));
}
