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
#include "platform/Resources.h"
#include "platform/TextWidget.h"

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

class UILabel : public UIWidget, public TextSource {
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
  std::string DisplayedText() const override { return processedText(); }
  /// Removes "[RRGGBB]", "[RRGGBBAA]" and "[-]"; other bracketed text stays.
  static std::string StripMarkup(std::string_view text);
};

/// On a template or archive object: the atlas its sprites draw from.
class UIAtlas : public Component {
 public:
  std::shared_ptr<Atlas> atlas;
};

class UISprite : public UIWidget {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class AspectRatio { Free, BasedOnWidth, BasedOnHeight };

  /// Any name may be set; a name the atlas lacks shows nothing and never fails.
  std::string spriteName;
  Type type = Type::Simple;
  AspectRatio keepAspectRatio = AspectRatio::Free;

  /// Loaded by path (Resources::Load<Atlas>) or shared with another sprite; may be null.
  std::shared_ptr<Atlas> atlas;

  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float f);

  /// The atlas entry for `spriteName`, or null.
  const SpriteInfo* GetAtlasSprite() const { return atlas ? atlas->Find(spriteName) : nullptr; }
  bool isValid() const { return GetAtlasSprite() != nullptr; }
  /// Takes the sprite's natural size; an unknown name is logged and changes nothing.
  void MakePixelPerfect() override;

 private:
  float fillAmount_ = 1;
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
