/*
 * Follows a language change from the panel's toggles to the texts, tables, labels and sprites that
 * depend on it. Confirming a new choice saves it, sets the next scene, asks for the move, loads
 * the new documents and then reloads the registered tables. Fakes and loaders append to one shared
 * call list, so a test can compare the whole order at once. Components do part of their work when
 * added or activated and part in the next Step, which is why the set-up order matters in many
 * tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/language/ImageLocaleTranslator.h"
#include "core/language/LanguageFixture.h"
#include "core/language/LocalTableList.h"
#include "core/language/LocalTableSetter.h"
#include "core/language/Panel_LanguageSelect.h"
#include "core/language/UILabelTranslator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"
#include "support/fakes/FakeApp.h"
#include "support/fakes/FakeGameData.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Every step of a language change, in the order it happened.
std::vector<std::string>& Calls() {
  // One static list serves the loaders and both fakes. It outlives a test, so the fixture clears
  // it before and after each one.
  static std::vector<std::string> calls;
  return calls;
}

// A table loader that reads nothing: it notes that it was called and which document folder was
// current at that moment.
struct RecordingLoader : LocalTableSetter {
  std::string label;
  std::string seenFolder;
  void SetTabel() override {
    Calls().push_back("SetTabel " + label);
    seenFolder = EnumName(LocalHelper::langIDX);
  }
};

class LanguageSwitchTest : public testenv::LanguageTest {
 protected:
  void SetUp() override {
    LanguageTest::SetUp();
    Calls().clear();
    // The folders must be in place before WriteDoc puts files into them.
    UseTempFolders();
    for (const char* lang : {"en", "kr", "cn", "jp"}) {
      // The title equals the folder name, so a looked-up text tells which language's document was
      // read: "jp" can come only from the jp folder.
      WriteDoc(lang, "language_UI.json", std::string(R"([{"key": "Title", "title": ")") + lang + R"("}])");
      WriteDoc(lang, "language_server.json", "[]");
    }
    // Each step records what it saw: the scene it moves to, the documents it reads.
    auto& app = testenv::InstallFake<testenv::FakeApp>();
    // NextScene is read at the moment of the call, so the entry shows the right scene only if it
    // was set before the move was asked for.
    app.moveLoadingScene = [](bool loading) {
      Calls().push_back(std::string("MoveLoadingScene ") + (loading ? "true" : "false") + " to " +
                        SharedObject2::GetInstance()->NextScene);
    };
    testenv::InstallFake<testenv::FakeGameData>().loadFishInfoXml = [] {
      Calls().push_back("LoadFishInfoXml from " + EnumName(LocalHelper::langIDX));
    };
  }
  void TearDown() override {
    Calls().clear();
    LanguageTest::TearDown();
  }
  // The label may be set after AddComponent because SetTabel does not run until the next Step.
  RecordingLoader* AddLoader(GameObject* on, const std::string& label) {
    auto* loader = on->AddComponent<RecordingLoader>();
    loader->label = label;
    return loader;
  }
  // A language panel with four toggles, a confirm button and the settings popup it returns to.
  Panel_LanguageSelect* MakePanel() {
    GameObject* panel = GameObject::Create("Panel_Language");
    auto* select = panel->AddComponent<Panel_LanguageSelect>();
    // The toggle's index stands for the language: 0 English, 1 Korean, 2 Chinese, 3 Japanese.
    for (int i = 0; i < 4; ++i) {
      select->toggle.emplace_back(
          GameObject::Create("Toggle" + std::to_string(i), panel)->AddComponent<engine::UIToggle>());
    }
    select->confirmBtn = GameObject::Create("Confirm", panel)->AddComponent<engine::UIButton>();
    GameObject* popup = GameObject::Create("Popup_Setting");
    popup->SetActive(false);
    select->settingPopup = popup;
    // The panel's start-up needs the toggles and the button assigned above, so it runs here. Tests
    // set the saved language before calling MakePanel. Loaders already waiting start in this Step
    // too, which is why callers clear the call list afterwards.
    Step();
    return select;
  }
  // Switches one toggle on and the others off; an index outside the list would switch them all
  // off.
  void Choose(Panel_LanguageSelect* panel, int toggleOn) {
    for (std::size_t i = 0; i < panel->toggle.size(); ++i)
      panel->toggle[i]->SetValue(static_cast<int>(i) == toggleOn);
  }
};

TEST_F(LanguageSwitchTest, LoadersRegisterWhenTheyStartAndLoadOnce) {
  GameObject* manager = GameObject::Create("SceneManager");
  AddLoader(manager, "A");
  AddLoader(manager, "B");
  EXPECT_TRUE(Calls().empty());
  Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetTabel A", "SetTabel B"}));
  EXPECT_EQ(LocalTableList::Active().size(), 2u);
  // Further frames must not load the tables again.
  Step(3);
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(LanguageSwitchTest, ReloadRunsEveryLiveLoaderOnceInRegistrationOrder) {
  GameObject* manager = GameObject::Create("SceneManager");
  GameObject* other = GameObject::Create("Other");
  AddLoader(manager, "A");
  Step();
  AddLoader(other, "B");
  AddLoader(manager, "C");
  Step();
  // Drops the loads made at start-up, so that the list holds the reload alone.
  Calls().clear();
  // B sits in the middle of the list (A 0, B 1, C 2). Its entry turns null and is skipped by the
  // reload, while C keeps index 2.
  engine::DestroyImmediate(other);

  LocalTableList::Active().SetLocalTabel();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetTabel A", "SetTabel C"}));
  EXPECT_EQ(LocalTableList::Active().size(), 3u);  // never shortened
  EXPECT_EQ(LocalTableList::Active().at(1), nullptr);
}

TEST_F(LanguageSwitchTest, AnInstalledListTakesTheRegistrations) {
  LocalTableList owned;
  LocalTableList::SetActive(&owned);
  AddLoader(GameObject::Create("SceneManager"), "A");
  Step();
  EXPECT_EQ(owned.size(), 1u);
  // The list is a local of this test, so it must be detached before it goes out of scope. The
  // default list is active again and is still empty, since the loader registered with the
  // installed one.
  LocalTableList::SetActive(nullptr);
  EXPECT_EQ(LocalTableList::Active().size(), 0u);
}

// The fourth toggle has no influence, because Japanese is also the answer when nothing is on. With
// {false, true, true, true} the second toggle is the first one on, so Korean wins; an empty list
// gives Japanese.
TEST(ChosenLanguage, TheFirstOfTheFirstThreeTogglesDecidesElseJapanese) {
  struct Case {
    std::vector<bool> on;
    LOCAL_LANGUAGE chosen;
  };
  const Case cases[] = {
      {{true, false, false, false}, LOCAL_LANGUAGE::EN},  {{false, true, false, false}, LOCAL_LANGUAGE::KR},
      {{false, false, true, false}, LOCAL_LANGUAGE::CN},  {{false, false, false, true}, LOCAL_LANGUAGE::JP},
      {{false, false, false, false}, LOCAL_LANGUAGE::JP}, {{true, true, false, false}, LOCAL_LANGUAGE::EN},
      {{false, true, true, true}, LOCAL_LANGUAGE::KR},    {{}, LOCAL_LANGUAGE::JP},
  };
  for (const Case& c : cases) EXPECT_EQ(Panel_LanguageSelect::ChosenLanguage(c.on), c.chosen);
}

TEST_F(LanguageSwitchTest, ThePanelShowsTheSavedLanguage) {
  SavedLanguage::Set(LOCAL_LANGUAGE::CN);
  Panel_LanguageSelect* panel = MakePanel();
  EXPECT_EQ(panel->currentState, LOCAL_LANGUAGE::CN);
  std::vector<bool> on;
  for (auto& t : panel->toggle) on.push_back(t->value());
  EXPECT_EQ(on, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(panel->confirmBtn->onClick.size(), 1u);
}

TEST_F(LanguageSwitchTest, ConfirmingTheSavedLanguageOnlyReturnsToTheSettings) {
  SavedLanguage::Set(LOCAL_LANGUAGE::KR);
  AddLoader(GameObject::Create("SceneManager"), "A");
  Panel_LanguageSelect* panel = MakePanel();
  Calls().clear();

  // The toggles still show Korean, the saved language, so there is no scene move and no reload:
  // the panel just hides and the popup opens.
  engine::EventDelegate::Execute(panel->confirmBtn->onClick);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(panel->settingPopup->activeSelf());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(SavedLanguage::Get(), LOCAL_LANGUAGE::KR);
}

TEST_F(LanguageSwitchTest, ChangingTheLanguageSavesItLoadsItsTextsAndReloadsEveryTableOnce) {
  SavedLanguage::Set(LOCAL_LANGUAGE::EN);
  // English is loaded as well as saved, so the later switch has to replace real tables instead of
  // filling empty ones.
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  GameObject* manager = GameObject::Create("SceneManager");
  RecordingLoader* a = AddLoader(manager, "A");
  RecordingLoader* b = AddLoader(manager, "B");
  Panel_LanguageSelect* panel = MakePanel();
  // A value that is not empty, so that the check for "" below proves the change cleared it.
  SharedObject2::GetInstance()->m_BeforScene = "Scene_Myinfo_RE";
  Calls().clear();

  Choose(panel, 3);
  engine::EventDelegate::Execute(panel->confirmBtn->onClick);

  EXPECT_EQ(SavedLanguage::Get(), LOCAL_LANGUAGE::JP);
  EXPECT_EQ(panel->currentState, LOCAL_LANGUAGE::JP);
  EXPECT_EQ(LocalHelper::GetLangUI("Title").title, "jp");
  EXPECT_EQ(SharedObject2::GetInstance()->m_BeforScene, "");
  EXPECT_EQ(SharedObject2::GetInstance()->NextScene, "Scene_main");
  // The order matters: the scene is set before the move, the fish data is read once the folder is
  // already DOC_JP, and the loaders follow in registration order.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"MoveLoadingScene false to Scene_main",
                                               "LoadFishInfoXml from DOC_JP", "SetTabel A", "SetTabel B"}));
  EXPECT_EQ(a->seenFolder, "DOC_JP");  // the texts switched before any table was read again
  EXPECT_EQ(b->seenFolder, "DOC_JP");
}

TEST_F(LanguageSwitchTest, WithoutAPersistentManagerTheChangeIsLoggedAndStillCompletes) {
  Subsystems::Reset();
  AddLoader(GameObject::Create("SceneManager"), "A");
  Panel_LanguageSelect* panel = MakePanel();
  Calls().clear();
  Choose(panel, 1);
  LogCapture log;
  engine::EventDelegate::Execute(panel->confirmBtn->onClick);
  EXPECT_EQ(log.Count(LogLevel::Debug, "IScenes.MoveLoadingScene"), 1);
  EXPECT_EQ(log.Count(LogLevel::Debug, "IGameData.LoadFishInfoXml"), 1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetTabel A"}));
  EXPECT_EQ(SavedLanguage::Get(), LOCAL_LANGUAGE::KR);
}

class LabelTranslatorTest : public LanguageSwitchTest {
 protected:
  void SetUp() override {
    // The base set-up has already written UI documents with a Title row; the writes below replace
    // the English and Korean ones.
    LanguageSwitchTest::SetUp();
    WriteDoc("en", "language_UI.json", R"([{"key": "Option_Title", "title": "Options"}])");
    WriteDoc("kr", "language_UI.json", R"([{"key": "Option_Title", "title": "옵션"}])");
    WriteAsset("misc/language_local.json", R"([{"key": "tip1", "en": "Reel in", "kr": "감으세요"}])");
    // A translator may look its key up as soon as it is added, so the texts have to be loaded
    // before any label is made.
    LocalHelper::Init(LOCAL_LANGUAGE::EN);
  }
};

TEST_F(LabelTranslatorTest, TheTrimmedDesignTextIsTheKeyAndIsKeptAcrossShowings) {
  GameObject* label = GameObject::Create("Label");
  auto* text = label->AddComponent<engine::UILabel>();
  // The text is set before the translator is added, because on an active object with a label the
  // translation happens inside AddComponent, without a Step.
  text->text = "  Option_Title \n";
  auto* translator = label->AddComponent<UILabelTranslator>();
  EXPECT_EQ(text->text, "Options");
  EXPECT_EQ(translator->localTextLabel.get(), text);
  EXPECT_EQ(translator->langTag, "Option_Title");
  EXPECT_TRUE(translator->isTranslated);

  // Hiding and showing makes the translator run again. It looks up the stored langTag; the shown
  // text "Options" is no key and would give the not-found marker.
  label->SetActive(false);
  LocalHelper::Init(LOCAL_LANGUAGE::KR);
  label->SetActive(true);  // the text is "Options" now; the key stays
  EXPECT_EQ(text->text, "옵션");
}

TEST_F(LabelTranslatorTest, AnEmptyKeyStaysEmptyWithoutALogLine) {
  LogCapture log;
  GameObject* label = GameObject::Create("Label");
  auto* text = label->AddComponent<engine::UILabel>();
  // A single blank trims to an empty key. That is treated as no text at all, so neither the
  // not-found marker nor its warning appears.
  text->text = " ";
  label->AddComponent<UILabelTranslator>();
  EXPECT_EQ(text->text, "");
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(LabelTranslatorTest, LocalLabelsReadTheBuiltInTableInTheSavedLanguage) {
  SavedLanguage::Set(LOCAL_LANGUAGE::KR);
  GameObject* label = GameObject::Create("Label");
  // While the object is inactive the translator waits, which leaves time to set isLocalLang.
  // Otherwise the key would be looked up in the UI table first.
  label->SetActive(false);
  auto* text = label->AddComponent<engine::UILabel>();
  text->text = "tip1";
  label->AddComponent<UILabelTranslator>()->isLocalLang = true;
  label->SetActive(true);
  // English is the loaded language here and Korean the saved one, so this text shows that local
  // labels go by the saved one.
  EXPECT_EQ(text->text, "감으세요");
}

TEST_F(LabelTranslatorTest, ALabelThatAppearsLaterInTheFrameIsTranslatedAtItsEnd) {
  GameObject* label = GameObject::Create("Label");
  auto* translator = label->AddComponent<UILabelTranslator>();
  // There is no label to translate yet, so the work is put off to the end of the frame.
  EXPECT_FALSE(translator->isTranslated);
  auto* text = label->AddComponent<engine::UILabel>();
  text->text = " Option_Title";
  Step();
  EXPECT_EQ(text->text, "Options");
  EXPECT_EQ(translator->langTag, "Option_Title");

  GameObject* never = GameObject::Create("Never");
  auto* untouched = never->AddComponent<UILabelTranslator>();
  Step(2);
  EXPECT_FALSE(untouched->isTranslated);
}

// Both atlases hold a sprite named "btn" in different sizes, so the size a sprite ends up with
// tells which atlas it came from.
class ImageTranslatorTest : public LanguageSwitchTest {
 protected:
  void SetUp() override {
    LanguageSwitchTest::SetUp();
    WriteAsset("ResourceBundle/Atlas/en/ui_local.atlas",
               R"({"sprites": [{"name": "btn", "width": 120, "height": 48}]})");
    WriteAsset("ResourceBundle/Atlas/kr/ui_local.atlas",
               R"({"sprites": [{"name": "btn", "width": 96, "height": 40}]})");
  }
  // The object is returned inactive; the test activates it once the saved language is set, and
  // that runs the translator.
  GameObject* MakeSprite(bool fixed) {
    GameObject* obj = GameObject::Create("Sprite");
    obj->SetActive(false);
    auto* sprite = obj->AddComponent<engine::UISprite>();
    sprite->atlas = std::make_shared<engine::Atlas>();
    sprite->atlas->name = "UI_Local";  // as the editor spelt it
    sprite->spriteName = "btn";
    // Starts locked to the width, so that Free afterwards shows the translator released the ratio.
    sprite->keepAspectRatio = engine::UISprite::AspectRatio::BasedOnWidth;
    // 10 by 10 matches neither an atlas entry nor the fixed size of 200 by 64, so an untouched
    // sprite can be recognised.
    sprite->SetDimensions(10, 10);
    auto* t = obj->AddComponent<ImageLocaleTranslator>();
    t->isFixedSize = fixed;
    t->width = 200;
    t->height = 64;
    return obj;
  }
};

TEST_F(ImageTranslatorTest, TheSpriteTakesTheSavedLanguagesAtlasAndItsOwnSize) {
  SavedLanguage::Set(LOCAL_LANGUAGE::KR);
  GameObject* obj = MakeSprite(false);
  obj->SetActive(true);
  const auto& s = *obj->GetComponent<engine::UISprite>();
  ASSERT_TRUE(s.atlas);
  EXPECT_EQ(s.atlas->name, "ui_local");
  EXPECT_EQ(s.spriteName, "btn");
  EXPECT_EQ(s.width, 96);
  EXPECT_EQ(s.height, 40);
  EXPECT_EQ(s.keepAspectRatio, engine::UISprite::AspectRatio::Free);
  EXPECT_EQ(obj->GetComponent<ImageLocaleTranslator>()->localLanguage, LOCAL_LANGUAGE::KR);
}

TEST_F(ImageTranslatorTest, AFixedSizeSpriteKeepsTheEditorSize) {
  // DEFAULT reads the English atlas, where "btn" is 120 by 48. The fixed size still wins, but the
  // atlas is replaced all the same.
  SavedLanguage::Set(LOCAL_LANGUAGE::DEFAULT);
  GameObject* obj = MakeSprite(true);
  obj->SetActive(true);
  const auto& s = *obj->GetComponent<engine::UISprite>();
  ASSERT_TRUE(s.atlas);
  EXPECT_EQ(s.width, 200);
  EXPECT_EQ(s.height, 64);
  EXPECT_NE(s.atlas->Find("btn"), nullptr);
}

TEST_F(ImageTranslatorTest, AMissingAtlasIsLoggedAndTheSpriteIsLeftAsItWas) {
  SavedLanguage::Set(LOCAL_LANGUAGE::JP);  // no Japanese atlas written
  GameObject* obj = MakeSprite(false);
  LogCapture log;
  obj->SetActive(true);
  EXPECT_TRUE(log.Contains("ui_local"));
  // The editor's spelling is still there, so the old atlas was kept and not swapped for an empty
  // one.
  EXPECT_EQ(obj->GetComponent<engine::UISprite>()->atlas->name, "UI_Local");
  EXPECT_EQ(obj->GetComponent<engine::UISprite>()->width, 10);
}

}  // namespace
