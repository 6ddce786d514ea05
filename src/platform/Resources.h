#pragma once
// Built-in resources: loaded by path and type from the assets folder, or from any
// other source of bytes (an opened asset archive) through the same typed loaders.
//
// How a resource path maps to a file under assets/ ("<p>" is the path as the code
// spells it; paths are exact and case-sensitive, "/" separates folders):
//   template      <p>.prefab         scene/template text format (see SceneFile.h)
//   text asset    <p>.txt .xml .csv .json or .bytes, the first that exists in that order
//   font          <p>.font           JSON {"size": 16, "style": "normal", "dynamicFont": "gamefont"}
//   material      <p>.material       JSON {"color": [r, g, b, a], "renderQueue": 2000,
//                                          "floats": {"_Rotation": 0}, "texture": "<texture path>"}
//   audio clip    <p>.audio          JSON {"length": 1.5}   (seconds; 0 or absent: unknown)
//   texture       <p>.texture        JSON {"width": 128, "height": 128}
//   atlas         <p>.atlas          JSON {"sprites": [{"name": "btn_ok", "width": 64, "height": 32}, ...]}
// Every JSON key is optional and an empty file takes the defaults, so a marker file
// is enough where only the name matters. A damaged file logs one error line and loads
// as nothing; an unknown key logs a warning.
//
// A load that finds nothing returns null and writes one error line; nothing throws.
// Text assets are handed out as fresh copies; every other type is one shared object per
// path and loader, so a change to a loaded material reaches everything that uses it.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AssetArchive.h"
#include "platform/Math.h"
#include "platform/Scenes.h"

namespace engine {

enum class ResourceType { Template, Text, Font, Material, AudioClip, Texture, Atlas };

/// The type's name in log lines and archive indexes: "template", "text", "font", "material",
/// "audio", "texture", "atlas".
std::string_view ResourceTypeName(ResourceType type);

/// A text document or a blob of bytes ("misc/csr"). Each load gives a new copy.
struct TextAsset {
  std::string name;
  std::string text;
  std::vector<unsigned char> bytes() const { return {text.begin(), text.end()}; }
};

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  ///< RGBA rows, top first; empty for a texture known by name only
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// A widget font; the dynamic font names the OS font that renders its glyphs.
struct Font {
  std::string name;
  int size = 16;
  FontStyle style = FontStyle::Normal;
  std::string dynamicFont;
};

struct Material {
  std::string name;
  Color color;
  int renderQueue = 2000;
  std::map<std::string, float, std::less<>> floats;
  std::shared_ptr<Texture> mainTexture;

  bool HasProperty(std::string_view property) const { return floats.count(property) > 0; }
  /// 0 when the material has no such property.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }
};

struct AudioClip {
  std::string name;
  float length = 0;  ///< Seconds; 0 when unknown.
};

struct Atlas {
  std::string name;
  std::vector<SpriteInfo> sprites;  ///< In atlas order.
  /// The sprite of that exact name, or null.
  const SpriteInfo* Find(std::string_view spriteName) const;
};

/// Where resource bytes come from: the assets folder, an opened archive, a test's map.
class ResourceSource {
 public:
  virtual ~ResourceSource() = default;
  /// The bytes of the entry at `path` of `type`, or nothing when there is none.
  virtual std::optional<std::string> Read(const std::string& path, ResourceType type) const = 0;
  /// Paths of the entries of `type` at or below `folder` ("" for all), sorted.
  virtual std::vector<std::string> List(const std::string& folder, ResourceType type) const = 0;
  /// Names the source in log lines.
  virtual std::string label() const = 0;
  /// Whether there is such an entry. Sources that can tell without reading the bytes say so.
  virtual bool Has(const std::string& path, ResourceType type) const { return Read(path, type).has_value(); }
};

/// A folder laid out as described at the top of this file.
class FolderSource : public ResourceSource {
 public:
  explicit FolderSource(std::string root) : root_(std::move(root)) {}
  std::optional<std::string> Read(const std::string& path, ResourceType type) const override;
  std::vector<std::string> List(const std::string& folder, ResourceType type) const override;
  std::string label() const override { return root_; }
  bool Has(const std::string& path, ResourceType type) const override;
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

/// An opened asset archive as a source. Archive entries are named, not placed in
/// folders: a path reads the entry named by its last segment, and a folder lists
/// every entry of the type.
class ArchiveSource : public ResourceSource {
 public:
  explicit ArchiveSource(std::shared_ptr<const AssetArchive> archive) : archive_(std::move(archive)) {}
  std::optional<std::string> Read(const std::string& path, ResourceType type) const override;
  std::vector<std::string> List(const std::string& folder, ResourceType type) const override;
  std::string label() const override;
  bool Has(const std::string& path, ResourceType type) const override;

 private:
  std::shared_ptr<const AssetArchive> archive_;
};

/// Whether `path` is a plain resource path: not empty, no leading or trailing "/", no
/// empty, "." or ".." segment, no backslash or control character.
bool IsResourcePath(std::string_view path);

/// Typed loads over one source, with the shared objects cached per path.
///
/// Load<T> serves T = TextAsset, Font, Material, AudioClip, Texture, Atlas, and
/// const SceneDesc for templates (LoadTemplate).
class ResourceLoader {
 public:
  explicit ResourceLoader(std::shared_ptr<const ResourceSource> source) : source_(std::move(source)) {}

  /// The resource, or null with one error line when it is missing or damaged.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path);
  /// Load, but null without a line when the source has no such entry (one found damaged is
  /// still logged): a Contains-then-Load that looks the entry up once.
  template <class T>
  std::shared_ptr<T> LoadIfPresent(const std::string& path);
  /// Every resource of type T at or below `folder`, sorted by path. A folder with none
  /// gives an empty list and a warning; damaged entries are logged and left out.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder);
  Template LoadTemplate(const std::string& path) { return Load<const SceneDesc>(path); }
  /// Whether the source has an entry of that type (no log line). Reads no bytes, so a
  /// Contains-then-Load reads the entry once.
  bool Contains(const std::string& path, ResourceType type) const;

  const ResourceSource& source() const { return *source_; }
  /// Forgets the cached objects; later loads read the source again.
  void ClearCache() { cache_.clear(); }

 private:
  friend class Resources;
  template <class T>
  std::shared_ptr<T> Load(const std::string& path, bool reportMissing);
  std::optional<std::string> ReadChecked(const std::string& path, ResourceType type) const;
  std::shared_ptr<const ResourceSource> source_;
  bool builtIn_ = false;  // templates go through the scene loader's cache
  std::map<std::pair<ResourceType, std::string>, std::shared_ptr<void>> cache_;
};

/// The built-in resources: the assets folder (Scenes::AssetsRoot()).
class Resources {
 public:
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return BuiltIn().Load<T>(path);
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    return BuiltIn().LoadAll<T>(folder);
  }
  static Template LoadTemplate(const std::string& path) { return BuiltIn().LoadTemplate(path); }
  /// The loader over the current assets folder; made anew when the folder setting changes.
  static ResourceLoader& BuiltIn();
  static void ResetForTests();
};

}  // namespace engine
