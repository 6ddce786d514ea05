/*
 * Builds asset archives and manifests, good and damaged, and checks what the reader, the writer
 * and the twkpack tool accept. PackFolder writes a source tree whose first-level folders name the
 * asset kinds; its Pack runs ReadPackingFolder and BuildArchive, and the resulting bytes go to
 * AssetArchive. Where an archive has to be wrong, Zip writes raw entries instead, bypassing the
 * writer's checks. A refusal shows as an empty result together with logged lines, so most damage
 * tests look at both, using a LogCapture that must exist before the call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <zip.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/ArchiveManifest.h"
#include "platform/ArchiveZip.h"
#include "platform/AssetArchive.h"
#include "platform/AssetArchiveWriter.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Bytes deflate cannot shrink, so they sit in the zip as they are.
std::string NoiseBytes(std::size_t n, unsigned seed) {
  // mt19937 yields the same sequence for a given seed wherever it runs, so archives built from
  // these bytes can be compared byte for byte.
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng() & 0xff);
  return s;
}

// The explicit length of 16 is needed because the literal contains zero bytes; without it the
// string would end at the first of them. After the header comes noise, so the bytes look like a
// PNG only at the start.
const std::string kTexture = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + NoiseBytes(300, 7);

// A packing folder with one asset of every kind; "ui_en" exists both as atlas and as texture.
struct PackFolder {
  // Must stay ahead of `root`, whose initialiser uses it.
  testenv::TempDir dir;
  fs::path root = dir.path() / "fish";
  PackFolder() {
    testenv::WriteFile(root / "text/balance.xml", "<balance><hp>10</hp></balance>\n");
    testenv::WriteFile(root / "text/Global_Table.csv", "name,value\nspeed,3\n");
    testenv::WriteFile(root / "template/dance01.txt", "object dance01\n");
    testenv::WriteFile(
        root / "atlas/ui_en.json",
        R"({"sprites":[{"name":"btn_ok","width":64,"height":32},{"name":"icon","width":8,"height":8}]})");
    testenv::WriteFile(root / "texture/ui_en.png", kTexture);
    testenv::WriteFile(root / "font/gamefont.ttf", "font bytes");
    testenv::WriteFile(root / "audio/click.wav", "RIFF");
    testenv::WriteFile(root / "material/water.mat", "shader water");
    // Lies outside the kind folders and gets no entry: the packed archive lists eight assets, one
    // for each file above.
    testenv::WriteFile(root / ".gitkeep", "");
  }
  // Packs the tree as it is at the time of the call, so a test can change a file and pack again. A
  // failure is reported here and gives an empty string, which then also fails to open.
  std::string Pack(const std::optional<AssetKey>& main = AssetKey{"dance01", AssetKind::Template}) const {
    auto entries = ReadPackingFolder(root);
    EXPECT_TRUE(entries);
    auto bytes = entries ? BuildArchive(*entries, main) : std::nullopt;
    EXPECT_TRUE(bytes);
    return bytes.value_or("");
  }
};

struct ToolRun {
  // Stays -1 if the tool could not be started or did not exit normally, so it is never mistaken
  // for one of the tool's exit codes.
  int status = -1;
  std::string output;
};

ToolRun RunTool(const std::string& args) {
  // Error output is merged into the captured text, since the tests look for the tool's messages
  // there. The arguments go through a shell unchanged, so paths have to be wrapped with Q.
  std::string cmd = std::string("'") + TW_TOOLS_BIN_DIR "/twkpack/twkpack' " + args + " 2>&1";
  ToolRun run;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return run;
  // The pipe is drained to its end before pclose, so a tool with much output is not blocked while
  // its exit is awaited.
  char buf[512];
  while (std::size_t n = fread(buf, 1, sizeof buf, p)) run.output.append(buf, n);
  int rc = pclose(p);
  run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return run;
}

// Quotes a path for the shell. The path itself must not contain a single quote.
std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }

// Writes the entries in the given order and does not look at the index, so it can be missing,
// malformed or at odds with the other entries.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& files) {
  ZipWriter zip;
  std::string error;
  for (const auto& [path, bytes] : files) EXPECT_TRUE(zip.Add(path, bytes, error)) << error;
  return zip.Finish(error).value_or("");
}

// Well formed, 32 lower-case hex digits, so a refusal comes from the comparison and not from the
// format.
const std::string kHash = std::string(32, 'a');

}  // namespace

TEST(AssetArchive, LoadsEachAssetByExactNameAndKind) {
  PackFolder folder;
  auto archive = AssetArchive::OpenMemory(folder.Pack(), "fish");
  ASSERT_TRUE(archive);

  auto balance = archive->Load("balance", AssetKind::Text);
  ASSERT_TRUE(balance);
  EXPECT_EQ(balance->text(), "<balance><hp>10</hp></balance>\n");
  auto texture = archive->Load("ui_en", AssetKind::Texture);
  auto atlas = archive->Load("ui_en", AssetKind::Atlas);
  ASSERT_TRUE(texture && atlas);
  // The texture contains zero bytes, so this also shows that contents are not cut at the first
  // one.
  EXPECT_EQ(texture->text(), kTexture);
  auto sprites = ParseAtlas(atlas->text(), atlas->name());
  ASSERT_TRUE(sprites);
  ASSERT_EQ(sprites->size(), 2u);
  EXPECT_EQ((*sprites)[0].name, "btn_ok");
  EXPECT_EQ((*sprites)[0].width, 64);
  EXPECT_EQ((*sprites)[1].name, "icon");
  for (auto [name, kind] :
       {std::pair{"gamefont", AssetKind::Font}, std::pair{"click", AssetKind::AudioClip},
        std::pair{"water", AssetKind::Material}, std::pair{"Global_Table", AssetKind::Text}}) {
    EXPECT_TRUE(archive->Load(name, kind)) << name;
  }

  // Names are exact and kinds do not stand in for each other.
  EXPECT_FALSE(archive->Load("Balance", AssetKind::Text));
  // The name is the file name without its extension, so "balance" is found and "balance.xml" is
  // not.
  EXPECT_FALSE(archive->Load("balance.xml", AssetKind::Text));
  EXPECT_FALSE(archive->Load("balance", AssetKind::Template));
  EXPECT_FALSE(archive->Load(".gitkeep", AssetKind::Text));

  // Bytes are handed out as a copy.
  std::vector<std::uint8_t> bytes = balance->bytes();
  // Altering the copy must change neither the asset already held nor what a later Load returns.
  bytes[0] = 'X';
  EXPECT_EQ(balance->text()[0], '<');
  EXPECT_EQ(archive->Load("balance", AssetKind::Text)->text()[0], '<');
}

TEST(AssetArchive, LoadAllKeepsIndexOrderAndMainAssetIsMarked) {
  PackFolder folder;
  auto archive = AssetArchive::OpenMemory(folder.Pack(), "fish");
  ASSERT_TRUE(archive);
  std::vector<std::string> names;
  for (const AssetRef& a : archive->LoadAll())
    names.push_back(std::string(AssetKindName(a->kind())) + "/" + a->name());
  // Ordered by kind and then by name in byte order, which puts the capital of "Global_Table" ahead
  // of "balance".
  EXPECT_EQ(names, (std::vector<std::string>{"atlas/ui_en", "audio/click", "font/gamefont", "material/water",
                                             "template/dance01", "text/Global_Table", "text/balance",
                                             "texture/ui_en"}));
  ASSERT_TRUE(archive->MainAsset());
  // The main asset and the one found by name compare equal, so it is a marked entry of the list
  // and not a separate one.
  EXPECT_EQ(archive->MainAsset(), archive->Load("dance01", AssetKind::Template));

  auto plain = AssetArchive::OpenMemory(folder.Pack(std::nullopt), "fish");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->MainAsset());
}

TEST(AssetArchive, UnloadKeepsLoadedAssetsUsable) {
  PackFolder folder;
  auto archive = AssetArchive::OpenMemory(folder.Pack(), "fish");
  ASSERT_TRUE(archive);
  AssetRef balance = archive->Load("balance", AssetKind::Text);
  std::vector<AssetRef> all = archive->LoadAll();

  LogCapture cap;
  archive->Unload();
  EXPECT_TRUE(archive->IsUnloaded());
  EXPECT_FALSE(archive->Load("balance", AssetKind::Text));
  // Counted before LoadAll and MainAsset are called, so the single warning belongs to the Load
  // above.
  EXPECT_EQ(cap.Count(LogLevel::Warning, "unloaded"), 1);
  EXPECT_TRUE(archive->LoadAll().empty());
  EXPECT_FALSE(archive->MainAsset());

  // Destroys the archive object itself. The references taken earlier must keep their contents
  // alive on their own.
  archive.reset();
  EXPECT_EQ(balance->text(), "<balance><hp>10</hp></balance>\n");
  EXPECT_EQ(all.size(), 8u);
  EXPECT_EQ(all.back()->text(), kTexture);
}

TEST(AssetArchive, PackingIsReproducibleAndTheHashFollowsTheContent) {
  PackFolder folder;
  std::string first = folder.Pack();
  // Equal bytes from two runs mean that nothing which varies between them, such as the current
  // time, may get into the archive. The recorded hashes depend on this.
  EXPECT_EQ(folder.Pack(), first);
  // The new text has the same length as the old one, so the hash has to react to the content and
  // not to the size.
  testenv::WriteFile(folder.root / "text/balance.xml", "<balance><hp>11</hp></balance>\n");
  EXPECT_NE(ContentHash(folder.Pack()), ContentHash(first));
}

TEST(AssetArchive, ContentHashIsTheFirstHalfOfSha256) {
  // A SHA-256 digest has 64 hex digits; the first 32 of the well-known digest of "abc" are kept.
  EXPECT_EQ(ContentHash("abc"), "ba7816bf8f01cfea414140de5dae2223");
  EXPECT_EQ(ContentHash(""), "e3b0c44298fc1c149afbf4c8996fb924");
  EXPECT_TRUE(IsContentHash(ContentHash("x")));
  // Capital letters are not accepted, and the row below is one digit short.
  EXPECT_FALSE(IsContentHash("BA7816BF8F01CFEA414140DE5DAE2223"));
  EXPECT_FALSE(IsContentHash("ba7816bf8f01cfea414140de5dae222"));
}

TEST(AssetArchive, BytesThatDoNotMatchTheExpectedHashAreRefused) {
  PackFolder folder;
  std::string bytes = folder.Pack();
  EXPECT_TRUE(AssetArchive::OpenMemory(bytes, "fish.twk", ContentHash(bytes)));

  LogCapture cap;
  EXPECT_FALSE(AssetArchive::OpenMemory(bytes, "fish.twk", kHash));
  // A mismatch logs two lines: this one with the expected hash and then the general refusal.
  EXPECT_EQ(cap.Count(LogLevel::Error, "Content hash mismatch for fish.twk: expected " + kHash), 1);
  EXPECT_EQ(cap.Count(LogLevel::Error, "Asset archive refused (fish.twk)"), 1);

  testenv::WriteFile(folder.dir.path() / "fish.twk", bytes);
  EXPECT_TRUE(AssetArchive::OpenInFolder(folder.dir.path(), "fish.twk", ContentHash(bytes)));
  // The file is intact here; the expected hash is the one that differs, being taken from longer
  // bytes.
  EXPECT_FALSE(AssetArchive::OpenInFolder(folder.dir.path(), "fish.twk", ContentHash(bytes + "x")));
}

TEST(AssetArchive, DamagedArchivesAreRefusedWithALogLine) {
  PackFolder folder;
  std::string good = folder.Pack();
  std::string flipped = good;
  // Searches the archive for 60 bytes from the noise part of the texture and flips one bit of
  // them. This works because noise is stored unpacked; compressed bytes would not be found.
  // Neither index nor headers change, so the checksum has to catch it.
  flipped[flipped.find(kTexture.substr(40, 60)) + 10] ^= 0x01;  // inside the stored texture bytes
  // A valid index for one entry. It is used without that entry in a row below and with it in the
  // closing check.
  const std::string index = R"({"format":1,"assets":[{"name":"a","kind":"text","path":"t/a"}]})";

  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // Each row breaks one thing, and `what` doubles as the archive name in the log. Cutting off a
  // single byte is enough for "tail cut", since a zip is read starting from the record at its end.
  const std::vector<Case> cases = {
      {"empty", "", "the file is empty"},
      {"truncated", good.substr(0, good.size() / 2), "not a zip file"},
      {"tail cut", good.substr(0, good.size() - 1), "not a zip file"},
      {"garbage", NoiseBytes(500, 3), "not a zip file"},
      {"entry bytes changed", flipped, "CRC"},
      {"no index", Zip({{"t/a", "x"}}), "no entry \"index.json\""},
      {"index not JSON", Zip({{"index.json", "{nope"}}), "not a JSON object"},
      {"index not object", Zip({{"index.json", "[]"}}), "not a JSON object"},
      {"unknown format", Zip({{"index.json", R"({"format":2,"assets":[]})"}}), "unknown format"},
      {"no asset list", Zip({{"index.json", R"({"format":1})"}}), "no asset list"},
      {"entry not object", Zip({{"index.json", R"({"format":1,"assets":[3]})"}}), "not an object"},
      {"unknown kind",
       Zip({{"index.json", R"({"format":1,"assets":[{"name":"a","kind":"mesh","path":"t/a"}]})"},
            {"t/a", "x"}}),
       "unknown kind"},
      {"missing entry", Zip({{"index.json", index}}), "no entry \"t/a\""},
      {"name twice",
       Zip({{"index.json", R"({"format":1,"assets":[{"name":"a","kind":"text","path":"t/a"},
                                             {"name":"a","kind":"text","path":"t/a"}]})"},
            {"t/a", "x"}}),
       "twice"},
      {"main not listed",
       Zip({{"index.json",
             R"({"format":1,"main":{"name":"b","kind":"text"},"assets":[{"name":"a","kind":"text","path":"t/a"}]})"},
            {"t/a", "x"}}),
       "main asset \"b\" is not listed"},
  };
  for (const Case& c : cases) {
    LogCapture cap;
    EXPECT_FALSE(AssetArchive::OpenMemory(c.bytes, c.what)) << c.what;
    EXPECT_EQ(cap.Count(LogLevel::Error, "Asset archive refused (" + std::string(c.what) + ")"), 1) << c.what;
    // On failure the first captured line is printed, which shows the reason that was given
    // instead.
    EXPECT_TRUE(cap.Contains(c.reason)) << c.what << ": " << (cap.Lines().empty() ? "" : cap.Lines()[0].text);
  }
  // The same index opens once its entry is there, so "missing entry" fails for the entry and not
  // for the index.
  EXPECT_TRUE(AssetArchive::OpenMemory(Zip({{"index.json", index}, {"t/a", "x"}}), "minimal"));
}

TEST(AssetArchive, NoSingleByteChangeCrashesTheReader) {
  // Kept to two small assets because the archive is opened three times for each of its bytes.
  std::string good;
  {
    std::vector<ArchiveEntry> entries = {{"a", AssetKind::Text, "hello hello hello"},
                                         {"b", AssetKind::Atlas, R"({"sprites":[]})"}};
    good = BuildArchive(entries, AssetKey{"a", AssetKind::Text}).value();
  }
  LogCapture cap;
  for (std::size_t i = 0; i < good.size(); ++i) {
    // Flips the lowest bit, the highest bit or the whole byte.
    for (unsigned char mask : {0x01, 0x80, 0xff}) {
      std::string bad = good;
      bad[i] = static_cast<char>(bad[i] ^ mask);
      // A change may go unnoticed in a field that does not matter, so opening is allowed; what
      // does open is then read in full to exercise the loading as well.
      if (auto archive = AssetArchive::OpenMemory(bad, "mutated")) archive->LoadAll();
    }
  }
  // Guards against a loop that tests nothing: at least one changed archive must have been refused.
  EXPECT_GT(cap.Count(LogLevel::Error, "Asset archive refused (mutated)"), 0);
}

TEST(AssetArchive, MissingFilesAndPathLikeNamesAreRefused) {
  testenv::TempDir dir;
  LogCapture cap;
  EXPECT_FALSE(AssetArchive::OpenFile(dir.path() / "none.twk"));
  EXPECT_EQ(cap.Count(LogLevel::Error, "no such file"), 1);
  // The path exists but is a folder, which does not open either.
  EXPECT_FALSE(AssetArchive::OpenFile(dir.path()));

  // Makes "a/b.twk" a real file, so its refusal below is due to the name and not to a missing
  // file.
  testenv::WriteFile(dir.path() / "a" / "b.twk", "");
  for (const char* name : {"../x", "a/b.twk", "/etc/passwd", "..", ".", "", "a\\b.twk", "new\nline"}) {
    // Clears the lines of the previous name, so the count of one holds for each name.
    cap.Clear();
    EXPECT_FALSE(AssetArchive::OpenInFolder(dir.path(), name)) << name;
    EXPECT_EQ(cap.Count(LogLevel::Error, "must be a plain file name"), 1) << name;
  }
  EXPECT_TRUE(IsPlainFileName("doc_en.twk"));
  EXPECT_TRUE(IsPlainFileName("android"));
}

TEST(ArchiveManifest, RoundTripsInOrderAndVerifiesBytes) {
  ArchiveManifest m;
  // Added out of alphabetical order on purpose of the check below: entries come back in the order
  // they were added.
  ASSERT_TRUE(m.Add("rod.twk", ContentHash("rod")));
  ASSERT_TRUE(m.Add("fish.twk", ContentHash("fish")));
  // A manifest travels inside an archive of its own. This packs it, opens it as any other archive
  // and takes the manifest back out.
  auto archive = AssetArchive::OpenMemory(BuildManifestArchive(m).value(), "android");
  ASSERT_TRUE(archive);
  auto back = ArchiveManifest::FromArchive(*archive);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->entries().size(), 2u);
  EXPECT_EQ(back->entries()[0].name, "rod.twk");
  EXPECT_EQ(back->entries()[1].name, "fish.twk");
  EXPECT_EQ(back->HashOf("fish.twk"), ContentHash("fish"));
  EXPECT_FALSE(back->HashOf("item.twk"));

  LogCapture cap;
  EXPECT_TRUE(back->Verify("rod.twk", "rod"));
  // Verify compares the bytes' hash with the listed one. An archive that is not listed fails too,
  // with a message of its own.
  EXPECT_FALSE(back->Verify("rod.twk", "rod!"));
  EXPECT_EQ(cap.Count(LogLevel::Error, "Content hash mismatch for rod.twk"), 1);
  EXPECT_FALSE(back->Verify("item.twk", "rod"));
  EXPECT_EQ(cap.Count(LogLevel::Error, "Archive item.twk is not in the manifest"), 1);
  // A second entry under a listed name is refused even though its hash is well formed.
  EXPECT_FALSE(m.Add("rod.twk", ContentHash("again")));
  EXPECT_FALSE(m.Add("../rod.twk", ContentHash("rod")));
}

TEST(ArchiveManifest, DamagedManifestsAreRefusedWhole) {
  const std::string h = ContentHash("x");
  // Builds a manifest of two archives, the first of them valid. A fault in the second must refuse
  // the whole, not just drop one entry.
  auto one = [&](const std::string& name, const std::string& hash) {
    return R"({"format":1,"archives":[{"name":"ok.twk","hash":")" + h + R"("},{"name":")" + name +
           R"(","hash":")" + hash + R"("}]})";
  };
  struct Case {
    std::string json;
    const char* reason;
  };
  // The malformed hashes are one digit short, from substr(1), or of full length with six capitals.
  // The last row repeats the name of the valid first entry.
  const std::vector<Case> cases = {
      {"", "not a JSON object"},
      {"{\"format\":1,\"archives\":[", "not a JSON object"},
      {R"({"archives":[]})", "unknown format"},
      {R"({"format":1})", "no archive list"},
      {R"({"format":1,"archives":["fish.twk"]})", "lacks its name or hash"},
      {R"({"format":1,"archives":[{"name":"fish.twk","hash":7}]})", "lacks its name or hash"},
      {one("../x", h), "\"../x\" is not a plain file name"},
      {one("a/b.twk", h), "\"a/b.twk\" is not a plain file name"},
      {one("", h), "is not a plain file name"},
      {one("..", h), "is not a plain file name"},
      {one("fish.twk", h.substr(1)), "malformed hash"},
      {one("fish.twk", "ABCDEF" + h.substr(6)), "malformed hash"},
      {one("ok.twk", h), "listed twice"},
  };
  for (const Case& c : cases) {
    LogCapture cap;
    EXPECT_FALSE(ArchiveManifest::Parse(c.json, "android")) << c.json;
    EXPECT_EQ(cap.Count(LogLevel::Error, "Archive manifest refused (android)"), 1) << c.json;
    EXPECT_TRUE(cap.Contains(c.reason)) << c.json;
  }
  // A sound second entry parses, so the template used for the rows is not the cause of their
  // refusal.
  EXPECT_TRUE(ArchiveManifest::Parse(one("fish.twk", h), "android"));

  PackFolder folder;
  auto plain = AssetArchive::OpenMemory(folder.Pack(), "fish.twk");
  LogCapture cap;
  // An ordinary asset archive opens without trouble but has no manifest in it.
  EXPECT_FALSE(ArchiveManifest::FromArchive(*plain));
  EXPECT_TRUE(cap.Contains("holds no manifest"));
}

TEST(AssetArchiveWriter, BadFoldersAndEntriesAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> files;
    const char* reason;
  };
  // Paths are relative to the packing folder. In "one name twice" both files lose their extension
  // and become the text "balance", which leaves two assets with one name and kind.
  const std::vector<Case> cases = {
      {"unknown kind folder", {{"mesh/a.obj", "x"}}, "\"mesh\" is not a kind folder"},
      {"loose file", {{"readme.txt", "x"}}, "\"readme.txt\" is not a kind folder"},
      {"nested folder", {{"text/sub/a.txt", "x"}}, "\"text/sub\" is not a plain file"},
      {"one name twice", {{"text/balance.xml", "x"}, {"text/balance.txt", "y"}}, "comes from two files"},
      {"damaged atlas",
       {{"atlas/ui.json", R"({"sprites":[{"name":"a","width":-1,"height":1}]})"}},
       "\"atlas/ui.json\" is damaged"},
      {"damaged manifest",
       {{"manifest/manifest.json", R"({"format":1,"archives":[{"name":"../x"}]})"}},
       "is damaged"},
  };
  for (const Case& c : cases) {
    testenv::TempDir dir;
    for (const auto& [path, bytes] : c.files) testenv::WriteFile(dir.path() / path, bytes);
    LogCapture cap;
    EXPECT_FALSE(ReadPackingFolder(dir.path())) << c.what;
    EXPECT_TRUE(cap.Contains(c.reason)) << c.what;
  }

  LogCapture cap;
  // The entries go straight to BuildArchive here, so it has to check them itself without relying
  // on the folder reader.
  EXPECT_FALSE(BuildArchive({{"a", AssetKind::Text, "1"}, {"a", AssetKind::Text, "2"}}));
  EXPECT_TRUE(cap.Contains("the text \"a\" is listed twice"));
  EXPECT_FALSE(BuildArchive({{"", AssetKind::Text, "1"}}));
  // The fourth field is the path inside the archive. Two entries cannot share one, and
  // "index.json" in the next line is taken by the index.
  EXPECT_FALSE(BuildArchive({{"a", AssetKind::Text, "1", "x"}, {"b", AssetKind::Text, "2", "x"}}));
  EXPECT_FALSE(BuildArchive({{"a", AssetKind::Text, "1", "index.json"}}));
  // The name exists but as a text, and the main asset is looked up by name and kind together.
  EXPECT_FALSE(BuildArchive({{"a", AssetKind::Text, "1"}}, AssetKey{"a", AssetKind::Template}));
  EXPECT_TRUE(cap.Contains("the main asset, the template \"a\", is not an entry"));
  // One name in two kinds is allowed, as with "ui_en" in the packing folder.
  EXPECT_TRUE(BuildArchive({{"a", AssetKind::Text, "1"}, {"a", AssetKind::Template, "2"}}));
}

TEST(AssetArchiveWriter, AtlasesWithBadSpritesAreRefused) {
  // Covers a list that is not an array, a sprite without a name, a negative and a fractional size,
  // and a name used twice.
  for (const char* json :
       {"", "[]", R"({"sprites":{}})", R"({"sprites":[{"width":1,"height":1}]})",
        R"({"sprites":[{"name":"a","width":1,"height":-2}]})",
        R"({"sprites":[{"name":"a","width":1.5,"height":1}]})",
        R"({"sprites":[{"name":"a","width":1,"height":1},{"name":"a","width":2,"height":2}]})"}) {
    LogCapture cap;
    EXPECT_FALSE(ParseAtlas(json, "ui")) << json;
    EXPECT_EQ(cap.Count(LogLevel::Error, "Bad atlas ui"), 1) << json;
  }
  auto sizeless = ParseAtlas(R"({"sprites":[{"name":"a","width":1}]})", "ui");
  ASSERT_TRUE(sizeless);
  EXPECT_EQ((*sizeless)[0].height, 0);  // a size left out reads 0
  auto empty = ParseAtlas(R"({"sprites":[]})", "ui");
  ASSERT_TRUE(empty);
  // No sprites is a valid atlas: the optional is set and the list in it is empty.
  EXPECT_TRUE(empty->empty());
}

TEST(Twkpack, PacksFoldersAndWritesAManifestTheClientAccepts) {
  PackFolder folder;
  testenv::WriteFile(folder.dir.path() / "rod/text/rod_01.txt", "rod");
  const fs::path out = folder.dir.path() / "out";
  fs::create_directories(out);

  // The main asset is given as kind and name, the same one that Pack marks by default, so both
  // archives can be equal.
  ToolRun fish = RunTool("pack " + Q(folder.root) + " " + Q(out / "fish.twk") + " --main template/dance01");
  ASSERT_EQ(fish.status, 0) << fish.output;
  ToolRun rod = RunTool("pack " + Q(folder.dir.path() / "rod") + " " + Q(out / "rod.twk"));
  ASSERT_EQ(rod.status, 0) << rod.output;
  // The output comes first, then the archives in the order in which the manifest is to list them.
  ToolRun manifest =
      RunTool("manifest " + Q(out / "android") + " " + Q(out / "rod.twk") + " " + Q(out / "fish.twk"));
  ASSERT_EQ(manifest.status, 0) << manifest.output;

  // The library and the tool write the same bytes.
  std::string fishBytes = testenv::ReadFile(out / "fish.twk");
  EXPECT_EQ(fishBytes, folder.Pack());

  auto android = AssetArchive::OpenMemory(testenv::ReadFile(out / "android"), "android");
  ASSERT_TRUE(android);
  auto m = ArchiveManifest::FromArchive(*android);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->entries().size(), 2u);
  EXPECT_EQ(m->entries()[0].name, "rod.twk");
  EXPECT_EQ(m->HashOf("fish.twk"), ContentHash(fishBytes));
  // The way a client would go: take the hash from the manifest, then open the file with it.
  auto opened = AssetArchive::OpenInFolder(out, "fish.twk", m->HashOf("fish.twk"));
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->MainAsset());

  // An archive changed after the manifest was written is refused.
  testenv::WriteFile(out / "fish.twk", folder.Pack(std::nullopt));
  // The repacked archive is valid in itself and merely lacks its main mark, so the hash from the
  // manifest is what refuses it.
  LogCapture cap;
  EXPECT_FALSE(AssetArchive::OpenInFolder(out, "fish.twk", m->HashOf("fish.twk")));
  EXPECT_TRUE(cap.Contains("Content hash mismatch"));
}

TEST(Twkpack, FailsWithoutWritingOnBadInput) {
  testenv::TempDir dir;
  testenv::WriteFile(dir.path() / "src/mesh/a.obj", "x");
  testenv::WriteFile(dir.path() / "broken.twk", "not a zip");
  const fs::path out = dir.path() / "out.twk";

  ToolRun bad = RunTool("pack " + Q(dir.path() / "src") + " " + Q(out));
  // Status 1 stands for input that was read and refused, 2 for a wrong command line.
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.output.find("\"mesh\" is not a kind folder"), std::string::npos) << bad.output;
  // The output path must stay free after a failure, so no partial archive can be picked up.
  EXPECT_FALSE(fs::exists(out));

  ToolRun broken = RunTool("manifest " + Q(out) + " " + Q(dir.path() / "broken.twk"));
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.output.find("Asset archive refused"), std::string::npos) << broken.output;
  EXPECT_FALSE(fs::exists(out));

  // Lacks the output path. The next line names a main asset without its kind, which is reported
  // before the missing folder "a" matters.
  EXPECT_EQ(RunTool("pack " + Q(dir.path() / "src")).status, 2);
  EXPECT_EQ(RunTool("pack a b --main nokind").status, 2);
  EXPECT_EQ(RunTool("").status, 2);
}

namespace {

// Builds an index with one text asset for each path, named a0, a1 and so on. For {"t/a"} the list
// is [{"name":"a0","kind":"text","path":"t/a"}]. Paths may repeat, which makes several assets
// share one stored entry.
std::string IndexFor(const std::vector<std::string>& paths) {
  std::string list;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (i) list += ",";
    // dump() adds the quotes and escapes the path; the backslash in one of the test paths would
    // otherwise break the JSON.
    list += R"({"name":"a)" + std::to_string(i) + R"(","kind":"text","path":)" +
            nlohmann::json(paths[i]).dump() + "}";
  }
  return R"({"format":1,"assets":[)" + list + "]}";
}

/// Sets a setting for the scope.
struct ScopedLimit {
  std::string key;
  ScopedLimit(std::string k, std::size_t v) : key(std::move(k)) { Settings::Set(key, std::to_string(v)); }
  // Removes the setting instead of bringing back an earlier value, so scopes for the same key must
  // not be nested.
  ~ScopedLimit() { Settings::Unset(key); }
};

}  // namespace

TEST(AssetArchive, EntryPathsMustBePlainRelativeNames) {
  // Some of these, such as "./t/a" and "t//a", would lead to the stored "t/a" if they were tidied
  // up. They are refused as written.
  for (const char* path : {"../x", "/etc/passwd", "t/../../x", "t//a", "t\\a", "./t/a", "t/", "t/.."}) {
    LogCapture cap;
    EXPECT_FALSE(AssetArchive::OpenMemory(Zip({{"index.json", IndexFor({path})}, {"t/a", "x"}}), "paths"))
        << path;
    EXPECT_TRUE(cap.Contains("not a plain relative name")) << path;
  }
  EXPECT_TRUE(IsPlainRelativePath("text/balance.xml"));
}

TEST(AssetArchive, LinkEntriesAreRefused) {
  std::string bytes = Zip({{"index.json", IndexFor({"t/a"})}, {"t/a", "/etc/passwd"}});
  // Mark the stored entry as a symbolic link, as a Unix zip tool would.
  zip_error_t e;
  // Prepared first because the libzip calls below report into it.
  zip_error_init(&e);
  // The 0 leaves the buffer with `bytes`, which therefore has to outlive the source.
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &e);
  // Takes a second reference. Closing the archive releases one, and the source is still needed
  // afterwards to read the result.
  zip_source_keep(src);
  zip_t* z = zip_open_from_source(src, 0, &e);
  ASSERT_NE(z, nullptr);
  zip_int64_t i = zip_name_locate(z, "t/a", 0);
  // The Unix file mode sits in the upper 16 bits of the attributes: S_IFLNK | 0777 is 0xA1FF,
  // shifted to 0xA1FF0000.
  ASSERT_EQ(zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16),
            0);
  // Closing is what writes the changed archive into the source; before this the source still has
  // the old bytes.
  ASSERT_EQ(zip_close(z), 0);
  ASSERT_EQ(zip_source_open(src), 0);
  // Seeking to the end tells the size for the string; the position then has to go back to the
  // start before reading.
  zip_source_seek(src, 0, SEEK_END);
  std::string linked(static_cast<std::size_t>(zip_source_tell(src)), '\0');
  zip_source_seek(src, 0, SEEK_SET);
  zip_source_read(src, linked.data(), linked.size());
  zip_source_close(src);
  zip_source_free(src);
  zip_error_fini(&e);
  LogCapture cap;
  EXPECT_FALSE(AssetArchive::OpenMemory(linked, "link"));
  EXPECT_TRUE(cap.Contains("\"t/a\" is a link"));
}

TEST(AssetArchive, TwoStoredEntriesOfOneNameAreRefused) {
  // The names differ in one letter and have equal length, so renaming moves no offsets. The
  // checksums cover the contents and not the names, so they stay valid.
  std::string bytes = Zip({{"index.json", IndexFor({"t/a"})}, {"t/a", "one"}, {"t/b", "two"}});
  // Rename the second entry in both of its headers.
  for (std::size_t at = bytes.find("t/b"); at != std::string::npos; at = bytes.find("t/b", at))
    bytes[at + 2] = 'a';
  LogCapture cap;
  EXPECT_FALSE(AssetArchive::OpenMemory(bytes, "twice"));
  EXPECT_EQ(cap.Count(LogLevel::Error, "Asset archive refused (twice)"), 1);
  EXPECT_TRUE(cap.Contains("two entries have the same name")) << cap.Lines().at(0).text;
}

TEST(AssetArchive, UnpackedSizeIsCappedPerEntryAndInTotal) {
  // The limits are 1 MiB for an entry and 3 MiB for the whole. They hold until the end of the
  // test, so the closing check runs under them too.
  ScopedLimit entry("archive.max_entry_bytes", 1 << 20);
  ScopedLimit total("archive.max_unpacked_bytes", 3 << 20);
  const std::string big((1 << 20) + 1, 'z');
  // 921600 bytes, below the entry limit. Four of them make 3686400, over the total of 3145728,
  // while three make 2764800 and fit.
  const std::string part(900 << 10, 'z');
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // The index is held to the entry limit as well: 2 MiB of spaces is refused for its size. The
  // deep one is small enough but opens 60000 brackets.
  const std::vector<Case> cases = {
      {"entry", Zip({{"index.json", IndexFor({"t/a"})}, {"t/a", big}}), "more than the entry size limit"},
      // Four index entries naming one stored entry unpack it four times.
      {"total", Zip({{"index.json", IndexFor({"t/a", "t/a", "t/a", "t/a"})}, {"t/a", part}}),
       "more than the archive size limit"},
      {"index", Zip({{"index.json", std::string(2 << 20, ' ')}}), "more than the entry size limit"},
      {"deep index", Zip({{"index.json", std::string(60000, '[')}}), "nested deeper than 64"},
  };
  for (const Case& c : cases) {
    LogCapture cap;
    EXPECT_FALSE(AssetArchive::OpenMemory(c.bytes, c.what)) << c.what;
    EXPECT_EQ(cap.Count(LogLevel::Error, "Asset archive refused"), 1) << c.what;
    EXPECT_TRUE(cap.Contains(c.reason)) << c.what << ": " << (cap.Lines().empty() ? "" : cap.Lines()[0].text);
  }
  // Three assets on one stored entry open, so sharing an entry is not refused in itself.
  EXPECT_TRUE(AssetArchive::OpenMemory(Zip({{"index.json", IndexFor({"t/a", "t/a", "t/a"})}, {"t/a", part}}),
                                       "fits"));
}

// Four index entries unpacking one well-packed stored entry of 63 MiB: a bomb from a few
// hundred KiB, refused by its ratio although every size cap would let it through.
TEST(AssetArchive, AnArchiveUnpackingToFarMoreThanItsSizeIsRefused) {
  // 66060288 bytes of one letter, which deflate shrinks to a small fraction; read four times they
  // come to 264241152.
  const std::string huge(63 << 20, 'z');
  const std::string bomb = Zip({{"index.json", IndexFor({"t/a", "t/a", "t/a", "t/a"})}, {"t/a", huge}});
  // Makes sure the archive is beyond the ratio before anything is concluded from its refusal.
  ASSERT_LT(bomb.size() * kMaxUnpackRatio, std::size_t{4} * huge.size());
  LogCapture cap;
  EXPECT_FALSE(AssetArchive::OpenMemory(bomb, "bomb"));
  EXPECT_EQ(cap.Count(LogLevel::Error, "more than the archive size limit"), 1);
  // Content that packs as assets do opens, also past the small archives' allowance.
  const std::string noise = NoiseBytes(kMinUnpackBudget / 2, 7);
  EXPECT_TRUE(AssetArchive::OpenMemory(Zip({{"index.json", IndexFor({"t/a", "t/a", "t/a"})}, {"t/a", noise}}),
                                       "assets"));
}

TEST(AssetArchive, DeepOrHugeAtlasesAndManifestsAreRefused) {
  LogCapture cap;
  // The brackets are balanced, so the depth is the fault and not a missing end.
  EXPECT_FALSE(ParseAtlas(std::string(100, '[') + std::string(100, ']'), "deep"));
  EXPECT_TRUE(cap.Contains("nested deeper than 64"));
  EXPECT_FALSE(ArchiveManifest::Parse(
      R"({"format":1,"archives":)" + std::string(70, '[') + std::string(70, ']') + "}", "deep"));
  // One line from the atlas and one from the manifest: both go by the same depth limit.
  EXPECT_EQ(cap.Count(LogLevel::Error, "nested deeper than 64"), 2);
  // Valid JSON with an empty list, padded with 5 MiB of spaces, so its size alone is the reason to
  // refuse it.
  EXPECT_FALSE(ParseAtlas(R"({"sprites":[)" + std::string(5 << 20, ' ') + "]}", "huge"));
  EXPECT_TRUE(cap.Contains("more than the"));
}
