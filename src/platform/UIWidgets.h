#pragma once
// Drawable widgets as state: labels, sprites and their atlases, sprite-frame animation.
// Nothing is drawn headless; tests and the driver read and set these fields.
//
// A widget's rectangle is `width` x `height`, centred on its object's position.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace engine {

class UIWidget : public Component {
 public:
  Color color;  ///< tint; its alpha is the widget's alpha
  int width = 100;
  int height = 100;
  int depth = 0;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  void SetDimensions(int w, int h);
  /// Resizes to the art's natural pixel size where the widget knows it.
  virtual void MakePixelPerfect() {}
};

class UILabel : public UIWidget {
 public:
  enum class Effect { None, Shadow, Outline };

  /// As set, markup included: "[RRGGBB]" starts a colour and "[-]" ends it.
  std::string text;
  std::string font;  ///< font name
  int fontSize = 16;
  Effect effectStyle = Effect::None;
  Color effectColor{0, 0, 0, 1};

  /// The text as shown, without colour markup.
  std::string processedText() const { return StripMarkup(text); }
  /// Removes "[RRGGBB]", "[RRGGBBAA]" and "[-]"; other bracketed text stays.
  static std::string StripMarkup(std::string_view text);
};

struct UISpriteData {
  std::string name;
  int width = 0;
  int height = 0;
};

/// A named list of sprites, in atlas order. Loaded atlases live in a library by name.
class UIAtlas {
 public:
  std::string name;
  std::vector<UISpriteData> spriteList;

  /// Null when the atlas has no sprite of that name.
  const UISpriteData* GetSprite(std::string_view spriteName) const;
  /// Every sprite name, in atlas order.
  std::vector<std::string> GetListOfSprites() const;

  /// Puts an atlas in the library, replacing one of the same name.
  static std::shared_ptr<const UIAtlas> Add(std::string name, std::vector<UISpriteData> sprites);
  /// Null when no atlas of that name was added.
  static std::shared_ptr<const UIAtlas> Find(std::string_view name);
  static void RemoveAll();
};

class UISprite : public UIWidget {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class AspectRatio { Free, BasedOnWidth, BasedOnHeight };

  /// Any name may be set; a name the atlas lacks shows nothing and never fails.
  std::string spriteName;
  Type type = Type::Simple;
  AspectRatio keepAspectRatio = AspectRatio::Free;

  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float f);

  /// The atlas set directly, else the library's atlas of the set name; null if neither.
  std::shared_ptr<const UIAtlas> atlas() const;
  const std::string& atlasName() const { return atlasName_; }
  void SetAtlas(std::shared_ptr<const UIAtlas> atlas);
  /// Looks the atlas up in the library each time it is read, so it may be added later.
  void SetAtlas(std::string name);
  /// The atlas entry for `spriteName`, or null.
  const UISpriteData* GetAtlasSprite() const;
  bool isValid() const { return GetAtlasSprite() != nullptr; }
  /// Takes the sprite's natural size; an unknown name is logged and changes nothing.
  void MakePixelPerfect() override;

 private:
  float fillAmount_ = 1;
  std::string atlasName_;
  std::shared_ptr<const UIAtlas> atlas_;
};

/// Plays the atlas sprites whose names start with a prefix, in name order, on the
/// sprite of its own object. Runs on real (unscaled) frame time.
class UISpriteAnimation : public Component {
 public:
  int framesPerSecond = 30;
  bool loop = true;
  bool pixelPerfect = true;  ///< resize to each frame's natural size

  const std::string& namePrefix() const { return namePrefix_; }
  /// A new prefix rebuilds the frame list at once.
  void SetNamePrefix(std::string prefix);
  int frames() const { return static_cast<int>(spriteNames_.size()); }
  const std::vector<std::string>& spriteNames() const { return spriteNames_; }
  int frameIndex() const { return index_; }
  bool isPlaying() const { return active_; }

  void RebuildSpriteList();
  void Play() { active_ = true; }
  void Pause() { active_ = false; }
  /// Back to the first frame, playing, and shows that frame now.
  void ResetToBeginning();

  void Start() override { RebuildSpriteList(); }
  void Update() override;

 private:
  std::string namePrefix_;
  std::vector<std::string> spriteNames_;
  float delta_ = 0;
  int index_ = 0;
  bool active_ = true;
};

/// An axis-aligned box; `valid` is false when nothing contributed to it.
struct WidgetBounds {
  Vector3 min, max;
  bool valid = false;
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  void Encapsulate(Vector3 p);
};

/// Bounds of the shown, enabled widgets of `content` and below it, in the local
/// space of `relativeTo`.
WidgetBounds CalculateRelativeWidgetBounds(const GameObject* relativeTo, const GameObject* content);

/// Registers the widget, layout, scroll and tween components with their scene-file fields.
void RegisterWidgetComponents();

}  // namespace engine
