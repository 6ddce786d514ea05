// Scene-file names and editor-set fields of the widget, layout, scroll and tween components.
#include <array>
#include <string_view>

#include "platform/ComponentRegistry.h"
#include "platform/Tween.h"
#include "platform/UIControls.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/UITexture.h"
#include "platform/UIWidgets.h"

namespace engine {
namespace {

/// A member of a base class, as a member of the registered type.
template <class D, class M, class B>
M D::*As(M B::*member) {
  // A pointer to an inherited member has the base's type: even &UILabel::width is an int
  // UIWidget::*. The cast turns it into an int UILabel::*, so the builder of a UILabel sees a
  // member of its own type. It compiles only when D really derives from B.
  return static_cast<M D::*>(member);
}

/// An enumeration written by its value name ("Horizontal"); values are 0, 1, ...
template <class E, size_t N>
std::string ConvertEnum(const Value& v, const std::array<std::string_view, N>& names, E& out) {
  // The match is exact and case-sensitive, and the position found becomes the enumerator: "Shadow"
  // at index 1 of kEffects gives Effect::Shadow. Each name array must therefore follow the order
  // of its enum. An empty result means success. A number is refused even if it is a valid
  // enumerator value, and on failure `out` keeps what it had.
  if (const auto* s = v.As<std::string>()) {
    for (size_t i = 0; i < N; ++i) {
      if (names[i] == *s) {
        out = static_cast<E>(i);
        return {};
      }
    }
  }
  // Reached for a value that is no string as well as for an unknown name. With kSorting the
  // message reads: expected one of "None" "Alphabetic".
  std::string expected = "expected one of";
  for (std::string_view n : names) expected += " \"" + std::string(n) + "\"";
  return expected;
}

/// A setter for an enumeration member written by name.
template <class T, class E, size_t N>
std::function<std::string(T&, const Value&)> EnumOf(E T::*member,
                                                    const std::array<std::string_view, N>& names) {
  // The array is captured by value because the callers' arrays are locals that are gone by the
  // time a scene is read. The views inside it stay valid, since they point at string literals.
  return [member, names](T& c, const Value& v) { return ConvertEnum(v, names, c.*member); };
}

/// Converts a file value into a local of type V, then hands it to `apply`.
template <class T, class V, class F>
std::function<std::string(T&, const Value&)> Through(F apply) {
  // Serves values that must pass through a method or lie inside a nested struct, which a plain
  // member pointer cannot reach. V is the type read from the file, and T the component that
  // `apply` changes.
  return [apply](T& c, const Value& v) {
    V x{};
    // A failed conversion returns its message before `apply` runs, so the component is left
    // untouched.
    if (auto e = fields::Convert(v, {}, x); !e.empty()) return e;
    apply(c, x);
    return std::string();
  };
}

// Adds the four fields that widgets share and hands the builder back, so the caller can chain the
// fields of its own type. T must derive from UIWidget, or the As casts do not compile.
template <class T>
ComponentTypeBuilder<T> RegisterWidget(std::string name) {
  auto b = ComponentRegistry::Register<T>(std::move(name));
  b.Field("color", As<T>(&UIWidget::color))
      .Field("width", As<T>(&UIWidget::width))
      .Field("height", As<T>(&UIWidget::height))
      .Field("depth", As<T>(&UIWidget::depth));
  return b;
}

// Takes the builder by value because nothing is added to it afterwards. The ends of the tween are
// looked up through T, so they may have a different type in each tween, while the timing fields
// come from UITweener.
template <class T>
void RegisterTweener(ComponentTypeBuilder<T> b) {
  // Listed in enumerator order: "EaseInOut" is stored as value 3. A new curve or style needs its
  // name at the matching position.
  constexpr std::array<std::string_view, 6> kMethods = {"Linear",    "EaseIn",   "EaseOut",
                                                        "EaseInOut", "BounceIn", "BounceOut"};
  constexpr std::array<std::string_view, 3> kStyles = {"Once", "Loop", "PingPong"};
  b.Field("from", As<T>(&T::from))
      .Field("to", As<T>(&T::to))
      .Field("duration", As<T>(&UITweener::duration))
      .Field("delay", As<T>(&UITweener::delay))
      .Field("ignoreTimeScale", As<T>(&UITweener::ignoreTimeScale))
      .Field("onFinished", As<T>(&UITweener::onFinished))
      .Setter("method", EnumOf(&T::method, kMethods))
      .Setter("style", EnumOf(&T::style, kStyles));
}

// Takes the builder by reference and returns nothing, so the caller keeps it in a variable and
// goes on adding fields to it.
template <class T>
void RegisterContainer(ComponentTypeBuilder<T>& b) {
  constexpr std::array<std::string_view, 2> kSorting = {"None", "Alphabetic"};
  b.Field("hideInactive", As<T>(&UIWidgetContainer::hideInactive))
      .Field("repositionNow", As<T>(&UIWidgetContainer::repositionNow))
      .Setter("sorting", EnumOf(&T::sorting, kSorting));
}

// Shared by the bar and the slider; T must derive from UIProgressBar for the casts to compile. The
// value and alpha are handed to methods as floats instead of being written to members.
template <class T>
void RegisterProgressBar(std::string name) {
  ComponentRegistry::Register<T>(std::move(name))
      .Field("onChange", As<T>(&UIProgressBar::onChange))
      .Field("foregroundWidget", As<T>(&UIProgressBar::foregroundWidget))
      .Field("backgroundWidget", As<T>(&UIProgressBar::backgroundWidget))
      .Setter("value", Through<T, float>([](T& p, float x) { p.SetValueSilently(x); }))
      .Setter("alpha", Through<T, float>([](T& p, float x) { p.SetAlpha(x); }));
}

}  // namespace

// The strings are the names that scene files contain, so a C++ member can be renamed freely but
// its string cannot without changing the scenes too. A component field not listed here cannot be
// set under a name of its own from a scene file.
void RegisterWidgetComponents() {
  RegisterWidget<UIWidget>("UIWidget");

  constexpr std::array<std::string_view, 3> kEffects = {"None", "Shadow", "Outline"};
  RegisterWidget<UILabel>("UILabel")
      .Field("text", &UILabel::text)
      .Field("font", &UILabel::font)
      .Field("fontSize", &UILabel::fontSize)
      .Field("effectColor", &UILabel::effectColor)
      .Setter("effectStyle", EnumOf(&UILabel::effectStyle, kEffects));

  constexpr std::array<std::string_view, 4> kSpriteTypes = {"Simple", "Sliced", "Tiled", "Filled"};
  constexpr std::array<std::string_view, 3> kAspect = {"Free", "BasedOnWidth", "BasedOnHeight"};
  // The name and the atlas may arrive in either order, because GetAtlasSprite() looks the entry up
  // on each call. The fill goes through its setter to stay in range: 1.5 in a file is stored as 1.
  RegisterWidget<UISprite>("UISprite")
      .Field("spriteName", &UISprite::spriteName)
      .Field("atlas", &UISprite::atlas)
      .Setter("fillAmount", Through<UISprite, float>([](UISprite& s, float f) { s.SetFillAmount(f); }))
      .Setter("type", EnumOf(&UISprite::type, kSpriteTypes))
      .Setter("keepAspectRatio", EnumOf(&UISprite::keepAspectRatio, kAspect));

  // Not a widget but a plain component, so it is registered directly and has no colour or size
  // fields.
  ComponentRegistry::Register<UIAtlas>("UIAtlas").Field("atlas", &UIAtlas::atlas);
  // Only the shared widget fields can be set; the material is not among them and has to be
  // assigned from code.
  RegisterWidget<UITexture>("UITexture");

  // Setting the prefix builds the frame list immediately. If the sprite or its atlas is not there
  // yet the list comes out empty, and Start() builds it again.
  ComponentRegistry::Register<UISpriteAnimation>("UISpriteAnimation")
      .Field("framesPerSecond", &UISpriteAnimation::framesPerSecond)
      .Field("loop", &UISpriteAnimation::loop)
      .Field("pixelPerfect", &UISpriteAnimation::pixelPerfect)
      .Setter("namePrefix", Through<UISpriteAnimation, std::string>(
                                [](UISpriteAnimation& a, const std::string& p) { a.SetNamePrefix(p); }));

  ComponentRegistry::Register<UIButton>("UIButton")
      .Field("onClick", &UIButton::onClick)
      .Field("tweenTarget", &UIButton::tweenTarget)
      .Setter("normalSprite", Through<UIButton, std::string>(
                                  [](UIButton& b, std::string n) { b.SetNormalSprite(std::move(n)); }))
      .Setter("hoverSprite", Through<UIButton, std::string>(
                                 [](UIButton& b, std::string n) { b.SetHoverSprite(std::move(n)); }))
      .Setter("pressedSprite", Through<UIButton, std::string>(
                                   [](UIButton& b, std::string n) { b.SetPressedSprite(std::move(n)); }))
      .Setter("disabledSprite", Through<UIButton, std::string>(
                                    [](UIButton& b, std::string n) { b.SetDisabledSprite(std::move(n)); }));

  ComponentRegistry::Register<UIButtonActivate>("UIButtonActivate")
      .Field("target", &UIButtonActivate::target)
      .Field("state", &UIButtonActivate::state);

  ComponentRegistry::Register<UIToggle>("UIToggle")
      .Field("onChange", &UIToggle::onChange)
      .Field("activeSprite", &UIToggle::activeSprite)
      .Setter("value", Through<UIToggle, bool>([](UIToggle& t, bool on) { t.SetValueSilently(on); }));

  // The same helper serves both types, so a field added there appears on bars and sliders alike.
  RegisterProgressBar<UIProgressBar>("UIProgressBar");
  RegisterProgressBar<UISlider>("UISlider");

  // The value goes through SetValue(), where the toggle, the bars and the popup list use
  // SetValueSilently(); whatever SetValue() does beyond storing the text therefore also happens
  // when a scene sets it.
  ComponentRegistry::Register<UIInput>("UIInput")
      .Field("label", &UIInput::label)
      .Field("defaultText", &UIInput::defaultText)
      .Field("characterLimit", &UIInput::characterLimit)
      .Field("onChange", &UIInput::onChange)
      .Field("onSubmit", &UIInput::onSubmit)
      .Setter("value",
              Through<UIInput, std::string>([](UIInput& i, std::string v) { i.SetValue(std::move(v)); }));

  ComponentRegistry::Register<UIPopupList>("UIPopupList")
      .Field("items", &UIPopupList::items)
      .Field("onChange", &UIPopupList::onChange)
      .Setter("value", Through<UIPopupList, std::string>(
                           [](UIPopupList& p, std::string v) { p.SetValueSilently(std::move(v)); }));

  constexpr std::array<std::string_view, 3> kClipping = {"None", "SoftClip", "ConstrainButDontClip"};
  // Centre and size are two halves of baseClipRegion, which a single member pointer cannot name.
  // Each setter writes its own half and leaves the other alone, so a file may give just one.
  ComponentRegistry::Register<UIPanel>("UIPanel")
      .Field("depth", &UIPanel::depth)
      .Field("clipOffset", &UIPanel::clipOffset)
      .Field("clipSoftness", &UIPanel::clipSoftness)
      .Setter("clipCenter",
              Through<UIPanel, Vector2>([](UIPanel& p, Vector2 c) { p.baseClipRegion.center = c; }))
      .Setter("clipSize", Through<UIPanel, Vector2>([](UIPanel& p, Vector2 s) { p.baseClipRegion.size = s; }))
      .Setter("alpha", Through<UIPanel, float>([](UIPanel& p, float a) { p.SetAlpha(a); }))
      .Setter("clipping", EnumOf(&UIPanel::clipping, kClipping));

  constexpr std::array<std::string_view, 2> kArrangement = {"Horizontal", "Vertical"};
  // Held in a variable because the call to RegisterContainer() breaks the chain; the fields added
  // after it must go to the same builder.
  auto grid = ComponentRegistry::Register<UIGrid>("UIGrid");
  RegisterContainer(grid);
  grid.Field("maxPerLine", &UIGrid::maxPerLine)
      .Field("cellWidth", &UIGrid::cellWidth)
      .Field("cellHeight", &UIGrid::cellHeight)
      .Setter("arrangement", EnumOf(&UIGrid::arrangement, kArrangement));

  constexpr std::array<std::string_view, 2> kDirection = {"Down", "Up"};
  auto table = ComponentRegistry::Register<UITable>("UITable");
  RegisterContainer(table);
  table.Field("columns", &UITable::columns)
      .Field("padding", &UITable::padding)
      .Setter("direction", EnumOf(&UITable::direction, kDirection));

  constexpr std::array<std::string_view, 4> kMovement = {"Horizontal", "Vertical", "Unrestricted", "Custom"};
  constexpr std::array<std::string_view, 3> kDragEffect = {"None", "Momentum", "MomentumAndSpring"};
  ComponentRegistry::Register<UIScrollView>("UIScrollView")
      .Field("customMovement", &UIScrollView::customMovement)
      .Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel)
      .Field("momentumAmount", &UIScrollView::momentumAmount)
      .Setter("movement", EnumOf(&UIScrollView::movement, kMovement))
      .Setter("dragEffect", EnumOf(&UIScrollView::dragEffect, kDragEffect));

  ComponentRegistry::Register<UIDragScrollView>("UIDragScrollView")
      .Field("scrollView", &UIDragScrollView::scrollView);
  ComponentRegistry::Register<SpringPanel>("SpringPanel")
      .Field("target", &SpringPanel::target)
      .Field("strength", &SpringPanel::strength);
  ComponentRegistry::Register<UICenterOnChild>("UICenterOnChild")
      .Field("springStrength", &UICenterOnChild::springStrength);

  RegisterTweener(ComponentRegistry::Register<TweenPosition>("TweenPosition"));
  RegisterTweener(ComponentRegistry::Register<TweenScale>("TweenScale"));
  RegisterTweener(ComponentRegistry::Register<TweenAlpha>("TweenAlpha"));
  RegisterTweener(ComponentRegistry::Register<TweenColor>("TweenColor"));

  // Registered without fields: a scene can name the component but sets no values on it.
  ComponentRegistry::Register<iTween>("iTween");
  ComponentRegistry::Register<iTweenPath>("iTweenPath")
      .Field("pathName", &iTweenPath::pathName)
      .Field("nodes", &iTweenPath::nodes);
}

}  // namespace engine
