/*
 * Sets widget fields by name through the component registry, as scene data does, and checks the
 * typed members that result. The helper looks a type up, makes and attaches the component, then
 * hands each value to its field's setter, which answers with an empty string or with the reason
 * for refusing. Other tests give setters bad values, follow a click through a stored action to a
 * component's named message, and load a whole scene from text.
 */
#include <gtest/gtest.h>

#include "platform/ComponentRegistry.h"
#include "platform/Input.h"
#include "platform/Scenes.h"
#include "platform/Tween.h"
#include "platform/UIControls.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/WidgetFixture.h"

using namespace engine;

namespace {

/// Makes a registered component on `obj` and sets its fields as a scene file would.
Component* FromFile(GameObject* obj, const std::string& type,
                    const std::vector<std::pair<std::string, Value>>& values,
                    const PathResolver& resolve = {}) {
  const ComponentType* t = ComponentRegistry::Find(type);
  if (!t) {
    // ADD_FAILURE records the failure without leaving the function, so the null return has to
    // follow it.
    ADD_FAILURE() << "unregistered " << type;
    return nullptr;
  }
  // Attached first, as the scene loader does, then the fields.
  Component* c = obj->AddComponentInstance(ComponentRegistry::Make(*t));
  for (const auto& [field, value] : values) {
    const ComponentType::Field* f = t->FindField(field);
    if (!f) {
      ADD_FAILURE() << type << " has no field " << field;
      // An unknown field fails the test but the remaining ones are still set, so one run reports
      // each wrong name.
      continue;
    }
    // The resolver turns object paths inside a value into objects. It is empty by default, which
    // is enough for fields that name no object.
    EXPECT_EQ(f->set(c, value, resolve), "") << type << "." << field;
  }
  return c;
}

TEST_F(WidgetTest, WidgetTypesTakeTheirEditorFieldsByName) {
  UseTempAssets();
  // The sprite below refers to this atlas by its path, so the file has to exist before that field
  // is set.
  WriteAsset("2D/Atlas/itematlas.atlas",
             R"({"sprites": [{"name": "Icon_aqua", "width": 64, "height": 48}]})");
  GameObject* o = GameObject::Create("Widgets");
  // The helper returns the base type; the cast holds because the type name passed in and the class
  // are the same.
  auto* label = static_cast<UILabel*>(FromFile(o, "UILabel",
                                               {{"text", "[FF0000]Lv.[-]"},
                                                {"color", Color{1, 0, 0, 1}},
                                                {"font", "gamefont"},
                                                {"effectStyle", "Outline"},
                                                {"width", 120}}));
  EXPECT_EQ(label->text, "[FF0000]Lv.[-]");
  EXPECT_EQ(label->effectStyle, UILabel::Effect::Outline);
  EXPECT_EQ(label->width, 120);

  auto* sprite = static_cast<UISprite*>(FromFile(GameObject::Create("S"), "UISprite",
                                                 {{"atlas", "2D/Atlas/itematlas"},
                                                  {"spriteName", "Icon_aqua"},
                                                  {"type", "Filled"},
                                                  {"fillAmount", 0.5}}));
  ASSERT_NE(sprite->atlas, nullptr);
  EXPECT_TRUE(sprite->isValid());
  EXPECT_EQ(sprite->type, UISprite::Type::Filled);
  EXPECT_EQ(sprite->fillAmount(), 0.5f);

  auto* grid = static_cast<UIGrid*>(FromFile(
      GameObject::Create("G"), "UIGrid",
      {{"sorting", "Alphabetic"}, {"arrangement", "Vertical"}, {"maxPerLine", 1}, {"cellHeight", 80}}));
  EXPECT_EQ(grid->sorting, UIGrid::Sorting::Alphabetic);
  EXPECT_EQ(grid->arrangement, UIGrid::Arrangement::Vertical);
  EXPECT_EQ(grid->cellHeight, 80);

  auto* slider =
      static_cast<UISlider*>(FromFile(GameObject::Create("Slider_push"), "UISlider", {{"value", 1.7}}));
  // A value out of range is accepted and limited: 1.7 becomes 1. A refusal would already have
  // failed inside the helper.
  EXPECT_EQ(slider->value(), 1.0f);

  auto* panel = static_cast<UIPanel*>(FromFile(GameObject::Create("P"), "UIPanel",
                                               {{"clipping", "SoftClip"},
                                                {"clipCenter", Vector3{11.30548f, 19, 0}},
                                                {"clipSize", Vector3{300, 175, 0}},
                                                {"alpha", 0.3}}));
  // Two separate fields fill one region. They are given as three-part vectors, of which x and y
  // are used.
  EXPECT_EQ(panel->baseClipRegion, (ClipRegion{{11.30548f, 19}, {300, 175}}));
  EXPECT_EQ(panel->alpha(), 0.3f);

  auto* tween = static_cast<TweenPosition*>(FromFile(
      GameObject::Create("T"), "TweenPosition",
      {{"from", Vector3{0, 0, 0}}, {"to", Vector3{216, 0, 0}}, {"duration", 0.5}, {"method", "EaseInOut"}}));
  EXPECT_EQ(tween->to, (Vector3{216, 0, 0}));
  EXPECT_EQ(tween->method, UITweener::Method::EaseInOut);

  auto* path = static_cast<iTweenPath*>(FromFile(GameObject::Create("path3"), "iTweenPath",
                                                 {{"nodes", ValueList{Vector3{0, 0, 0}, Vector3{1, 2, 3}}}}));
  EXPECT_EQ(path->nodeCount(), 2);

  // These types are only looked up here, to show that each name is registered.
  for (const char* type :
       {"UIWidget", "UIAtlas", "UIButton", "UIToggle", "UIProgressBar", "UIInput", "UIPopupList", "UITable",
        "UIScrollView", "UIDragScrollView", "SpringPanel", "UICenterOnChild", "UISpriteAnimation",
        "TweenScale", "TweenAlpha", "TweenColor", "iTween"}) {
    EXPECT_NE(ComponentRegistry::Find(type), nullptr) << type;
  }
}

TEST_F(WidgetTest, BadFileValuesAreRefusedWithAReason) {
  const ComponentType* grid = ComponentRegistry::Find("UIGrid");
  // The component is attached to no object; the setters work on it as it is.
  auto c = ComponentRegistry::Make(*grid);
  // The whole text is compared, because it tells whoever wrote the file which names are accepted.
  EXPECT_EQ(grid->FindField("sorting")->set(c.get(), Value("ByName"), {}),
            "expected one of \"None\" \"Alphabetic\"");
  EXPECT_NE(grid->FindField("cellWidth")->set(c.get(), Value("wide"), {}), "");
  const ComponentType* button = ComponentRegistry::Find("UIButton");
  auto b = ComponentRegistry::Make(*button);
  // An action is a pair of target and message name. This list holds a bare name instead, and the
  // setter must give a reason.
  EXPECT_NE(button->FindField("onClick")->set(b.get(), Value(ValueList{Value("OnlyAName")}), {}), "");
}

/// A scene component whose operations are reachable by name.
struct Receiver : Component {
  int logins = 0;
  Receiver() {
    // The text is the only link between a button's action and this handler, so both sides must
    // spell it the same.
    RegisterMessage("OnClickGoogleLogin", [this](const Value&) { ++logins; });
  }
};

TEST_F(WidgetTest, ClickActionsFromAFileSendTheirMessage) {
  GameObject* target = GameObject::Create("ClickSettingBtn");
  auto* receiver = target->AddComponent<Receiver>();
  GameObject* btn = GameObject::Create("Btn_login");
  btn->AddComponent<Collider>();
  // Plays the part of the scene's lookup: one path leads to the target, any other gives null.
  PathResolver resolve = [&](const ObjectPath& p) { return p.path == "ClickSettingBtn" ? target : nullptr; };
  auto* button = static_cast<UIButton*>(FromFile(
      btn, "UIButton",
      {{"onClick", ValueList{Value(ValueList{ObjectPath{"ClickSettingBtn"}, "OnClickGoogleLogin"})}}},
      resolve));
  // The outer list holds the actions and the inner one is a single pair of target and message, so
  // exactly one action results.
  ASSERT_EQ(button->onClick.size(), 1u);
  // The same action added again by code is a no-op.
  EXPECT_FALSE(EventDelegate::Add(button->onClick, EventDelegate(target, "OnClickGoogleLogin")));
  Input::Click(btn);
  Step();
  // One, not two: had the repeated Add been taken, a single click would count twice.
  EXPECT_EQ(receiver->logins, 1);
}

TEST_F(WidgetTest, ComponentsMadeInCodeKnowTheirTypeName) {
  GameObject* o = GameObject::Create("Label_id");
  o->AddComponent<UILabel>();
  o->AddComponent<UISlider>();
  EXPECT_NE(o->GetComponentByName("UILabel"), nullptr);
  EXPECT_NE(o->GetComponentByName("UISlider"), nullptr);
  // The slider is found under its own type name only, although UIProgressBar is a registered name
  // as well.
  EXPECT_EQ(o->GetComponentByName("UIProgressBar"), nullptr);
}

}  // namespace

