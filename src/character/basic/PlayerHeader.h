#pragma once
// The player header several screens carry: level and id under "userData", gold and cash beside.
#include <string>
#include <string_view>

#include "platform/GameObject.h"

class CharacterInfoEx;

namespace playerheader {

/// Formats an amount of gold or cash for the header.
using MoneyFormat = std::string (*)(const std::string& amount);

/// Writes the character's level, id, gold and cash into `panel` and returns the character; with
/// no character the panel is left as it was, a warning names `screen`, and null is returned.
const CharacterInfoEx* FillLabels(engine::GameObject& panel, std::string_view screen, MoneyFormat money);

}  // namespace playerheader
