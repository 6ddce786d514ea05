/*
 * Drives the widget controls as a player or a screen would, with clicks, presses and value
 * changes, and checks what is shown and which actions run. Controls report through lists of
 * EventDelegate actions, and while an action runs the control that sent it can be read from a
 * static current(). Input given through Input::Click or Input::Press is followed by Step before
 * its effect is checked, while values set directly are checked at once. A small screen component
 * that counts its calls stands at the receiving end of many of the tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/NetText.h"
#include "platform/UIControls.h"
#include "platform/WidgetFixture.h"

using namespace engine;

namespace {

/// A screen component whose handlers count their calls.
struct Screen : Component {
  int googleLogin = 0, slides = 0, clicks = 0;
  std::vector<std::string> seen;
  void OnClickGoogleLogin() { ++googleLogin; }
  // Records the name of the control that is current while the action runs, so a test can check
  // that current() was set during the call. The null check lets it also be called with no control
  // running.
  void SlideChange() {
    ++slides;
    if (UIProgressBar::current()) seen.push_back(UIProgressBar::current()->name());
  }
  // This one is reached as a component on the clicked object, while the two handlers above are
  // reached through an action list. Separate counters keep the two routes apart.
  void OnClick() override { ++clicks; }
};

class ButtonTest : public WidgetTest {
 protected:
  // The sprite has its name before the button is pointed at it, and the disabling test relies on
  // that name having become the normal sprite. The collider sits on the button's own object, the
  // sprite on a child.
  void SetUp() override {
    WidgetTest::SetUp();
    screen = GameObject::Create("Panel_option")->AddComponent<Screen>();
    obj = GameObject::Create("Btn_login");
    background = GameObject::Create("Background", obj)->AddComponent<UISprite>();
    background->spriteName = "Login_Google";
    obj->AddComponent<Collider>();
    button = obj->AddComponent<UIButton>();
    button->tweenTarget = background->gameObject();
  }
  // The step after the click lets a frame run, so callers can check the handlers' work as soon as
  // this returns.
  void Click() {
    Input::Click(obj);
    Step();
  }
  Screen* screen = nullptr;
  GameObject* obj = nullptr;
  UISprite* background = nullptr;
  UIButton* button = nullptr;
};

TEST_F(ButtonTest, AnActionIsAddedOnlyOnce) {
  // Each visit to the panel adds the handler again.
  for (int visit = 0; visit < 3; ++visit) {
    // Target and name are the same on each round, so the second and third calls add nothing and
    // one click later gives one call, not three.
    EventDelegate::Add(button->onClick,
                       EventDelegate(screen, "OnClickGoogleLogin", &Screen::OnClickGoogleLogin));
  }
  EXPECT_EQ(button->onClick.size(), 1u);
  Click();
  EXPECT_EQ(screen->googleLogin, 1);

  // Same name on another target, or another name on the same target, is a new action.
  auto* other = GameObject::Create("Other")->AddComponent<Screen>();
  EXPECT_TRUE(EventDelegate::Add(
      button->onClick, EventDelegate(other, "OnClickGoogleLogin", [other] { other->OnClickGoogleLogin(); })));
  EXPECT_TRUE(
      EventDelegate::Add(button->onClick, EventDelegate(screen, "Again", [this] { ++screen->googleLogin; })));
  // Refused although the function differs: equality rests on target and name, and the function
  // already in the list stays. The next click therefore runs three actions, two on screen (1 + 2 =
  // 3) and one on other.
  EXPECT_FALSE(EventDelegate::Add(button->onClick, EventDelegate(screen, "Again", [] {})));
  Click();
  EXPECT_EQ(screen->googleLogin, 3);
  EXPECT_EQ(other->googleLogin, 1);

  // The empty function is enough for a removal, because the entry is found by target and name. One
  // action on screen is left, so the next click takes its count from 3 to 4.
  EXPECT_TRUE(EventDelegate::Remove(button->onClick, EventDelegate(screen, "Again", [] {})));
  Click();
  EXPECT_EQ(screen->googleLogin, 4);
}

// The doomed action stands first in the list, so the click has to get past it to reach the live
// one. The last Add repeats an action that is already there, so a size of 1 means that the dead
// entry is gone and nothing was doubled.
TEST_F(ButtonTest, ActionsOfDestroyedTargetsAreSkippedAndDropped) {
  auto* doomed = GameObject::Create("Doomed")->AddComponent<Screen>();
  EventDelegate::Add(button->onClick,
                     EventDelegate(doomed, "OnClickGoogleLogin", &Screen::OnClickGoogleLogin));
  EventDelegate::Add(button->onClick,
                     EventDelegate(screen, "OnClickGoogleLogin", &Screen::OnClickGoogleLogin));
  // The target must be gone before the click is handled, hence the immediate form.
  DestroyImmediate(doomed->gameObject());
  Click();
  EXPECT_EQ(screen->googleLogin, 1);
  EventDelegate::Add(button->onClick,
                     EventDelegate(screen, "OnClickGoogleLogin", &Screen::OnClickGoogleLogin));
  EXPECT_EQ(button->onClick.size(), 1u);
}

TEST_F(ButtonTest, ClickRunsActionsAndHandlersWithTheButtonAsCurrent) {
  screen->gameObject()->SetParent(obj);  // not on the button: gets no click itself
  auto* handler = obj->AddComponent<Screen>();
  std::string clicked;
  // An action can do without a target and be known by its name alone. The button's name is read
  // inside the action, since current() is null again once the click has been handled.
  EventDelegate::Add(button->onClick, EventDelegate("read", [&] { clicked = UIButton::current()->name(); }));
  Click();
  EXPECT_EQ(clicked, "Btn_login");
  EXPECT_EQ(handler->clicks, 1);
  EXPECT_EQ(screen->clicks, 0);
  EXPECT_EQ(UIButton::current(), nullptr);
}

// Disabling also turns the collider off, so the same Click helper that runs the action once at the
// end runs nothing in between. Enabling must bring back both the collider and the normal sprite.
TEST_F(ButtonTest, DisablingSwitchesTheTouchAreaAndShowsTheDisabledSprite) {
  int runs = 0;
  EventDelegate::Add(button->onClick, EventDelegate("count", [&] { ++runs; }));
  button->SetDisabledSprite("Btn_off");
  EXPECT_EQ(button->normalSprite(), "Login_Google");  // taken from the sprite at creation
  button->SetIsEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(obj->GetComponent<Collider>()->enabled());
  EXPECT_EQ(background->spriteName, "Btn_off");
  Click();
  EXPECT_EQ(runs, 0);
  button->SetIsEnabled(true);
  EXPECT_EQ(background->spriteName, "Login_Google");
  Click();
  EXPECT_EQ(runs, 1);
}

TEST_F(ButtonTest, SettingTheShownStateSpriteChangesTheTargetNow) {
  button->SetNormalSprite("Btn_Synth_select");
  // Normal and hover get the same name, so the checks here and after the release hold whichever of
  // the two states the button rests in.
  button->SetHoverSprite("Btn_Synth_select");
  EXPECT_EQ(background->spriteName, "Btn_Synth_select");
  button->SetPressedSprite("Btn_pressed");
  EXPECT_EQ(background->spriteName, "Btn_Synth_select");  // not the shown state
  // Press and release are sent apart, with a frame after each, so that the pressed state can be
  // seen between them.
  Input::Press(obj, true);
  Step();
  EXPECT_EQ(button->state(), UIButton::State::Pressed);
  EXPECT_EQ(background->spriteName, "Btn_pressed");
  Input::Press(obj, false);
  Step();
  EXPECT_EQ(background->spriteName, "Btn_Synth_select");
}

// Each thrower is added ahead of a harmless neighbour: the component before another component, the
// action before another action. The neighbours' counts of 1 show that one failure does not cut off
// those behind it, and the last check shows that the frame was still closed properly.
TEST_F(ButtonTest, AThrowingClickHandlerIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void OnClick() override { throw std::runtime_error("bad click"); }
  };
  obj->AddComponent<Thrower>();
  auto* after = obj->AddComponent<Screen>();
  EventDelegate::Add(button->onClick,
                     EventDelegate("throws", [] { throw std::runtime_error("bad action"); }));
  EventDelegate::Add(button->onClick,
                     EventDelegate(screen, "OnClickGoogleLogin", &Screen::OnClickGoogleLogin));
  LogCapture log;
  Click();
  EXPECT_TRUE(log.Contains("bad click"));
  EXPECT_TRUE(log.Contains("bad action"));
  EXPECT_EQ(after->clicks, 1);
  EXPECT_EQ(screen->googleLogin, 1);
  EXPECT_FALSE(Runtime::Get().inFrame);
}

TEST_F(WidgetTest, SliderClampsReadsBackAsSetAndRunsChangeActionsOnChange) {
  auto* screen = GameObject::Create("Option")->AddComponent<Screen>();
  auto* slider = GameObject::Create("Slider_bgm")->AddComponent<UISlider>();
  auto* fill = GameObject::Create("Foreground", slider->gameObject())->AddComponent<UISprite>();
  fill->type = UISprite::Type::Filled;
  slider->foregroundWidget = fill;
  EventDelegate::Add(slider->onChange, EventDelegate(screen, "SlideChange", &Screen::SlideChange));
  // The same action again, which must not be added twice; otherwise the totals below would grow by
  // two for each change.
  EventDelegate::Add(slider->onChange, EventDelegate(screen, "SlideChange", &Screen::SlideChange));

  struct Case {
    float set, read;
    int changes;  // total so far
  };
  // The clamped value is compared with the one held, not the value passed in. From 0.37, setting
  // -0.5 gives 0 and counts as change 2, and setting 0 then changes nothing. 1.5 gives 1 as change
  // 3, and 2 clamps to the same 1. Not-a-number reads as 0, which differs from 0.01 and so is
  // change 5.
  const Case cases[] = {
      {0.37f, 0.37f, 1}, {0.37f, 0.37f, 1},
      {-0.5f, 0.0f, 2},  {0.0f, 0.0f, 2},
      {1.5f, 1.0f, 3},   {2.0f, 1.0f, 3},
      {0.01f, 0.01f, 4}, {std::numeric_limits<float>::quiet_NaN(), 0.0f, 5},
  };
  for (const Case& c : cases) {
    slider->SetValue(c.set);
    // Compared exactly: a value within the range must come back as it was given, with no rounding
    // to steps.
    EXPECT_EQ(slider->value(), c.read) << c.set;
    EXPECT_EQ(fill->fillAmount(), c.read) << c.set;
    EXPECT_EQ(screen->slides, c.changes) << c.set;
  }
  EXPECT_EQ(screen->seen.front(), "Slider_bgm");
  EXPECT_EQ(UIProgressBar::current(), nullptr);

  // The silent form stores the value but runs no action, so the total stays at 5.
  slider->SetValueSilently(0.5f);
  EXPECT_EQ(slider->value(), 0.5f);
  EXPECT_EQ(screen->slides, 5);
}

// The alpha set on the bar must arrive unchanged at the foreground widget, which has its own
// alpha.
TEST_F(WidgetTest, ProgressBarAlphaReachesItsWidgets) {
  auto* bar = GameObject::Create("Progress Bar")->AddComponent<UIProgressBar>();
  auto* fg = GameObject::Create("Foreground", bar->gameObject())->AddComponent<UISprite>();
  bar->foregroundWidget = fg;
  bar->SetAlpha(0.3f);
  EXPECT_EQ(bar->alpha(), 0.3f);
  EXPECT_EQ(fg->alpha(), 0.3f);
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndReportsChanges) {
  GameObject* box = GameObject::Create("Checkbox_ViewYN");
  box->AddComponent<Collider>();
  auto* toggle = box->AddComponent<UIToggle>();
  auto* mark = GameObject::Create("Checkmark", box)->AddComponent<UISprite>();
  toggle->activeSprite = mark;
  std::vector<bool> seen;
  EventDelegate::Add(toggle->onChange,
                     EventDelegate("seen", [&] { seen.push_back(UIToggle::current()->value()); }));
  // One frame runs before the first check, which expects the mark to be invisible because the
  // toggle starts out off.
  Step();
  EXPECT_EQ(mark->alpha(), 0.0f);
  Input::Click(box);
  Step();
  EXPECT_TRUE(toggle->value());
  EXPECT_EQ(mark->alpha(), 1.0f);
  // The click has already turned the toggle on, so of these two calls the second alone is
  // reported. The list therefore reads true from the click, then false.
  toggle->SetValue(true);  // unchanged: no event
  toggle->SetValue(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, InputShowsPromptThenEnteredTextAndClicksReachCode) {
  GameObject* field = GameObject::Create("MNickInput");
  field->AddComponent<Collider>();
  auto* label = field->AddComponent<UILabel>();
  // The text has to be on the label before the input is added, because the input takes its prompt
  // from there.
  label->text = "Enter a nickname";
  auto* input = field->AddComponent<UIInput>();
  auto* handler = field->AddComponent<Screen>();  // the screen's on-click handler
  EXPECT_EQ(input->defaultText, "Enter a nickname");
  EXPECT_EQ(label->text, "Enter a nickname");

  Input::Click(field);
  Step();
  EXPECT_EQ(handler->clicks, 1);
  EXPECT_TRUE(input->isSelected());
  EXPECT_EQ(label->text, "");  // editing an empty field shows nothing

  // The counters are attached after the click, so they count edits alone. Insert is the first
  // change and clearing the value the second, while Submit runs its own list and adds no change.
  int changes = 0, submits = 0;
  EventDelegate::Add(input->onChange, EventDelegate("c", [&] { ++changes; }));
  EventDelegate::Add(input->onSubmit, EventDelegate("s", [&] { ++submits; }));
  input->Insert("fisher");
  EXPECT_EQ(input->value(), "fisher");
  EXPECT_EQ(label->text, "fisher");
  input->Submit();
  EXPECT_EQ(submits, 1);
  EXPECT_FALSE(input->isSelected());
  // Submit has ended the selection, so an empty value now brings the prompt back. While the field
  // was selected, the same empty value showed nothing.
  input->SetValue("");
  EXPECT_EQ(label->text, "Enter a nickname");
  EXPECT_EQ(changes, 2);
}

TEST_F(WidgetTest, TheDriverReadsShownTextAndTypesIntoFields) {
  GameObject* field = GameObject::Create("FNickInput");
  auto* label = field->AddComponent<UILabel>();
  // The bracketed parts are colour markup and do not belong to the text a reader sees, so the
  // expected text is the bare word.
  label->text = "[999999]Nickname[-]";
  auto* input = field->AddComponent<UIInput>();
  // Both casts start from a plain Component pointer, so the interfaces must be found at run time
  // without knowing the control's type.
  auto* entry = dynamic_cast<TextEntry*>(static_cast<Component*>(input));
  auto* shown = dynamic_cast<const TextSource*>(static_cast<Component*>(input));
  ASSERT_TRUE(entry && shown);
  EXPECT_EQ(shown->DisplayedText(), "Nickname");
  entry->EnterText("Angler");
  EXPECT_EQ(input->value(), "Angler");
  EXPECT_EQ(dynamic_cast<const TextSource*>(static_cast<Component*>(label))->DisplayedText(), "Angler");
}

TEST_F(WidgetTest, InputLimitCountsUtf16UnitsAndNeverSplitsACharacter) {
  auto* input = GameObject::Create("Input")->AddComponent<UIInput>();
  input->characterLimit = 8;
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The limit is neither bytes nor characters. The third case has nine characters of three bytes
  // but one unit each, so eight stay. The emoji takes two units: after seven digits it would make
  // 9 and is dropped whole, after six it makes exactly 8 and stays.
  const Case cases[] = {
      {"12345678", "12345678"},
      {"123456789", "12345678"},
      {"\xEB\x82\x9A\xEC\x8B\x9C\xEA\xBE\xBC\xEB\x82\x9A\xEC\x8B\x9C\xEA\xBE\xBC\xEB\x82\x9A\xEC\x8B\x9C"
       "\xEA\xBE\xBC",
       "\xEB\x82\x9A\xEC\x8B\x9C\xEA\xBE\xBC\xEB\x82\x9A\xEC\x8B\x9C\xEA\xBE\xBC\xEB\x82\x9A\xEC\x8B"
       "\x9C"},                                // 9 -> 8
      {"1234567\xF0\x9F\x90\x9F", "1234567"},  // the fish emoji needs two units
      {"123456\xF0\x9F\x90\x9F", "123456\xF0\x9F\x90\x9F"},
  };
  for (const Case& c : cases) {
    input->SetValue(c.typed);
    EXPECT_EQ(input->value(), c.kept) << c.typed;
    EXPECT_LE(Utf16Length(input->value()), 8u);
  }
}

TEST_F(WidgetTest, PopupListPassesTheChosenText) {
  auto* list = GameObject::Create("List")->AddComponent<UIPopupList>();
  list->items = {"All", "Main", "Daily"};
  std::vector<std::string> chosen;
  EventDelegate::Add(list->onChange,
                     EventDelegate("pick", [&] { chosen.push_back(UIPopupList::current()->value()); }));
  // Choosing the same entry twice in a row is one change, so the list records Daily once.
  list->SetValue("Daily");
  list->SetValue("Daily");
  list->SetValue("Main");
  EXPECT_EQ(chosen, (std::vector<std::string>{"Daily", "Main"}));
}

}  // namespace

TEST_F(WidgetTest, ActivateButtonClosesItsPopupAndAnOpenButtonShowsIt) {
  GameObject* popup = GameObject::Create("Popup_Basic");
  GameObject* camera = GameObject::Create("Camera", popup);
  // The closing button lies inside the part it hides, so its own click also takes it out of reach.
  // The opening button stands outside the popup and can still be clicked.
  GameObject* close = GameObject::Create("bt1", camera);
  close->AddComponent<Collider>();
  auto* hide = close->AddComponent<UIButtonActivate>();
  hide->target = camera;
  hide->state = false;
  GameObject* open = GameObject::Create("Button_Open");
  open->AddComponent<Collider>();
  // The state is left at its default here, and the click below shows that this default switches
  // the target on.
  open->AddComponent<UIButtonActivate>()->target = camera;

  Input::Click(close);
  Step();
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_FALSE(Input::IsClickable(close));  // hidden with its popup
  Input::Click(open);
  Step();
  EXPECT_TRUE(camera->activeSelf());

  hide->target = nullptr;  // without a target a click changes nothing
  Input::Click(close);
  Step();
  EXPECT_TRUE(camera->activeSelf());
}
