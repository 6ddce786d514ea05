/*
 * Checks scene files from text to running objects: ParseSceneText turns text into descriptions,
 * Scenes builds the objects on a later frame, and templates are copied with Instantiate. The
 * fixture registers a Probe component whose callbacks append to the shared list gCalls, which
 * shows the order in which the engine calls them. A load needs the component type registered, the
 * assets folder in place and then a Step to complete. The tests that call the parser directly need
 * no fixture, and they compare whole error messages, including file and line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// One list for all probes, in call order. SetUp empties it, and a test empties it again before the
// step it wants to look at.
std::vector<std::string> gCalls;

struct Probe : Component {
  std::string id;
  int count = 0;
  float speed = 0;
  Weak<GameObject> target;
  Weak<Probe> partner;
  // The entry starts with id, so the fields from the file have to be set before Awake runs;
  // otherwise the name in front of the dot would be empty.
  void Awake() override { gCalls.push_back(id + ".Awake"); }
  void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
  void Start() override { gCalls.push_back(id + ".Start"); }
  void OnLevelWasLoaded(int index) override { gCalls.push_back(id + ".Loaded" + std::to_string(index)); }
  void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
};

class SceneFiles : public testenv::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gCalls.clear();
    // Scene files name components and fields by these texts. Anything not registered is refused
    // with an error, so a new field of Probe needs a line here before a scene can set it.
    ComponentRegistry::Register<Probe>("Probe")
        .Field("id", &Probe::id)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("target", &Probe::target)
        .Field("partner", &Probe::partner);
    UseTempAssets();
    // Pairs each build index with a scene name. The index comes back as activeBuildIndex and as
    // the argument of OnLevelWasLoaded.
    WriteAsset("scenes/build-index.txt", "11 Scene_main\n16 Scene_Title\n");
  }
};

TEST_F(SceneFiles, LoadBuildsObjectsWithFieldsAndReferences) {
  WriteAsset("scenes/Scene_Title.scene", R"s(
object "UI Root (2D)" layer=5
object "UI Root (2D)/Camera" tag="UI"
  position (1, 2, 3)
  component Probe
    id = "cam"
    count = 3
    speed = 1.5
    target = @"UI Root (2D)/Camera/Label_Title"
    partner = @"UI Root (2D)/Camera/Label_Title"
object "UI Root (2D)/Camera/Label_Title" active=false
  component Probe
    id = "label"
)s");
  auto op = Scenes::LoadSceneAsync("Scene_Title");
  EXPECT_FALSE(op->isDone);  // completes on a later frame
  Step();
  ASSERT_TRUE(op->isDone);
  EXPECT_TRUE(op->succeeded);
  EXPECT_EQ(Scenes::activeSceneName(), "Scene_Title");
  EXPECT_EQ(Scenes::activeBuildIndex(), 16);
  GameObject* cam = GameObject::Find("UI Root (2D)/Camera");
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->tag, "UI");
  EXPECT_EQ(cam->transform.localPosition(), (Vector3{1, 2, 3}));
  auto* p = cam->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->count, 3);
  EXPECT_FLOAT_EQ(p->speed, 1.5f);
  // The label is listed after the camera and is inactive, yet the reference finds it: references
  // are resolved once the objects exist, whatever their order or state.
  EXPECT_EQ(p->target.get(), cam->Child("Label_Title"));
  // A component listed later in the file is there to be referred to.
  ASSERT_NE(p->partner.get(), nullptr);
  EXPECT_EQ(p->partner->id, "label");
  EXPECT_EQ(GameObject::Find("UI Root (2D)")->layer, 5);
}

TEST_F(SceneFiles, SceneLoadedReachesEveryComponentBeforeTheNewScenesStarts) {
  WriteAsset("scenes/Scene_Title.scene",
             "object \"Keeper\" persistent\n  component Probe\n    id = \"keep\"\n");
  WriteAsset(
      "scenes/Scene_main.scene",
      "object \"A\"\n  component Probe\n    id = \"a\"\nobject \"A/B\"\n  component Probe\n    id = \"b\"\n");
  Scenes::LoadSceneAsync("Scene_Title");
  Step();
  // Removes the calls of the first load, so that the list below covers the second one only.
  gCalls.clear();
  Scenes::LoadSceneAsync("Scene_main");
  Step();
  // Each new object gets Awake and OnEnable before the next object's turn. Then every component
  // hears of the load, the surviving one first, and only after that do the Starts run. "keep"
  // appears just once because it was set up by the first load and is not rebuilt.
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "keep.Loaded11",
                                      "a.Loaded11", "b.Loaded11", "a.Start", "b.Start"}));
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);  // persistent root survives
  gCalls.clear();
  Scenes::LoadSceneAsync("Scene_Title");
  Step();
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  // Replacing the scene destroys the child along with its root, and its component is told.
  EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "b.OnDestroy"), gCalls.end());
  // Loading the scene again makes a second persistent root: removing duplicates is the singletons' job.
  EXPECT_EQ(Runtime::Get().ObjectsNamed("Keeper").size(), 2u);
}

TEST_F(SceneFiles, MalformedFilesNameFileAndLineAndKeepTheCurrentScene) {
  // Kept in a named string because the table stores plain pointers; the text has to outlive the
  // cases that point into it.
  const std::string deep = "object \"A\"\n  component Probe\n    tints = " + std::string(100000, '[');
  struct Case {
    const char* text;
    const char* message;
  };
  // Lines count from 1, and the file name is put in front when the log is checked.
  // 9223372036854775808 is 2^63, one more than the largest signed 64-bit number, so it must be
  // refused rather than wrapped to a negative.
  const Case cases[] = {
      {"object \"A\"\n  component NoSuchType\n", ":2: unknown component type NoSuchType"},
      {"object \"A\"\n  component Probe\n    nofield = 1\n", ":3: component Probe has no field nofield"},
      {"object \"A/B\"\n", ":1: parent \"A\" must be listed before \"A/B\""},
      {"object \"A\"\nobject \"A/B\"\nobject \"A/B\"\n", ":3: object \"A/B\" is listed twice"},
      {"object \"A\"\n  component Probe\n    id = \"unclosed\n", ":3: unclosed quote"},
      {"object \"A\"\n  component Probe\n    count = \"three\"\n",
       ":3: Probe.count: expected a whole number"},
      {"object \"A\"\n  component Probe\n    target = @\"Nowhere\"\n",
       ":3: Probe.target: no object at Nowhere"},
      // A damaged download nesting lists without end is refused, not followed down the stack.
      {deep.c_str(), ":3: lists nested deeper than 64 levels"},
      {"object \"A\"\n  component Probe\n    count = 9223372036854775808\n",
       ":3: whole number out of range: 9223372036854775808"},
  };
  // A good scene is made current first, so that after the failed loads there is something to find
  // still standing.
  WriteAsset("scenes/Scene_main.scene", "object \"Main\"\n");
  Scenes::LoadSceneAsync("Scene_main");
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteAsset("scenes/Scene_Title.scene", c.text);
    LogCapture log;
    auto op = Scenes::LoadSceneAsync("Scene_Title");
    Step();
    // A failed load also completes: isDone turns true and succeeded tells the outcome. Code that
    // waits for isDone would otherwise wait for ever.
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->succeeded);
    EXPECT_EQ(log.Count(LogLevel::Error, std::string("Scene_Title.scene") + c.message), 1);
    EXPECT_EQ(GameObject::Find("A"), nullptr);  // nothing half-built is left
  }
  EXPECT_NE(GameObject::Find("Main"), nullptr);
  LogCapture log;
  auto op = Scenes::LoadSceneAsync("Scene_Missing");
  Step();
  EXPECT_FALSE(op->succeeded);
  EXPECT_NE(GameObject::Find("Main"), nullptr);
  // A refused name from outside is quoted cut short, not whole.
  const std::string longName = "../" + std::string(100000, 'x');
  op = Scenes::LoadSceneAsync(longName);
  Step();
  EXPECT_FALSE(op->succeeded);
  ASSERT_EQ(log.Count(LogLevel::Error, "scene name is not a plain name"), 1);
  // The refused name has over 100,000 characters, so a line below 1,000 can hold only part of it.
  for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 1000u);
  EXPECT_NE(GameObject::Find("Main"), nullptr);
}

TEST_F(SceneFiles, TemplatesAreCopiedUnderTheNameTheCallerGives) {
  WriteAsset("2D/Prefebs/Panel_Stat_Ex.prefab",
             "object \"Panel_Stat_Ex\"\n  component Probe\n    id = \"stat\"\n    target = "
             "@\"Panel_Stat_Ex/Label\"\n"
             "object \"Panel_Stat_Ex/Label\"\n");
  GameObject* anchor = GameObject::Create("Anchor");
  Template t = LoadTemplate("2D/Prefebs/Panel_Stat_Ex");
  ASSERT_TRUE(t);
  // Without a name the copy is called after the template with "(Clone)" added; a name given by the
  // caller is used as it stands.
  GameObject* a = Instantiate(t, anchor);
  GameObject* b = Instantiate(t, anchor, std::string("100_row"));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name(), "Panel_Stat_Ex(Clone)");
  EXPECT_EQ(b->name(), "100_row");
  EXPECT_EQ(a->GetComponent<Probe>()->target.get(), a->Child("Label"));  // references stay inside the copy
  EXPECT_EQ(GameObject::Find("Anchor/Panel_Stat_Ex(Clone)"), a);
  // Copies a live object instead of a template. Its current name gets the suffix, and the
  // reference to Label moves to the new copy's own child.
  GameObject* c = Instantiate(b);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name(), "100_row(Clone)");
  EXPECT_EQ(c->GetComponent<Probe>()->target.get(), c->Child("Label"));
  LogCapture log;
  EXPECT_FALSE(LoadTemplate("2D/Prefebs/Missing"));
  EXPECT_EQ(log.Count(LogLevel::Error, "template not found: 2D/Prefebs/Missing"), 1);
  EXPECT_FALSE(LoadTemplate("../etc/passwd"));
}

TEST(SceneText, ColourValuesAreNotTakenForCommentsTrailingCommentsStillAre) {
  // The sign # opens both comments and colours. Directly after "=" or inside a list it is a
  // colour; after a finished value it starts a comment. #FF800080 reads in pairs as red 255, green
  // 128, blue 0 and alpha 128.
  SceneDesc d = ParseSceneText(
      "# a scene\n"
      "object \"Point light\"   # the stage light\n"
      "  component Probe\n"
      "    tint = #FF800080   # half-transparent orange\n"
      "    tints = [#000000, #FFFFFF]\n",
      "light.scene");
  ASSERT_EQ(d.objects.size(), 1u);
  const auto& f = d.objects[0].components[0].fields;
  ASSERT_EQ(f.size(), 2u);
  ASSERT_TRUE(f[0].value.As<Color>());
  EXPECT_EQ(*f[0].value.As<Color>(), Color::FromBytes(255, 128, 0, 128));
  ASSERT_TRUE(f[1].value.As<ValueList>());
  EXPECT_EQ(*(*f[1].value.As<ValueList>())[1].As<Color>(), Color::FromBytes(255, 255, 255));
}

TEST(SceneText, QuotedTextsReadEscapesAnywhereAndRefuseBrokenOnes) {
  // Long enough to put an escape or the closing quote far from the start of the text.
  const std::string run(300, 'p');
  struct Case {
    std::string quoted;
    std::string text;   // what the field holds
    const char* error;  // nullptr: read
  };
  const std::vector<Case> cases = {
      {R"("")", "", nullptr},
      {"\"UI Root (2D)/Camera/" + run + "\"", "UI Root (2D)/Camera/" + run, nullptr},
      {R"("\"quoted\" first")", "\"quoted\" first", nullptr},
      {R"("tab\tand line\nin the middle")", "tab\tand line\nin the middle", nullptr},
      {"\"" + run + "\\\\\"", run + "\\", nullptr},
      {R"("unclosed)", "", "unclosed quote"},
      {R"("an escaped quote is no end\")", "", "unclosed quote"},
      {R"("dangling \)", "", "unfinished escape"},
      {R"("bad \q escape")", "", "unknown escape \\q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    const std::string text = "object \"A\"\n  component Probe\n    id = " + c.quoted + "\n";
    if (c.error != nullptr) {
      try {
        ParseSceneText(text, "q.scene");
        // Reached only when no exception came. It records the failure and lets the remaining cases
        // run.
        ADD_FAILURE() << "accepted";
      } catch (const SceneFileError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("q.scene:3: ") + c.error);
      }
      continue;
    }
    const SceneDesc d = ParseSceneText(text, "q.scene");
    ASSERT_EQ(d.objects.size(), 1u);
    const auto& fields = d.objects[0].components[0].fields;
    ASSERT_EQ(fields.size(), 1u);
    ASSERT_TRUE(fields[0].value.As<std::string>());
    EXPECT_EQ(*fields[0].value.As<std::string>(), c.text);
  }
}

TEST(SceneText, ListsNestAsDeepAsJsonAndNoDeeper) {
  // nested(2) writes tints = [[]], so the lists hold no values and depth is the only thing that
  // can be refused.
  auto nested = [](int levels) {
    return "object \"A\"\n  component Probe\n    tints = " + std::string(levels, '[') +
           std::string(levels, ']') + "\n";
  };
  EXPECT_NO_THROW(ParseSceneText(nested(64), "ok.prefab"));
  try {
    // 64 passes and 65 fails, which fixes the limit from both sides; an off-by-one in the depth
    // count would break one of the two checks.
    ParseSceneText(nested(65), "deep.prefab");
    ADD_FAILURE() << "65 levels accepted";
  } catch (const SceneFileError& e) {
    EXPECT_STREQ(e.what(), "deep.prefab:3: lists nested deeper than 64 levels");
  }
}

TEST(SceneText, LinesReadAlikeWhateverTheirEndingsAndEachFaultNamesItsLine) {
  // One scene written with every line ending, blank and comment lines, and no final line feed.
  const std::string body[] = {
      "# a scene",
      "object \"UI Root (2D)\" persistent layer=5",
      "",
      "\tobject \"UI Root (2D)/Camera\" active=false tag=\"UI\"   # hidden",
      "    position (0, 10.5, -2)",
      "    component Probe",
      "      id = \"cam\"",
      "      count = 3",
      "object \"objects\"",
      "  component Probe",
      "    objects = [1, none, \"x\"]",
  };
  // The third ending adds an empty line after each line of the body. The content must read the
  // same while the line numbers grow.
  for (const std::string ending : {"\n", "\r\n", "\r\n\n"}) {
    SCOPED_TRACE(testing::PrintToString(ending));
    std::string text;
    // The ending goes in front of each line but the first, which leaves the last line without one.
    for (const std::string& line : body) text += (text.empty() ? "" : ending) + line;
    const SceneDesc d = ParseSceneText(text, "e.scene");
    ASSERT_EQ(d.objects.size(), 3u);
    const ObjectDesc& root = d.objects[0];
    EXPECT_TRUE(root.persistent);
    EXPECT_EQ(root.layer, 5);
    const int step = ending == std::string("\r\n\n") ? 2 : 1;  // lines per line of the body
    EXPECT_EQ(root.line, 1 + step);
    const ObjectDesc& cam = d.objects[1];
    // The quoted path is split at its last slash, so the parent's path keeps its spaces and
    // brackets.
    EXPECT_EQ(cam.name, "Camera");
    EXPECT_EQ(cam.parentPath, "UI Root (2D)");
    EXPECT_FALSE(cam.active);
    EXPECT_EQ(cam.tag, "UI");
    EXPECT_EQ(cam.position.y, 10.5f);
    EXPECT_EQ(cam.position.z, -2.0f);
    ASSERT_EQ(cam.components.size(), 1u);
    EXPECT_EQ(cam.components[0].type, "Probe");
    ASSERT_EQ(cam.components[0].fields.size(), 2u);
    EXPECT_EQ(cam.components[0].fields[1].name, "count");
    // Whole numbers are held as long long whatever the component's field is; fitting them to the
    // field is left to the scene load.
    ASSERT_TRUE(cam.components[0].fields[1].value.As<long long>());
    EXPECT_EQ(*cam.components[0].fields[1].value.As<long long>(), 3);
    EXPECT_EQ(cam.components[0].fields[1].line, 1 + 7 * step);
    // Both the object and its field are called "objects", so the keyword object must be matched as
    // a whole word and not as the start of a longer one.
    EXPECT_EQ(d.objects[2].name, "objects");
    ASSERT_TRUE(d.objects[2].components[0].fields[0].value.As<ValueList>());
  }
  struct Case {
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"position (1, 2)\n", "f.scene:1: position before any object"},
      {"component Probe\n", "f.scene:1: component before any object"},
      {"object \"A\"\n  id = 1\n", "f.scene:2: field id outside a component"},
      {"object \"A\"\r\nobject \"A/B\" persistent\r\n", "f.scene:2: only a root object can be persistent"},
      {"object \"A\" colour=1\n", "f.scene:1: unknown or mistyped object setting colour"},
      {"object \"A\" active=1\n", "f.scene:1: unknown or mistyped object setting active"},
      {"object \"\"\n", "f.scene:1: bad object path \"\""},
      {"object \"A//B\"\n", "f.scene:1: bad object path \"A//B\""},
      {"object \"A\"\n\n  scale (1, 2, 3, 4)\n", "f.scene:3: a vector has at most three parts"},
      {"object \"A\"\n  rotation (1)\n", "f.scene:2: a vector needs two or three parts"},
      {"object \"A\"\n  position (1, 2) 3\n", "f.scene:2: unexpected text after position"},
      {"object \"A\"\n  component Probe extra\n", "f.scene:2: unexpected text after the component type"},
      {"object \"A\"\n  component Probe\n    id = \"x\" \"y\"\n",
       "f.scene:3: unexpected text after the value of id"},
      {"object \"A\"\n  component Probe\n    id \"x\"\n", "f.scene:3: expected '='"},
      {"object \"A\"\n  component Probe\n    id =\n", "f.scene:3: expected a value"},
      {"object \"A\"\n  component Probe\n    id = maybe\n", "f.scene:3: unknown value maybe"},
      {"object \"A\"\n  component Probe\n    id = #FFF\n", "f.scene:3: a colour is #RRGGBB or #RRGGBBAA"},
      {"object \"A\"\n  component Probe\n    id = 1.2.3\n", "f.scene:3: bad number"},
      {"object \"A\"\n  component Probe\n    id = [1 2]\n", "f.scene:3: expected ','"},
      {"object A\n", "f.scene:1: expected a quoted text"},
      {"= 1\n", "f.scene:1: expected a name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseSceneText(c.text, "f.scene");
      ADD_FAILURE() << "accepted";
    } catch (const SceneFileError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

TEST_F(SceneFiles, ACopiedRowKeepsReferencesOutsideItselfOnTheOriginals) {
  WriteAsset("scenes/Scene_main.scene", R"s(
object "UI"
object "UI/Grid"
object "UI/Grid/Row" active=false
  component Probe
    id = "row"
    target = @"UI/Title"
object "UI/Grid/Row/Icon"
object "UI/Title"
)s");
  Scenes::LoadSceneAsync("Scene_main");
  Step();
  GameObject* grid = GameObject::Find("UI/Grid");
  // The row is inactive, and Child still returns it.
  GameObject* row = grid->Child("Row");
  GameObject* copy = Instantiate(row, grid);
  ASSERT_NE(copy, nullptr);
  // The title lies outside the copied row, so the copy points to the same object as the original
  // does. Only references to something within the copied part move along with it, as the template
  // test shows.
  EXPECT_EQ(copy->GetComponent<Probe>()->target.get(), GameObject::Find("UI/Title"));
  EXPECT_NE(copy->Child("Icon"), nullptr);
  EXPECT_FALSE(copy->activeSelf());  // copied as it stands in the file
}

}  // namespace