namespace {

TEST_F(WidgetTest, AScreenFileBuildsWorkingWidgets) {
  // Receiver is defined in this test, so it has to be registered before the scene that names it is
  // loaded.
  ComponentRegistry::Register<Receiver>("Receiver");
  UseTempAssets();
  WriteAsset("scenes/build-index.txt", "11 Scene_main\n");
  WriteAsset("scenes/Scene_main.scene", R"s(
object "UI"
  component Receiver
object "UI/Panel_option"
object "UI/Panel_option/Btn_login"
  component BoxCollider
  component UISprite
    spriteName = "Login_Google"
  component UIButton
    onClick = [[@"UI", "OnClickGoogleLogin"]]
    disabledSprite = "Btn_off"
object "UI/Panel_option/Label_id"
  component UILabel
    text = "[FFA500]guest[-]"
object "UI/List"
  component UIPanel
    clipping = "SoftClip"
    clipCenter = (0, 0, 0)
    clipSize = (200, 100, 0)
  component UIScrollView
    movement = "Vertical"
object "UI/List/UIGrid"
  component UIGrid
    sorting = "Alphabetic"
    maxPerLine = 1
    cellHeight = 50
object "UI/List/UIGrid/zzz9"
object "UI/List/UIGrid/100_A"
object "UI/List/UIGrid/yy1"
)s");
  auto op = Scenes::LoadSceneAsync("Scene_main");
  // The load is only started by the call above; its result and the objects it builds are looked at
  // after two frames.
  Step(2);
  ASSERT_TRUE(op->succeeded);
  auto* grid = GameObject::Find("UI/List/UIGrid");
  ASSERT_NE(grid, nullptr);
  // The scene lists zzz9, 100_A, yy1. Sorted by name, digits come before letters, which gives
  // 100_A, yy1, zzz9; with one per line and a cell height of 50 they stand at 0, -50 and -100.
  EXPECT_EQ(grid->FindChild("100_A")->transform.localPosition().y, 0);
  EXPECT_EQ(grid->FindChild("yy1")->transform.localPosition().y, -50);
  EXPECT_EQ(grid->FindChild("zzz9")->transform.localPosition().y, -100);
  // The colour codes around the word stay in the label's text but are left out of what it
  // displays.
  EXPECT_EQ(GameObject::Find("UI/Panel_option/Label_id")->GetComponent<UILabel>()->DisplayedText(), "guest");

  GameObject* btn = GameObject::Find("UI/Panel_option/Btn_login");
  Input::Click(btn);
  Step();
  // The action's path was resolved while the scene was loading, so the click on the button reaches
  // the component on "UI".
  EXPECT_EQ(GameObject::Find("UI")->GetComponent<Receiver>()->logins, 1);
  btn->GetComponent<UIButton>()->SetIsEnabled(false);
  // Disabling swaps the sprite on the button's own object at once, with no frame in between.
  EXPECT_EQ(btn->GetComponent<UISprite>()->spriteName, "Btn_off");
}

}  // namespace
