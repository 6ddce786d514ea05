/*
 * Turns a path and a type into a typed object. A source (folder or archive) supplies the raw
 * bytes, a Descriptor checks the JSON of the simple types and collects the first error, and
 * ResourceLoader::Load joins the two and caches the result by type and path. The built-in loader
 * sits over the assets folder and passes templates on to the scene loader instead. Problems in the
 * data end as log lines and null results, so callers have to test what they get.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/Files.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct TypeInfo {
  ResourceType type;
  std::string_view name;
  std::vector<std::string_view> extensions;  // looked for in this order
};

// One row per ResourceType. The names also select the archive's asset kind in KindOf, so renaming
// one changes archive lookups as well as log lines. Where several extensions are listed, their
// order decides which file wins: with both "a.txt" and "a.xml" present, "a" reads "a.txt".
const std::vector<TypeInfo>& Types() {
  static const std::vector<TypeInfo> types = {
      {ResourceType::Template, "template", {".prefab"}},
      {ResourceType::Text, "text", {".txt", ".xml", ".csv", ".json", ".bytes"}},
      {ResourceType::Font, "font", {".font"}},
      {ResourceType::Material, "material", {".material"}},
      {ResourceType::AudioClip, "audio", {".audio"}},
      {ResourceType::Texture, "texture", {".texture"}},
      {ResourceType::Atlas, "atlas", {".atlas"}},
  };
  return types;
}

const TypeInfo& InfoOf(ResourceType type) {
  for (const TypeInfo& t : Types()) {
    if (t.type == type) return t;
  }
  // Reached only for a type without a row, which is then treated as a template.
  return Types().front();
}

const std::vector<std::string_view>& ExtensionsOf(ResourceType type) { return InfoOf(type).extensions; }

std::string LastSegment(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// ---- descriptor parsing: each returns "" or the reason the entry is damaged ----

class Descriptor {
 public:
  // Blank input counts as an empty object, so every key keeps its default. Anything that is not a
  // JSON object sets error_, after which Get and Raw find nothing and the parsers simply return
  // that error.
  Descriptor(const std::string& bytes, std::string what) : what_(std::move(what)) {
    if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) {
      doc_ = json::object();
      return;
    }
    std::string error;
    std::optional<json> parsed = JsonInput::Parse(bytes, JsonKind::Descriptor, error);
    if (parsed && parsed->is_object()) {
      doc_ = std::move(*parsed);
    } else {
      error_ = "not a JSON object" + (error.empty() ? std::string() : " (" + error + ")");
    }
  }
  const std::string& error() const { return error_; }
  bool ok() const { return error_.empty(); }

  /// Reads `key` into `out` when present; a value of another type makes the entry damaged.
  template <class T>
  void Get(const char* key, T& out) {
    // Noted before the early return, so that WarnUnknown treats a key as known even when it is
    // absent.
    seen_.insert(key);
    if (!ok() || !doc_.contains(key)) return;
    const json& v = doc_[key];
    if constexpr (std::is_same_v<T, std::string>) {
      if (!v.is_string()) return Fail(key, "a text");
      out = v.get<std::string>();
    } else if constexpr (std::is_integral_v<T>) {
      // True only for numbers written as integers: 128 passes, 128.0 makes the entry damaged.
      if (!v.is_number_integer()) return Fail(key, "a whole number");
      auto n = v.get<long long>();
      // The upper bound keeps the cast to int from overflowing. An unsigned value too large for
      // long long turns negative in the conversion and is refused here too.
      if (n < 0 || n > 1000000000) return Fail(key, "a whole number from 0");
      out = static_cast<T>(n);
    } else {
      if (!v.is_number()) return Fail(key, "a number");
      out = v.get<T>();
    }
  }
  // The pointer leads into doc_, so it must not outlive this Descriptor. Null means either an
  // absent key or an entry already found damaged.
  const json* Raw(const char* key) {
    seen_.insert(key);
    return ok() && doc_.contains(key) ? &doc_[key] : nullptr;
  }
  void Fail(const std::string& key, const std::string& expected) {
    // The first failure is kept; later ones would only hide the cause.
    if (ok()) error_ = "\"" + key + "\" must be " + expected;
  }
  /// Warns about keys no reader asked for (likely typos in the data).
  void WarnUnknown() const {
    if (!ok()) return;
    for (auto it = doc_.begin(); it != doc_.end(); ++it) {
      if (!seen_.count(it.key())) Log::Warning(what_ + ": unknown key \"" + it.key() + "\" ignored");
    }
  }

 private:
  json doc_;
  std::string what_;
  std::string error_;
  std::set<std::string, std::less<>> seen_;
};

std::string ParseInto(Descriptor& d, Texture& t) {
  d.Get("width", t.width);
  d.Get("height", t.height);
  return d.error();
}

std::string ParseInto(Descriptor& d, AudioClip& c) {
  d.Get("length", c.length);
  // Negated so that NaN is refused as well as negative lengths.
  if (d.ok() && !(c.length >= 0)) d.Fail("length", "a number of seconds from 0");
  return d.error();
}

std::string ParseInto(Descriptor& d, Font& f) {
  // Preset so that an absent key finds a row in kStyles below. The lookup is exact: "Bold" makes
  // the entry damaged.
  std::string style = "normal";
  d.Get("size", f.size);
  d.Get("style", style);
  d.Get("dynamicFont", f.dynamicFont);
  static const std::map<std::string, FontStyle, std::less<>> kStyles = {
      {"normal", FontStyle::Normal},
      {"bold", FontStyle::Bold},
      {"italic", FontStyle::Italic},
      {"boldanditalic", FontStyle::BoldAndItalic}};
  auto it = kStyles.find(style);
  if (it == kStyles.end()) {
    d.Fail("style", "normal, bold, italic or boldanditalic");
  } else {
    f.style = it->second;
  }
  return d.error();
}

std::string ParseInto(Descriptor& d, Atlas& a) {
  const json* sprites = d.Raw("sprites");
  if (!sprites) return d.error();
  // One atlas reader for built-in files and archive entries.
  auto parsed = ParseAtlas(json{{"sprites", *sprites}}.dump(), a.name);
  if (!parsed) {
    d.Fail("sprites", "a list of {\"name\": text, \"width\": n, \"height\": n}, names unique");
    return d.error();
  }
  a.sprites = std::move(*parsed);
  return d.error();
}

// The texture path is handed back instead of loaded here, since only the loader can resolve it.
std::string ParseInto(Descriptor& d, Material& m, std::string& texture) {
  if (const json* c = d.Raw("color")) {
    bool good = c->is_array() && (c->size() == 3 || c->size() == 4);
    for (size_t i = 0; good && i < c->size(); ++i) good = (*c)[i].is_number();
    if (!good) {
      d.Fail("color", "a list [r, g, b] or [r, g, b, a] of numbers from 0 to 1");
    } else {
      // Three numbers give an opaque colour: [1, 0.5, 0] is stored with alpha 1.
      m.color = {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                 c->size() == 4 ? (*c)[3].get<float>() : 1.0f};
    }
  }
  d.Get("renderQueue", m.renderQueue);
  if (const json* f = d.Raw("floats")) {
    if (!f->is_object()) d.Fail("floats", "an object of numbers");
    // Testing d.ok() first skips the loop when "floats" is not an object, where it.key() would
    // throw, and ends it at the first value that is not a number.
    for (auto it = f->begin(); d.ok() && it != f->end(); ++it) {
      if (!it->is_number()) d.Fail("floats", "an object of numbers");
      if (d.ok()) m.floats[it.key()] = it->get<float>();
    }
  }
  d.Get("texture", texture);
  return d.error();
}

}  // namespace

std::string_view ResourceTypeName(ResourceType type) { return InfoOf(type).name; }

float Material::GetFloat(std::string_view property) const {
  auto it = floats.find(property);
  return it == floats.end() ? 0.0f : it->second;
}

const SpriteInfo* Atlas::Find(std::string_view spriteName) const {
  // A linear search, so the first match wins. The pointer refers into sprites and is invalid once
  // that vector changes.
  for (const SpriteInfo& s : sprites) {
    if (s.name == spriteName) return &s;
  }
  return nullptr;
}

// Sources join or look up paths as they are, so this test comes before each folder access.
// "ui/font" passes; "/ui", "ui/", "ui//font" and "ui/../font" do not.
bool IsResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  for (char c : path) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 names
    // would be refused as control characters.
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    std::string_view seg = path.substr(start, slash - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    // After the last segment slash equals the path's size, so start passes the end and the loop
    // stops.
    start = slash + 1;
  }
  return true;
}

// ---- FolderSource ----

std::optional<std::string> FolderSource::Read(const std::string& path, ResourceType type) const {
  if (!IsResourcePath(path)) return std::nullopt;
  for (std::string_view ext : ExtensionsOf(type)) {
    // Opened at once: a name that is missing costs one failed open, as a look first would.
    if (auto bytes = Files::ReadRegularFile(fs::path(root_) / (path + std::string(ext)))) return bytes;
  }
  return std::nullopt;
}

bool FolderSource::Has(const std::string& path, ResourceType type) const {
  if (!IsResourcePath(path)) return false;
  std::error_code ec;
  for (std::string_view ext : ExtensionsOf(type)) {
    if (fs::is_regular_file(fs::path(root_) / (path + std::string(ext)), ec)) return true;
  }
  return false;
}

// Walks the folder and its subfolders and returns paths without their extension. An error while
// walking ends the walk, and what was found so far is returned.
std::vector<std::string> FolderSource::List(const std::string& folder, ResourceType type) const {
  std::set<std::string> found;  // sorted, and one entry for "a.txt" beside "a.xml"
  fs::path dir = folder.empty() ? fs::path(root_) : fs::path(root_) / folder;
  std::error_code ec;
  if ((!folder.empty() && !IsResourcePath(folder)) || !fs::is_directory(dir, ec)) return {};
  const auto exts = ExtensionsOf(type);
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // Relative to the root, not to the listed folder, so a result can go straight into Read:
    // listing "ui" gives "ui/help" for ui/help.txt.
    std::string rel = fs::relative(it->path(), root_, ec).generic_string();
    for (std::string_view ext : exts) {
      if (EndsWith(rel, ext) && rel.size() > ext.size()) {
        found.insert(rel.substr(0, rel.size() - ext.size()));
        break;
      }
    }
  }
  return {found.begin(), found.end()};
}

// ---- ResourceLoader ----

namespace {

// Maps a C++ type to its ResourceType at compile time. A type not named here counts as a template,
// so a new resource type needs its own line.
template <class T>
constexpr ResourceType kTypeOf = std::is_same_v<T, TextAsset>   ? ResourceType::Text
                                 : std::is_same_v<T, Font>      ? ResourceType::Font
                                 : std::is_same_v<T, Material>  ? ResourceType::Material
                                 : std::is_same_v<T, AudioClip> ? ResourceType::AudioClip
                                 : std::is_same_v<T, Texture>   ? ResourceType::Texture
                                 : std::is_same_v<T, Atlas>     ? ResourceType::Atlas
                                                                : ResourceType::Template;

std::string Describe(const ResourceSource& source, const std::string& path, ResourceType type) {
  return std::string(ResourceTypeName(type)) + " \"" + path + "\" in " + source.label();
}

}  // namespace

// Tells a malformed path apart from a missing entry in the log. Loads that may find nothing call
// the source directly and so skip both lines.
std::optional<std::string> ResourceLoader::ReadChecked(const std::string& path, ResourceType type) const {
  if (!IsResourcePath(path)) {
    Log::Error("not a resource path: \"" + path + "\" (" + std::string(ResourceTypeName(type)) + ")");
    return std::nullopt;
  }
  auto bytes = source_->Read(path, type);
  if (!bytes) Log::Error("resource not found: " + Describe(*source_, path, type));
  return bytes;
}

bool ResourceLoader::Contains(const std::string& path, ResourceType type) const {
  if (!IsResourcePath(path)) return false;
  // A cached object counts as present without asking the source, even if its entry has gone since.
  if (cache_.count(std::make_pair(type, path))) return true;
  return source_->Has(path, type);
}

template <class T>
std::shared_ptr<T> ResourceLoader::Load(const std::string& path) {
  return Load<T>(path, true);
}

template <class T>
std::shared_ptr<T> ResourceLoader::LoadIfPresent(const std::string& path) {
  if constexpr (kTypeOf<T> == ResourceType::Template) {
    // The scene loader's cache reports a missing template itself.
    if (builtIn_ && !Contains(path, ResourceType::Template)) return nullptr;
  }
  return Load<T>(path, false);
}

// Looks in the cache, then reads, parses and stores. Only successes are stored, so a missing or
// damaged entry is read, and a damaged one logged, again on the next call.
template <class T>
std::shared_ptr<T> ResourceLoader::Load(const std::string& path, bool reportMissing) {
  constexpr ResourceType type = kTypeOf<T>;
  if constexpr (type == ResourceType::Template) {
    if (builtIn_) return engine::LoadTemplate(path);
  }
  auto key = std::make_pair(type, path);
  if (auto it = cache_.find(key); it != cache_.end()) {
    // The cache holds shared_ptr<void>; the cast back is valid because the key includes the type,
    // which fixes T.
    auto cached = std::static_pointer_cast<T>(it->second);
    if constexpr (type == ResourceType::Text) return std::make_shared<TextAsset>(*cached);
    return cached;
  }
  auto bytes = reportMissing          ? ReadChecked(path, type)
               : IsResourcePath(path) ? source_->Read(path, type)
                                      : std::nullopt;
  if (!bytes) return nullptr;
  std::shared_ptr<T> made;
  if constexpr (type == ResourceType::Template) {
    made = TemplateFromText(*bytes, source_->label() + ":" + path);
    if (!made) return nullptr;
  } else if constexpr (type == ResourceType::Text) {
    made = std::make_shared<TextAsset>(TextAsset{LastSegment(path), std::move(*bytes)});
  } else {
    auto value = std::make_shared<T>();
    value->name = LastSegment(path);
    const std::string what = Describe(*source_, path, type);
    Descriptor d(*bytes, what);
    std::string error;
    if constexpr (type == ResourceType::Material) {
      std::string texture;
      error = ParseInto(d, *value, texture);
      if (error.empty() && !texture.empty()) {
        // Goes through the same cache, so materials naming one texture share it. If the texture
        // cannot be loaded, the material fails too and neither is cached.
        value->mainTexture = Load<Texture>(texture);
        if (!value->mainTexture) error = "its texture \"" + texture + "\" is missing";
      }
    } else {
      error = ParseInto(d, *value);
    }
    if (!error.empty()) {
      Log::Error("damaged " + what + ": " + error);
      return nullptr;
    }
    // Must follow the parsing, since the parsers' own reads are what mark keys as known.
    d.WarnUnknown();
    made = std::move(value);
  }
  // A pointer to const does not convert to shared_ptr<void>, so const is removed for storage; this
  // matters for const SceneDesc. The void pointer still destroys the object as its real type.
  cache_[key] = std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<const T>(made));
  // The caller gets a copy, so changing its text leaves the cached one as it was read.
  if constexpr (type == ResourceType::Text) return std::make_shared<TextAsset>(*made);
  return made;
}

template <class T>
std::vector<std::shared_ptr<T>> ResourceLoader::LoadAll(const std::string& folder) {
  constexpr ResourceType type = kTypeOf<T>;
  std::string dir = folder;
  // Drops one trailing slash, as "ui/" would fail the path check in the folder source and list
  // nothing.
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  std::vector<std::shared_ptr<T>> out;
  auto paths = source_->List(dir, type);
  if (paths.empty()) {
    Log::Warning("no " + std::string(ResourceTypeName(type)) + " resources under \"" + folder + "\" in " +
                 source_->label());
    return out;
  }
  for (const std::string& p : paths) {
    // Entries that fail to load are left out, so the result can be shorter than paths, or empty
    // without the warning above.
    if (auto r = Load<T>(p)) out.push_back(std::move(r));
  }
  return out;
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here. A type missing from the list compiles at the call but fails to link.
#define TW_RESOURCE_TYPE(T)                                                         \
  template std::shared_ptr<T> ResourceLoader::Load<T>(const std::string&);          \
  template std::shared_ptr<T> ResourceLoader::LoadIfPresent<T>(const std::string&); \
  template std::vector<std::shared_ptr<T>> ResourceLoader::LoadAll<T>(const std::string&);
TW_RESOURCE_TYPE(TextAsset)
TW_RESOURCE_TYPE(Font)
TW_RESOURCE_TYPE(Material)
TW_RESOURCE_TYPE(AudioClip)
TW_RESOURCE_TYPE(Texture)
TW_RESOURCE_TYPE(Atlas)
TW_RESOURCE_TYPE(const SceneDesc)
#undef TW_RESOURCE_TYPE

// ---- Resources ----

namespace {
std::unique_ptr<ResourceLoader>& BuiltInSlot() {
  static std::unique_ptr<ResourceLoader> loader;
  return loader;
}
}  // namespace

// Compares the root on each call and replaces the loader, with its cache, when it has changed. A
// reference from an earlier call is then dangling, so callers should not keep one; objects already
// loaded live on through their shared pointers.
ResourceLoader& Resources::BuiltIn() {
  auto& slot = BuiltInSlot();
  std::string root = Scenes::AssetsRoot();
  // The cast holds because the slot is only ever filled below, with a FolderSource.
  if (!slot || static_cast<const FolderSource&>(slot->source()).root() != root) {
    slot = std::make_unique<ResourceLoader>(std::make_shared<FolderSource>(root));
    slot->builtIn_ = true;
  }
  return *slot;
}

void Resources::ResetForTests() { BuiltInSlot().reset(); }

}  // namespace engine

namespace engine {
namespace {
// Matches the two enums by name; a type whose name the archive does not know gives nothing, and
// the methods below then report no entry.
std::optional<AssetKind> KindOf(ResourceType type) { return AssetKindFromName(ResourceTypeName(type)); }
}  // namespace

std::optional<std::string> ArchiveSource::Read(const std::string& path, ResourceType type) const {
  auto kind = KindOf(type);
  if (!archive_ || !kind) return std::nullopt;
  // Only the last segment counts, so "a/icon" and "b/icon" read the same entry.
  AssetRef a = archive_->Load(LastSegment(path), *kind);
  if (!a) return std::nullopt;
  return a->text();
}

bool ArchiveSource::Has(const std::string& path, ResourceType type) const {
  auto kind = KindOf(type);
  // Unlike the folder source, this finds out by loading the entry; an unloaded archive answers
  // false before that.
  return archive_ && kind && !archive_->IsUnloaded() && archive_->Load(LastSegment(path), *kind) != nullptr;
}

std::vector<std::string> ArchiveSource::List(const std::string&, ResourceType type) const {
  std::vector<std::string> out;
  auto kind = KindOf(type);
  if (!archive_ || !kind) return out;
  for (const AssetRef& a : archive_->LoadAll()) {
    if (a->kind() == *kind) out.push_back(a->name());
  }
  // The interface promises sorted results, so the order does not depend on the archive's.
  std::sort(out.begin(), out.end());
  return out;
}

std::string ArchiveSource::label() const {
  return archive_ ? archive_->label() : std::string("(no archive)");
}

}  // namespace engine
