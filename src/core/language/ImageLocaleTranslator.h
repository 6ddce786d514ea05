#pragma once
// Swaps the atlas of its object's sprite for the saved language's each time it is shown; the
// sprite keeps its name, so every language's atlas carries the same sprite names.
#include "core/language/LOCAL_LANGUAGE.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

class ImageLocaleTranslator : public engine::Component {
 public:
  /// The sprite of its own object, taken each time it is shown.
  engine::Weak<engine::UISprite> uiSprite;
  /// Force `width` x `height` after the swap instead of the sprite's own size.
  bool isFixedSize = false;
  int width = 0;
  int height = 0;
  /// The saved language, read when created and again when shown.
  LOCAL_LANGUAGE localLanguage = LOCAL_LANGUAGE::DEFAULT;

  void Awake() override;
  void OnEnable() override;
};
