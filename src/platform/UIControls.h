#pragma once
// Interactive widgets as state: button, toggle, progress bar and slider, text
// entry, drop-down list. Each runs its action list when its state changes; while
// the actions run, `current()` names the widget that ran them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/TextWidget.h"
#include "platform/UIEvents.h"
#include "platform/UIWidgets.h"

namespace engine {

class UIButton : public Component {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  EventList onClick;
  /// The object whose sprite shows the state sprites; the button's own object when unset.
  Weak<GameObject> tweenTarget;

  /// Enabled and, when it has a touch area, with that area switched on.
  bool isEnabled() const;
  /// Switches the touch area (or, without one, the component) and shows the matching state.
  void SetIsEnabled(bool on);

  State state() const { return state_; }
  void SetState(State s);
  /// Unset state sprites other than normal leave the sprite as it is; an unset
  /// normal sprite is the target sprite's name when the button first shows a state.
  const std::string& normalSprite() const { return sprites_[0]; }
  const std::string& hoverSprite() const { return sprites_[1]; }
  const std::string& pressedSprite() const { return sprites_[2]; }
  const std::string& disabledSprite() const { return sprites_[3]; }
  /// Setting the sprite of the state shown also changes the target sprite now.
  void SetNormalSprite(std::string name) { SetStateSprite(State::Normal, std::move(name)); }
  void SetHoverSprite(std::string name) { SetStateSprite(State::Hover, std::move(name)); }
  void SetPressedSprite(std::string name) { SetStateSprite(State::Pressed, std::move(name)); }
  void SetDisabledSprite(std::string name) { SetStateSprite(State::Disabled, std::move(name)); }
  void SetStateSprite(State s, std::string name);
  /// The sprite the state sprites are shown on, or null.
  UISprite* targetSprite() const;

  static UIButton* current();

  void Start() override { Init(); }
  void OnClick() override;
  void OnPress(bool pressed) override;

 private:
  void Init();
  std::string sprites_[4];
  State state_ = State::Normal;
  bool initialised_ = false;
};

class UIToggle : public Component {
 public:
  EventList onChange;
  /// Shown (alpha 1) while on, hidden (alpha 0) while off.
  Weak<UIWidget> activeSprite;

  bool value() const { return value_; }
  /// Runs the change actions when the state changes.
  void SetValue(bool on);
  /// Sets the state without running the actions (scene files).
  void SetValueSilently(bool on);

  static UIToggle* current();

  void Start() override;
  /// Clicks reach disabled handlers too: a disabled toggle ignores them.
  void OnClick() override {
    if (enabled()) SetValue(!value_);
  }

 private:
  void ShowState();
  bool value_ = false;
};

/// A bar showing a value from 0 to 1. A read returns the last value set, clamped.
class UIProgressBar : public Component {
 public:
  EventList onChange;
  /// A filled sprite here follows the value with its fill amount.
  Weak<UIWidget> foregroundWidget;
  Weak<UIWidget> backgroundWidget;

  float value() const { return value_; }
  /// Clamps to 0..1 (a non-number becomes 0) and runs the change actions when it changes.
  void SetValue(float v);
  /// Sets the value without running the actions (scene files).
  void SetValueSilently(float v);
  float alpha() const { return alpha_; }
  /// Applies to the foreground and background widgets too.
  void SetAlpha(float a);

  static UIProgressBar* current();

  void Start() override { ShowValue(); }

 private:
  void ShowValue();
  float value_ = 1;
  float alpha_ = 1;
};

class UISlider : public UIProgressBar {};

/// A text field. Its label shows the entered text, or the prompt while the text is empty.
class UIInput : public Component, public TextSource, public TextEntry {
 public:
  /// The label on the field's own object when unset.
  Weak<UILabel> label;
  /// The prompt; taken from the label's text at creation when left empty.
  std::string defaultText;
  /// Most UTF-16 units the text may hold; 0 means no limit.
  int characterLimit = 0;
  EventList onChange;
  EventList onSubmit;

  const std::string& value() const { return value_; }
  /// Cuts to the limit, updates the label and runs the change actions when it changes.
  void SetValue(std::string v);
  /// Typing: appends to the text.
  void Insert(std::string_view typed) { SetValue(value_ + std::string(typed)); }
  /// The Return key: runs the submit actions and ends the editing.
  void Submit();
  bool isSelected() const { return selected_; }
  void SetSelected(bool on);
  UILabel* targetLabel() const;

  static UIInput* current();

  /// What the field's label shows.
  std::string DisplayedText() const override;
  /// Typing from the driver: starts editing and appends.
  void EnterText(const std::string& text) override;

  void Awake() override;
  /// A click starts editing (not while disabled); other click handlers on the field run as well.
  void OnClick() override {
    if (enabled()) SetSelected(true);
  }

 private:
  void ShowText();
  std::string value_;
  bool selected_ = false;
};

/// Shows or hides `target` when clicked (popup close buttons set in scene files).
class UIButtonActivate : public Component {
 public:
  Weak<GameObject> target;
  bool state = true;
  void OnClick() override {
    if (enabled() && target) target->SetActive(state);
  }
};

/// A drop-down list; the change actions read the chosen text from `current()->value()`.
class UIPopupList : public Component {
 public:
  std::vector<std::string> items;
  EventList onChange;

  const std::string& value() const { return value_; }
  void SetValue(std::string v);
  void SetValueSilently(std::string v) { value_ = std::move(v); }

  static UIPopupList* current();

 private:
  std::string value_;
};

/// The longest prefix of at most `units` UTF-16 units, never splitting a character.
std::string_view Utf16Prefix(std::string_view utf8, size_t units);

}  // namespace engine
