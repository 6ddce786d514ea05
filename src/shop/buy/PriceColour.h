#pragma once
// The colouring of a price or item-count label by the currency or item sprite shown beside it,
// shared by ChangeColorInShop and ChangeColorInItemIcon.
#include <string>

#include "platform/GameObject.h"

namespace pricecolour {

struct Look {
  const char* code;  ///< the colour markup put in front of the text
  int r, g, b;       ///< the outline colour
};

/// The sprite name of the shown one of `first` and `second` (the second wins); "" for neither.
std::string ShownSprite(const engine::Weak<engine::GameObject>& first,
                        const engine::Weak<engine::GameObject>& second);

/// Colours the label on `obj` with `look` unless its text starts with markup; whether it did.
bool Apply(engine::GameObject& obj, const Look& look);

}  // namespace pricecolour
