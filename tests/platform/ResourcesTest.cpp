/*
 * Checks typed resource loading, first through the built-in loader over an assets folder and then
 * through ResourceLoader over an in-memory source and an opened archive. A load goes from a path
 * without extension and a requested type to the bytes of the matching entry, and from there to an
 * object, which is shared between callers except for text assets. The built-in loader is global
 * and caches, so its fixture resets it around each test. Failures show as a null result plus log
 * lines, and the tests therefore count those lines as strictly as they check the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "platform/AssetArchiveWriter.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class BuiltInResources : public testenv::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Reset before and after the test, so that objects cached from one temporary folder are not
    // handed out while another is in use.
    Resources::ResetForTests();
    UseTempAssets();
  }
  void TearDown() override {
    Resources::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(BuiltInResources, EachTypeLoadsFromItsFile) {
  WriteAsset("2D/Prefebs/Panel_Stat_Ex.prefab", "object \"Panel_Stat_Ex\"\nobject \"Panel_Stat_Ex/Label\"\n");
  WriteAsset("misc/language_local.json", R"([{"key": "a", "en": "A"}])");
  // The length is passed because the data contains a zero byte, where a string built from the
  // pointer alone would end.
  WriteAsset("misc/csr.bytes", std::string("\x30\x82\x00\xff", 4));
  WriteAsset("2D/font/gamefont_en.font", R"({"size": 22, "style": "bold", "dynamicFont": "gamefont"})");
  WriteAsset("UI_Image/createno_click.texture", R"({"width": 128, "height": 64})");
  WriteAsset("Stage/Skybox/Materials/sky_day.material",
             R"({"color": [0.5, 0.25, 1], "renderQueue": 1000, "floats": {"_Rotation": 45},
                 "texture": "UI_Image/createno_click"})");
  WriteAsset("Sounds/bgm_title.audio", R"({"length": 12.5})");
  WriteAsset("Atlas/en/common.atlas",
             R"({"sprites": [{"name": "btn_ok", "width": 64, "height": 32}, {"name": "Icon_aqua"}]})");

  Template t = Resources::LoadTemplate("2D/Prefebs/Panel_Stat_Ex");
  ASSERT_TRUE(t);
  GameObject* copy = Instantiate(t);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->Child("Label"), nullptr);

  auto doc = Resources::Load<TextAsset>("misc/language_local");
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->name, "language_local");
  EXPECT_EQ(doc->text, R"([{"key": "a", "en": "A"}])");
  auto csr = Resources::Load<TextAsset>("misc/csr");
  ASSERT_TRUE(csr);
  // All four bytes must come back, including the zero and 0xff, which is never valid in UTF-8, so
  // the data is not treated as text on the way.
  EXPECT_EQ(csr->bytes(), (std::vector<unsigned char>{0x30, 0x82, 0x00, 0xff}));

  auto font = Resources::Load<Font>("2D/font/gamefont_en");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->name, "gamefont_en");
  EXPECT_EQ(font->size, 22);
  EXPECT_EQ(font->style, FontStyle::Bold);
  EXPECT_EQ(font->dynamicFont, "gamefont");

  auto sky = Resources::Load<Material>("Stage/Skybox/Materials/sky_day");
  ASSERT_TRUE(sky);
  // The file gives three parts; the fourth, alpha, is filled in as 1.
  EXPECT_EQ(sky->color, (Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(sky->renderQueue, 1000);
  EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 45);
  ASSERT_TRUE(sky->mainTexture);
  // Compares pointers: the material holds the very object that a direct load returns, so changing
  // the texture through one shows through the other.
  EXPECT_EQ(sky->mainTexture, Resources::Load<Texture>("UI_Image/createno_click"));
  EXPECT_EQ(sky->mainTexture->width, 128);
  EXPECT_EQ(sky->mainTexture->height, 64);

  auto clip = Resources::Load<AudioClip>("Sounds/bgm_title");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "bgm_title");
  EXPECT_FLOAT_EQ(clip->length, 12.5f);

  auto atlas = Resources::Load<Atlas>("Atlas/en/common");
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->sprites.size(), 2u);
  EXPECT_EQ(atlas->sprites[0].name, "btn_ok");
  EXPECT_EQ(atlas->sprites[0].width, 64);
  EXPECT_EQ(atlas->sprites[1].name, "Icon_aqua");
  // Find returns a pointer into the sprites vector, so it is good only while the atlas lives and
  // the vector is not resized. The next line shows that names are matched by exact case.
  EXPECT_EQ(atlas->Find("Icon_aqua"), &atlas->sprites[1]);
  EXPECT_EQ(atlas->Find("icon_aqua"), nullptr);
}

TEST_F(BuiltInResources, MarkerFilesTakeTheDefaults) {
  // An empty file and one with only white space are accepted as "all defaults" rather than
  // rejected as broken JSON.
  WriteAsset("Sounds/click.audio", "");
  WriteAsset("3D/Materials/plain.material", "  \n");
  auto clip = Resources::Load<AudioClip>("Sounds/click");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->length, 0);
  auto m = Resources::Load<Material>("3D/Materials/plain");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->color, Color{});
  EXPECT_EQ(m->renderQueue, 2000);
  EXPECT_FALSE(m->mainTexture);
}

// Every way of finding nothing: null, exactly one error line, no throw.
TEST_F(BuiltInResources, MissingOrBadPathGivesNullAndOneErrorLine) {
  // These two files exist so that a wrong case, a wrong type or a badly formed path has a near
  // match that it could hit by mistake.
  WriteAsset("2D/Prefebs/Rank_User.prefab", "object \"Rank_User\"\n");
  WriteAsset("Sounds/bgm.audio", "{}");
  struct Case {
    const char* what;
    std::function<bool()> load;  // true when something came back
  };
  // Case has to match even on file systems that ignore it, or content would load on one platform
  // and fail on another. "Sounds/../Sounds/bgm" and "Sounds//bgm" would both resolve to the
  // existing audio file, so they show that a path is refused for its form and not because nothing
  // is there.
  const std::vector<Case> cases = {
      {"template", [] { return Resources::LoadTemplate("2D/Prefebs/Rank_Fish") != nullptr; }},
      {"template, other case", [] { return Resources::LoadTemplate("2D/prefebs/Rank_User") != nullptr; }},
      {"text", [] { return Resources::Load<TextAsset>("misc/nothing") != nullptr; }},
      {"font", [] { return Resources::Load<Font>("2D/font/none") != nullptr; }},
      {"material", [] { return Resources::Load<Material>("3D/none") != nullptr; }},
      {"audio, other case", [] { return Resources::Load<AudioClip>("sounds/bgm") != nullptr; }},
      {"audio asked as text", [] { return Resources::Load<TextAsset>("Sounds/bgm") != nullptr; }},
      {"texture", [] { return Resources::Load<Texture>("UI_Image/none") != nullptr; }},
      {"atlas", [] { return Resources::Load<Atlas>("Atlas/en/none") != nullptr; }},
      {"climbs out", [] { return Resources::Load<AudioClip>("Sounds/../Sounds/bgm") != nullptr; }},
      {"absolute", [] { return Resources::Load<TextAsset>("/etc/hostname") != nullptr; }},
      {"empty segment", [] { return Resources::Load<AudioClip>("Sounds//bgm") != nullptr; }},
      {"empty", [] { return Resources::Load<Texture>("") != nullptr; }},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // Starts as true so that a load that throws, and so never assigns it, fails the next check as
    // well.
    bool found = true;
    EXPECT_NO_THROW(found = c.load()) << c.what;
    EXPECT_FALSE(found) << c.what;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.what;
  }
  // A second miss logs again.
  LogCapture log;
  EXPECT_FALSE(Resources::Load<TextAsset>("misc/nothing"));
  EXPECT_EQ(log.Count(LogLevel::Error, "misc/nothing"), 1);
}

TEST_F(BuiltInResources, LoadIfPresentIsQuietOnlyAboutWhatIsMissing) {
  WriteAsset("2D/Prefebs/Rank_User.prefab", "object \"Rank_User\"\n");
  WriteAsset("doc/en/table.csv", "a,b");
  WriteAsset("2D/font/broken.font", R"({"size": "big"})");
  std::filesystem::create_directories(std::filesystem::path(Settings::GetString("assets.dir", "")) /
                                      "doc/en/folder.txt");  // not a file: looked past
  // The file that doc/en/folder has to reach. The search must go on to the next extension when a
  // candidate name turns out to be a folder.
  WriteAsset("doc/en/folder.xml", "<x/>");
  struct Case {
    const char* what;
    std::function<bool()> load;  // true when something came back
    bool found;
    int errors;
  };
  ResourceLoader& r = Resources::BuiltIn();
  // A missing entry and a malformed path both log nothing here, whereas Load reports each of them.
  // A file that is present but cannot be read as its type, such as the font with a text for its
  // size, still gives its error line.
  const std::vector<Case> cases = {
      {"text", [&] { return r.LoadIfPresent<TextAsset>("doc/en/table") != nullptr; }, true, 0},
      {"text past a folder", [&] { return r.LoadIfPresent<TextAsset>("doc/en/folder") != nullptr; }, true, 0},
      {"missing text", [&] { return r.LoadIfPresent<TextAsset>("doc/en/none") != nullptr; }, false, 0},
      {"bad path", [&] { return r.LoadIfPresent<TextAsset>("doc/../etc") != nullptr; }, false, 0},
      {"template", [&] { return r.LoadIfPresent<const SceneDesc>("2D/Prefebs/Rank_User") != nullptr; }, true,
       0},
      {"missing template", [&] { return r.LoadIfPresent<const SceneDesc>("2D/Prefebs/None") != nullptr; },
       false, 0},
      {"damaged font", [&] { return r.LoadIfPresent<Font>("2D/font/broken") != nullptr; }, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    EXPECT_EQ(c.load(), c.found);
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
  }
  // Loads the folder case again to see which entry answered, since the table checks only that
  // something came back.
  auto t = r.LoadIfPresent<TextAsset>("doc/en/folder");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->text, "<x/>");
}

TEST_F(BuiltInResources, DamagedDataGivesNullAndOneErrorLineUnknownKeysAWarning) {
  // Each file breaks one rule: text for a number, an unknown style name, a colour of two parts, a
  // texture that does not exist, a sprite without a name, a negative length, and text that is not
  // JSON.
  WriteAsset("2D/font/broken.font", R"({"size": "big"})");
  WriteAsset("2D/font/style.font", R"({"style": "Heavy"})");
  WriteAsset("3D/bad.material", R"({"color": [1, 0]})");
  WriteAsset("3D/lost.material", R"({"texture": "UI_Image/none"})");
  WriteAsset("Atlas/en/bad.atlas", R"({"sprites": [{"width": 3}]})");
  WriteAsset("Sounds/neg.audio", R"({"length": -1})");
  WriteAsset("UI_Image/notjson.texture", "width=3");
  for (auto load : std::vector<std::function<bool()>>{
           [] { return !!Resources::Load<Font>("2D/font/broken"); },
           [] { return !!Resources::Load<Font>("2D/font/style"); },
           [] { return !!Resources::Load<Material>("3D/bad"); },
           [] { return !!Resources::Load<Material>("3D/lost"); },
           [] { return !!Resources::Load<Atlas>("Atlas/en/bad"); },
           [] { return !!Resources::Load<AudioClip>("Sounds/neg"); },
           [] { return !!Resources::Load<Texture>("UI_Image/notjson"); },
       }) {
    LogCapture log;
    EXPECT_FALSE(load());
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_LE(log.Count(LogLevel::Error), 2);  // a material's missing texture adds its own line
  }
  // The misspelt key is deliberate. An unknown key costs a warning that names it, while the clip
  // still loads.
  WriteAsset("Sounds/typo.audio", R"({"lenght": 3})");
  LogCapture log;
  auto clip = Resources::Load<AudioClip>("Sounds/typo");
  ASSERT_TRUE(clip);
  EXPECT_EQ(log.Count(LogLevel::Warning, "lenght"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(BuiltInResources, TextAssetsAreCopiesOtherTypesAreShared) {
  WriteAsset("doc/en/setting.xml", "<setting/>");
  WriteAsset("3D/Materials/fx.material", R"({"renderQueue": 2000})");
  auto a = Resources::Load<TextAsset>("doc/en/setting");
  ASSERT_TRUE(a);
  // Callers may edit a text asset freely: the next load hands out a new object with the content
  // and name of the file.
  a->text = "changed";
  a->name = "other";
  auto b = Resources::Load<TextAsset>("doc/en/setting");
  ASSERT_TRUE(b);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->text, "<setting/>");
  EXPECT_EQ(b->name, "setting");

  auto m1 = Resources::Load<Material>("3D/Materials/fx");
  // A shared object keeps the change for every later load of the same path, so code that wants a
  // private variant has to copy the material first.
  m1->renderQueue = 3000;
  EXPECT_EQ(Resources::Load<Material>("3D/Materials/fx")->renderQueue, 3000);
}

TEST_F(BuiltInResources, TextAssetTakesTheFirstExtensionInOrder) {
  WriteAsset("doc/en/table.csv", "csv");
  WriteAsset("doc/en/table.xml", "xml");
  // Both files match the path. The xml wins although csv sorts first by name and was written
  // first, so the order is the loader's own list of extensions.
  auto t = Resources::Load<TextAsset>("doc/en/table");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->text, "xml");
}

TEST_F(BuiltInResources, LoadAllOfAFolderSortedByPathAndOfOneTypeOnly) {
  WriteAsset("2D/font/gamefont_kr.font", "{}");
  WriteAsset("2D/font/gamefont_en.font", "{}");
  WriteAsset("2D/font/cjk/gamefont_jp.font", "{}");
  WriteAsset("2D/font/readme.txt", "not a font");
  // One unreadable file is logged and left out; the other fonts of the folder still load.
  WriteAsset("2D/font/broken.font", "[");
  // "2D/fonts" begins with the text "2D/font" but is another folder, so matching has to stop at
  // the slash.
  WriteAsset("2D/fonts/elsewhere.font", "{}");
  LogCapture log;
  auto fonts = Resources::LoadAll<Font>("2D/font");
  std::vector<std::string> names;
  for (auto& f : fonts) names.push_back(f->name);
  // The order follows the full path and not the bare name: "cjk/gamefont_jp" comes before
  // "gamefont_en" because c sorts before g.
  EXPECT_EQ(names, (std::vector<std::string>{"gamefont_jp", "gamefont_en", "gamefont_kr"}));
  EXPECT_EQ(log.Count(LogLevel::Error, "broken"), 1);
  // The same objects as single loads.
  EXPECT_EQ(fonts[1], Resources::Load<Font>("2D/font/gamefont_en"));

  // a.txt and a.json share the path doc/en/a and so count as one asset, for which txt wins. With
  // b.csv that makes two results. The slash at the end of the folder is accepted.
  WriteAsset("doc/en/a.txt", "1");
  WriteAsset("doc/en/a.json", "2");
  WriteAsset("doc/en/b.csv", "3");
  auto docs = Resources::LoadAll<TextAsset>("doc/en/");
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0]->text, "1");
  EXPECT_EQ(docs[1]->text, "3");

  log.Clear();
  // A folder with nothing in it is worth a warning and not an error, and the result is an empty
  // list.
  EXPECT_TRUE(Resources::LoadAll<Font>("2D/nothing").empty());
  EXPECT_EQ(log.Count(LogLevel::Warning, "2D/nothing"), 1);
  EXPECT_TRUE(Resources::LoadAll<Font>("../x").empty());
}

TEST_F(BuiltInResources, ChangingTheAssetsFolderStartsAFreshLoader) {
  WriteAsset("Sounds/a.audio", R"({"length": 1})");
  auto first = Resources::Load<AudioClip>("Sounds/a");
  ASSERT_TRUE(first);
  testenv::TempDir other;
  testenv::WriteFile(other.path() / "Sounds/a.audio", R"({"length": 2})");
  // The setting alone must make the loader start afresh, with no reset call. A clip still cached
  // from the first folder would give length 1 below.
  Settings::Set("assets.dir", other.str());
  auto second = Resources::Load<AudioClip>("Sounds/a");
  ASSERT_TRUE(second);
  EXPECT_FLOAT_EQ(second->length, 2);
}

// An archive stand-in: entries by name and kind, as an opened archive hands them out.
class MapSource : public ResourceSource {
 public:
  // Keyed by path and type together, so one name can stand for several resources, as
  // Prod_Item_Image does for an atlas and a texture.
  std::map<std::pair<std::string, ResourceType>, std::string> entries;
  std::optional<std::string> Read(const std::string& path, ResourceType type) const override {
    auto it = entries.find({path, type});
    // nullopt means that there is no such entry, which keeps it apart from an entry that exists
    // with empty content.
    if (it == entries.end()) return std::nullopt;
    return it->second;
  }
  std::vector<std::string> List(const std::string& folder, ResourceType type) const override {
    std::vector<std::string> out;
    for (auto& [key, bytes] : entries) {
      // A plain prefix comparison: the empty folder lists every entry of the type. The map is
      // ordered, so the paths come out sorted.
      if (key.second == type && key.first.compare(0, folder.size(), folder) == 0) out.push_back(key.first);
    }
    return out;
  }
  // Appears in the loader's error lines, which lets a test check that a failure names its source.
  std::string label() const override { return "test.twk"; }
};

TEST(ResourceLoaderOverASource, TypedLoadsWorkOverAnySourceOfBytes) {
  // There is no EngineTest fixture here, so the test resets the runtime itself before and after
  // creating objects from templates.
  Runtime::Reset();
  auto src = std::make_shared<MapSource>();
  src->entries[{"dance01", ResourceType::Template}] =
      "object \"dance01\"\n  component Animation\n    clips = [[\"dance01\", 2.0, \"loop\"]]\n";
  src->entries[{"balance", ResourceType::Text}] = "<balance/>";
  src->entries[{"Prod_Item_Image", ResourceType::Atlas}] = R"({"sprites": [{"name": "p1"}]})";
  src->entries[{"Prod_Item_Image", ResourceType::Texture}] = R"({"width": 512, "height": 512})";
  src->entries[{"broken", ResourceType::Template}] = "object \"a\"\nobject \"b\"\n";
  ResourceLoader loader(src);

  Template t = loader.LoadTemplate("dance01");
  ASSERT_TRUE(t);
  // The second load returns the same pointer, so templates are shared rather than parsed into a
  // new object each time.
  EXPECT_EQ(t, loader.LoadTemplate("dance01"));
  GameObject* made = Instantiate(t);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "dance01(Clone)");
  EXPECT_EQ(loader.Load<TextAsset>("balance")->text, "<balance/>");
  ASSERT_TRUE(loader.Load<Atlas>("Prod_Item_Image"));
  EXPECT_EQ(loader.Load<Texture>("Prod_Item_Image")->width, 512);
  EXPECT_TRUE(loader.Contains("balance", ResourceType::Text));
  EXPECT_FALSE(loader.Contains("balance", ResourceType::Font));
  EXPECT_EQ(loader.LoadAll<TextAsset>("").size(), 1u);

  LogCapture log;
  EXPECT_FALSE(loader.LoadTemplate("broken"));  // two roots
  // "balance" exists, but only as text; the type is part of the lookup, so this is a miss.
  EXPECT_FALSE(loader.Load<Font>("balance"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(log.Count(LogLevel::Error, "test.twk"), 2);
  Runtime::Reset();
}

// A source that can tell whether it has an entry without reading it, as a folder can.
class CountingSource : public MapSource {
 public:
  // mutable because Read is const in the interface yet has to count its calls.
  mutable int reads = 0;
  std::optional<std::string> Read(const std::string& path, ResourceType type) const override {
    ++reads;
    return MapSource::Read(path, type);
  }
  // Answers from the map without going through Read, so a mere question leaves the count alone.
  bool Has(const std::string& path, ResourceType type) const override {
    return entries.count({path, type}) > 0;
  }
};

TEST(ResourceLoaderOverASource, ContainsThenLoadReadsTheEntryOnce) {
  auto src = std::make_shared<CountingSource>();
  src->entries[{"balance", ResourceType::Text}] = "<balance/>";
  ResourceLoader loader(src);
  ASSERT_TRUE(loader.Contains("balance", ResourceType::Text));
  ASSERT_TRUE(loader.Load<TextAsset>("balance"));
  // One read serves both the question and the load. Text assets are handed out as new objects, yet
  // the second load below takes its content from the cache and the count stays at 1.
  EXPECT_EQ(src->reads, 1);
  EXPECT_TRUE(loader.Contains("balance", ResourceType::Text));  // cached: the source is not asked
  ASSERT_TRUE(loader.Load<TextAsset>("balance"));
  EXPECT_EQ(src->reads, 1);
}

TEST(ResourceLoaderOverASource, AnOpenedArchiveServesTypedLoadsByEntryName) {
  Runtime::Reset();
  auto bytes = BuildArchive(
      {{"Language", AssetKind::Text, "0,Hello\n"},
       {"Prod_Item_Image", AssetKind::Atlas, R"({"sprites": [{"name": "p1", "width": 8}]})"},
       {"Panel_Store_Prod_Package", AssetKind::Template, "object \"Panel_Store_Prod_Package\"\n"}});
  ASSERT_TRUE(bytes);
  std::shared_ptr<const AssetArchive> archive = AssetArchive::OpenMemory(*bytes, "popup.twk");
  ASSERT_TRUE(archive);
  ResourceLoader loader(std::make_shared<ArchiveSource>(archive));
  // Archive entries have bare names. The path is matched by its last part, so "doc/en/Language"
  // finds "Language", and the template path below works the same way.
  EXPECT_EQ(loader.Load<TextAsset>("doc/en/Language")->text, "0,Hello\n");
  auto atlas = loader.Load<Atlas>("Prod_Item_Image");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->Find("p1")->width, 8);
  EXPECT_TRUE(loader.LoadTemplate("2D/prefebs/Panel_Store_Prod_Package"));
  EXPECT_EQ(loader.LoadAll<TextAsset>("").size(), 1u);
  LogCapture log;
  EXPECT_FALSE(loader.Load<TextAsset>("Missing"));
  // The name given to OpenMemory is what the error line quotes, so a miss can be traced to its
  // archive.
  EXPECT_EQ(log.Count(LogLevel::Error, "popup.twk"), 1);
  Runtime::Reset();
}

}  // namespace
