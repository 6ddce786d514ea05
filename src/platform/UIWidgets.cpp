/*
 * Strips colour markup from label text, sizes sprites from their atlas entries, steps sprite
 * animations and measures widget rectangles. An animation keeps a sorted list of matching frame
 * names; Update() moves an index through it and writes the name to the sprite on the same object,
 * which may then resize through MakePixelPerfect(). The names are copied from the atlas, so the
 * list must be rebuilt when the atlas changes.
 */
#include "platform/UIWidgets.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

void UIWidget::SetDimensions(int w, int h) {
  width = std::max(0, w);
  height = std::max(0, h);
}

// ---- UILabel ----

namespace {
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

/// Length of the colour symbol starting at `text[i]`, or 0.
size_t ColourSymbolLength(std::string_view text, size_t i) {
  std::string_view rest = text.substr(i);
  if (rest.starts_with("[-]")) return 3;
  // Eight digits carry alpha as well. For "[FF0000]Hi" the closing bracket is at index 7, so six
  // digits match and the length is 8.
  for (size_t digits : {6u, 8u}) {
    if (rest.size() < digits + 2 || rest[digits + 1] != ']') continue;
    bool hex = true;
    for (size_t k = 1; k <= digits && hex; ++k) hex = IsHex(rest[k]);
    if (hex) return digits + 2;
  }
  return 0;
}
}  // namespace

std::string UILabel::StripMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // A bracket that opens no symbol is copied as a single character and the scan goes on right
    // after it, so "[[-]" becomes "[".
    size_t n = text[i] == '[' ? ColourSymbolLength(text, i) : 0;
    if (n > 0) {
      i += n;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

// ---- UISprite ----

void UISprite::SetFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

void UISprite::MakePixelPerfect() {
  const SpriteInfo* s = GetAtlasSprite();
  if (!s) {
    Log::Warning("sprite " + (gameObject() ? gameObject()->Path() : std::string("?")) + ": no sprite \"" +
                 spriteName + "\" in atlas \"" + (atlas ? atlas->name : std::string()) + "\"");
    return;
  }
  SetDimensions(s->width, s->height);
}

// ---- UISpriteAnimation ----

void UISpriteAnimation::SetNamePrefix(std::string prefix) {
  if (prefix == namePrefix_) return;
  namePrefix_ = std::move(prefix);
  RebuildSpriteList();
}

void UISpriteAnimation::RebuildSpriteList() {
  spriteNames_.clear();
  UISprite* sprite = GetComponent<UISprite>();
  const Atlas* atlas = sprite ? sprite->atlas.get() : nullptr;
  if (!atlas) return;
  for (const SpriteInfo& s : atlas->sprites) {
    if (s.name.starts_with(namePrefix_)) spriteNames_.push_back(s.name);
  }
  // Plain character order puts "run10" before "run2", so frame numbers need leading zeros to play
  // in sequence.
  std::sort(spriteNames_.begin(), spriteNames_.end());
}

void UISpriteAnimation::ResetToBeginning() {
  active_ = true;
  index_ = 0;
  UISprite* sprite = GetComponent<UISprite>();
  if (sprite && !spriteNames_.empty()) {
    sprite->spriteName = spriteNames_[0];
    if (pixelPerfect) sprite->MakePixelPerfect();
  }
}

void UISpriteAnimation::Update() {
  if (!active_ || spriteNames_.size() < 2 || framesPerSecond <= 0) return;
  // Capping the frame time at one second limits how many frames are caught up after a long stall.
  delta_ += std::min(1.0f, Time::unscaledDeltaTime());
  const float rate = 1.0f / static_cast<float>(framesPerSecond);
  UISprite* sprite = GetComponent<UISprite>();
  // At 10 frames per second a 0.25 s update takes two steps and carries 0.05 s over to the next
  // one.
  while (rate < delta_) {
    delta_ -= rate;
    if (++index_ >= frames()) {
      index_ = 0;
      // Without loop this clears active_ before the sprite is written, so the last frame stays on
      // show.
      active_ = loop;
    }
    if (active_ && sprite) {
      sprite->spriteName = spriteNames_[static_cast<size_t>(index_)];
      if (pixelPerfect) sprite->MakePixelPerfect();
    }
  }
}

// ---- bounds ----

void WidgetBounds::Encapsulate(Vector3 p) {
  // Starting from the first point keeps the default corners from stretching the box.
  if (!valid) {
    min = max = p;
    valid = true;
    return;
  }
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

WidgetBounds CalculateRelativeWidgetBounds(const GameObject* relativeTo, const GameObject* content) {
  WidgetBounds b;
  if (!relativeTo || !content) return b;
  for (UIWidget* w : content->GetComponentsInChildren<UIWidget>()) {
    if (!w->enabled()) continue;
    const GameObject* o = w->gameObject();
    const float hx = static_cast<float>(w->width) * 0.5f, hy = static_cast<float>(w->height) * 0.5f;
    // Rotation can make any corner the outermost one, so all four are converted. A 100 x 40 widget
    // contributes x of ±50 and y of ±20.
    for (Vector3 corner :
         {Vector3{-hx, -hy, 0}, Vector3{hx, hy, 0}, Vector3{-hx, hy, 0}, Vector3{hx, -hy, 0}}) {
      b.Encapsulate(relativeTo->InverseTransformPoint(o->TransformPoint(corner)));
    }
  }
  return b;
}

}  // namespace engine
