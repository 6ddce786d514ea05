/*
 * Keeps the state of buttons, toggles, progress bars, inputs and popup lists, and shows it through
 * sprites and labels where they have them. Setters store the new value and update the display
 * before they run the widget's actions, so an action reads the new state. The actions run through
 * RunActions, which makes the widget available from its class's current() meanwhile. The toggle
 * and the progress bar also have silent setters that run no actions.
 */
#include "platform/UIControls.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/NetText.h"

namespace engine {
namespace {

/// Names the widget whose actions run, for as long as they run; nested runs restore it.
template <class T>
class CurrentScope {
 public:
  explicit CurrentScope(T* now) : before_(slot) { slot = now; }
  ~CurrentScope() { slot = before_; }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;
  // One slot for each widget type, so a toggle changed by a button's action leaves
  // UIButton::current() as it was.
  static inline T* slot = nullptr;

 private:
  T* before_;
};

template <class T>
void RunActions(T* widget, const EventList& actions) {
  CurrentScope<T> scope(widget);
  EventDelegate::Execute(actions);
}

Collider* TouchArea(const GameObject* o) {
  for (Component* c : o->components()) {
    if (auto* col = dynamic_cast<Collider*>(c)) return col;
  }
  return nullptr;
}

}  // namespace

// ---- UIButton ----

UIButton* UIButton::current() { return CurrentScope<UIButton>::slot; }

// A click needs a collider, so a button without one counts as disabled.
bool UIButton::isEnabled() const {
  if (!enabled() || !gameObject()->activeInHierarchy()) return false;
  Collider* col = TouchArea(gameObject());
  return col && col->enabled();
}

void UIButton::SetIsEnabled(bool on) {
  if (Collider* col = TouchArea(gameObject())) {
    col->SetEnabled(on);
    SetState(on ? State::Normal : State::Disabled);
  } else {
    SetEnabled(on);
  }
}

UISprite* UIButton::targetSprite() const {
  GameObject* target = tweenTarget ? tweenTarget.get() : gameObject();
  return target->GetComponent<UISprite>();
}

// Keeps the sprite shown at first use, before SetState can replace it. Runs once, so a later
// change to the sprite is not picked up.
void UIButton::Init() {
  if (initialised_) return;
  initialised_ = true;
  UISprite* sprite = targetSprite();
  if (sprite && sprites_[0].empty()) sprites_[0] = sprite->spriteName;
}

void UIButton::SetState(State s) {
  Init();
  state_ = s;
  const std::string& name = sprites_[static_cast<int>(s)];
  UISprite* sprite = targetSprite();
  // A state without a sprite name leaves the shown sprite as it is.
  if (sprite && !name.empty()) sprite->spriteName = name;
}

void UIButton::SetStateSprite(State s, std::string name) {
  Init();
  sprites_[static_cast<int>(s)] = std::move(name);
  if (s == state_) SetState(s);
}

void UIButton::OnClick() {
  // A click that arrives while any button's actions run is dropped.
  if (current() == nullptr && isEnabled()) RunActions(this, onClick);
}

void UIButton::OnPress(bool pressed) {
  // Ignored while disabled, so a release cannot replace the disabled look with the normal one.
  if (isEnabled()) SetState(pressed ? State::Pressed : State::Normal);
}

// ---- UIToggle ----

UIToggle* UIToggle::current() { return CurrentScope<UIToggle>::slot; }

void UIToggle::SetValue(bool on) {
  // An action that sets the same value again ends here instead of running the actions in a circle.
  if (on == value_) return;
  SetValueSilently(on);
  RunActions(this, onChange);
}

void UIToggle::SetValueSilently(bool on) {
  value_ = on;
  ShowState();
}

void UIToggle::Start() { ShowState(); }

void UIToggle::ShowState() {
  if (activeSprite) activeSprite->SetAlpha(value_ ? 1.0f : 0.0f);
}

// ---- UIProgressBar ----

UIProgressBar* UIProgressBar::current() { return CurrentScope<UIProgressBar>::slot; }

void UIProgressBar::SetValue(float v) {
  float before = value_;
  SetValueSilently(v);
  // Compared after clamping: a bar at 1 that is set to 1.5 stays at 1 and runs nothing.
  if (value_ != before) RunActions(this, onChange);
}

void UIProgressBar::SetValueSilently(float v) {
  // Caught before the clamp, which cannot bring it into range. NaN also differs from itself, so
  // each later call would count as a change.
  if (std::isnan(v)) {
    Log::Warning("progress bar " + (gameObject() ? gameObject()->Path() : std::string("?")) +
                 ": value is not a number; 0 used");
    v = 0;
  }
  value_ = std::clamp(v, 0.0f, 1.0f);
  ShowValue();
}

void UIProgressBar::SetAlpha(float a) {
  alpha_ = a;
  if (foregroundWidget) foregroundWidget->SetAlpha(a);
  if (backgroundWidget) backgroundWidget->SetAlpha(a);
}

void UIProgressBar::ShowValue() {
  auto* fill = dynamic_cast<UISprite*>(foregroundWidget.get());
  if (fill && fill->type == UISprite::Type::Filled) fill->SetFillAmount(value_);
}

// ---- UIInput ----

UIInput* UIInput::current() { return CurrentScope<UIInput>::slot; }

UILabel* UIInput::targetLabel() const { return label ? label.get() : GetComponent<UILabel>(); }

void UIInput::Awake() {
  UILabel* l = targetLabel();
  // The label's own text becomes the default, read before ShowText overwrites the label.
  if (l && defaultText.empty()) defaultText = l->text;
  ShowText();
}

void UIInput::SetValue(std::string v) {
  // Cut before comparing: with a limit of 3 and "abc" held, "abcd" changes nothing and runs no
  // actions. A limit of 0 or less means none.
  if (characterLimit > 0) v = std::string(Utf16Prefix(v, static_cast<size_t>(characterLimit)));
  if (v == value_) return;
  value_ = std::move(v);
  ShowText();
  RunActions(this, onChange);
}

std::string UIInput::DisplayedText() const {
  const UILabel* l = targetLabel();
  return l ? l->DisplayedText() : value_;
}

void UIInput::EnterText(const std::string& text) {
  SetSelected(true);
  Insert(text);
}

void UIInput::Submit() {
  // The actions run while the field is still selected. If one empties the value, deselecting
  // brings the default text back.
  RunActions(this, onSubmit);
  SetSelected(false);
}

void UIInput::SetSelected(bool on) {
  selected_ = on;
  ShowText();
}

void UIInput::ShowText() {
  UILabel* l = targetLabel();
  if (!l) return;
  if (!value_.empty()) {
    l->text = value_;
  } else {
    l->text = selected_ ? std::string() : defaultText;
  }
}

// ---- UIPopupList ----

UIPopupList* UIPopupList::current() { return CurrentScope<UIPopupList>::slot; }

void UIPopupList::SetValue(std::string v) {
  if (v == value_) return;
  value_ = std::move(v);
  RunActions(this, onChange);
}

// ---- UTF-16 lengths ----

std::string_view Utf16Prefix(std::string_view s, size_t units) {
  size_t used = 0, end = 0;
  for (size_t pos = 0; pos < s.size();) {
    // Code points above 0xFFFF take two UTF-16 units.
    const size_t u = NextCodePoint(s, pos) > 0xFFFF ? 2 : 1;
    if (used + u > units) break;
    used += u;
    // Moves only past whole code points, so none is split: with 2 units, an "a" followed by a
    // two-unit character gives just "a".
    end = pos;
  }
  return s.substr(0, end);
}

}  // namespace engine
