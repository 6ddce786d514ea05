#pragma once
// What the language panel and the translators need of the widget toolkit. The widget layer
// installs a binding at start-up; with none installed, objects read as having no widgets.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Resources.h"

class LocaleWidgets {
 public:
  virtual ~LocaleWidgets() = default;

  /// The text of the object's label, or nothing when it has none.
  virtual std::optional<std::string> LabelText(engine::GameObject& obj) = 0;
  virtual void SetLabelText(engine::GameObject& obj, const std::string& text) = 0;

  /// The state of the object's toggle, or nothing when it has none.
  virtual std::optional<bool> ToggleValue(engine::GameObject& obj) = 0;
  virtual void SetToggleValue(engine::GameObject& obj, bool on) = 0;

  /// Adds `action` to the click handlers of the object's button; false when it has none.
  virtual bool AddClickHandler(engine::GameObject& obj, std::function<void()> action) = 0;

  struct SpriteState {
    std::string atlasName;
    std::string spriteName;
  };
  /// The atlas and sprite names of the object's sprite, or nothing when it has none.
  virtual std::optional<SpriteState> Sprite(engine::GameObject& obj) = 0;
  struct Size {
    int width = 0;
    int height = 0;
  };
  /// Puts `atlas` under the object's sprite with `spriteName` resolved in it and a free aspect
  /// ratio, then sizes it to `size`, or to the sprite's own pixel size when `size` is absent.
  virtual void SetSprite(engine::GameObject& obj, std::shared_ptr<const engine::Atlas> atlas,
                         const std::string& spriteName, std::optional<Size> size) = 0;

  static void Install(std::shared_ptr<LocaleWidgets> binding);
  /// The installed binding, or null.
  static LocaleWidgets* Get();
};
