/*
 * Loads the text tables and the game font for a language and looks texts up by key. Init fills the
 * UI and server tables from the language's document bundle, and the lookups for those two read
 * whatever it last loaded. The built-in local table is separate: it loads on the first LocalString
 * call and needs no Init. All three tables sit in one function-local static. A failed lookup
 * returns a substitute value, not an error.
 */
#include "core/language/LocalHelper.h"

#include <memory>
#include <optional>

#include "core/language/SavedLanguage.h"
#include "core/resources/AssetBundleManager.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/util/FirstMatchIndex.h"
#include "core/util/NJson.h"
#include "platform/Log.h"
#include "platform/NetText.h"
#include "platform/Resources.h"

namespace {

using UIRows = KeyedRows<LangTable::LangUI, std::string>;
using ServerRows = KeyedRows<LangTable::LangSystem, std::string>;
using LocalRows = KeyedRows<LangTable::LangLocal, std::string>;

// An unset optional means never loaded; a set one may still hold no rows, after an empty or
// undecodable document. Init and LocalString rely on the difference to decide whether to load.
struct Tables {
  std::optional<UIRows> ui;
  std::optional<ServerRows> server;
  std::optional<LocalRows> local;
};

Tables& TheTables() {
  static Tables tables;
  return tables;
}

// The rows of the JSON array document `name`; none when the text is empty (the loader has said
// why) or does not decode.
template <class Row>
KeyedRows<Row, std::string> Rows(const std::string& name, const std::string& text) {
  KeyedRows<Row, std::string> rows(&Row::key);
  if (text.empty()) return rows;
  auto decoded = NJson::Decode<std::vector<Row>>(text);
  if (!decoded) {
    engine::Log::Error("LocalHelper: \"" + name + "\" is no list of texts; its table stays empty");
    return rows;
  }
  for (Row& row : *decoded) rows.Add(std::move(row));
  return rows;
}

// Reads the document through GLOBAL, so langIDX must already be set for the wanted language when
// Init calls this.
template <class Row>
KeyedRows<Row, std::string> Document(const std::string& name, ResourceManagementScheme scheme) {
  return Rows<Row>(name, GLOBAL::GetBundleDocumentsData(name, scheme).text);
}

// Returns null with an error line when the bundle is absent, and also for a scheme that is neither
// of the two tested. Init then leaves the fonts as they are.
std::shared_ptr<engine::Font> LoadGameFont(RESOURCE_IDX idx, ResourceManagementScheme scheme) {
  static const std::string kName = "gamefont";
  if (scheme == ResourceManagementScheme::RESOURCES) {
    ResourceMgrEx& registry = ResourceMgrEx::Instance();
    if (registry.ContainsKey(idx)) return registry.GetResourceBundle(idx).Load<engine::Font>(kName);
  } else if (scheme == ResourceManagementScheme::ASSETBUNDLE) {
    auto it = AssetBundleManager::assetBundles.find(idx);
    if (it != AssetBundleManager::assetBundles.end() && it->second) {
      if (it->second->Contains(kName, engine::ResourceType::Font))
        return it->second->Load<engine::Font>(kName);
    }
  }
  engine::Log::Error("LocalHelper: no font \"" + kName + "\" for " + EnumName(idx));
  return nullptr;
}

// Changes the loaded font objects in place: each takes the game font's dynamicFont and loses any
// bold or italic style.
void ApplyGameFont(const engine::Font& gameFont) {
  for (const auto& font : engine::Resources::LoadAll<engine::Font>("2D/font")) {
    font->style = engine::FontStyle::Normal;
    font->dynamicFont = gameFont.dynamicFont;
  }
}

// Returns a reference into `row`, so the row must outlive its use. DEFAULT, EN and values outside
// the enumeration all give the English text.
const std::string& LocalText(const LangTable::LangLocal& row, LOCAL_LANGUAGE language) {
  switch (language) {
    case LOCAL_LANGUAGE::KR:
      return row.kr;
    case LOCAL_LANGUAGE::CN:
      return row.cn;
    case LOCAL_LANGUAGE::JP:
      return row.jp;
    default:
      return row.en;
  }
}

}  // namespace

void LocalHelper::Init(LOCAL_LANGUAGE language) {
  Tables& t = TheTables();
  // The language alone is not enough to skip loading: after ResetForTests it is already EN, yet
  // Init(EN) must load because `t.ui` is unset. A table that loaded empty counts as loaded, so it
  // is not tried again until the language changes.
  if (t.ui && language == localLanguage) return;
  localLanguage = language;
  langIDX = DocumentBundleOf(language);

  const ResourceManagementScheme scheme = SharedObject2::GetInstance()->ResourceScheme();
  t.ui = Document<LangTable::LangUI>("language_UI", scheme);
  t.server = Document<LangTable::LangSystem>("language_server", scheme);
  if (auto font = LoadGameFont(langIDX, scheme)) ApplyGameFont(*font);
}

// Spaces around the key are ignored, so " ok " finds "ok"; the other two lookups match the key
// exactly. A missing key comes back as a row whose title says so, which makes the gap visible on
// screen.
LangTable::LangUI LocalHelper::GetLangUI(const std::string& key) {
  std::string trimmed = engine::Trim(key);
  const Tables& t = TheTables();
  if (t.ui) {
    if (const auto row = t.ui->Find(trimmed)) return *row;
  }
  engine::Log::Warning("Not found UI : " + trimmed);
  LangTable::LangUI missing;
  missing.title = "Not found UI : " + trimmed;
  // Moved last, because the warning and the title above still read `trimmed`.
  missing.key = std::move(trimmed);
  return missing;
}

LangTable::LangSystem LocalHelper::GetLangServer(const std::string& key) {
  const Tables& t = TheTables();
  if (t.server) {
    if (const auto row = t.server->Find(key)) return *row;
  }
  // An empty key is an answer's "no text", not a missing one.
  if (!key.empty()) engine::Log::Warning("Not found server text : " + key);
  // The row returned has the asked key and an empty `txt`, so a caller can detect a missing text
  // by that.
  LangTable::LangSystem missing;
  missing.key = key;
  return missing;
}

// Picks the language from SavedLanguage at each call, not from the one Init loaded. A row carries
// all four languages, so a changed setting takes effect without reloading.
std::string LocalHelper::LocalString(const std::string& key) {
  Tables& t = TheTables();
  if (!t.local) {
    static const std::string kName = "misc/language_local";
    auto asset = engine::Resources::Load<engine::TextAsset>(kName);
    // A missing asset is stored as an empty table, so the load is attempted once and later calls
    // only log the key as not found.
    t.local = Rows<LangTable::LangLocal>(kName, asset ? asset->text : std::string());
  }
  if (const auto row = t.local->Find(key)) return LocalText(*row, SavedLanguage::Get());
  engine::Log::Warning("Not found local text : " + key);
  return {};
}

// Null until Init has run; afterwards a list, which may be empty.
std::shared_ptr<const std::vector<LangTable::LangUI>> LocalHelper::tableLangUI() {
  const Tables& t = TheTables();
  return t.ui ? t.ui->rows() : nullptr;
}

std::shared_ptr<const std::vector<LangTable::LangSystem>> LocalHelper::tableLangServer() {
  const Tables& t = TheTables();
  return t.server ? t.server->rows() : nullptr;
}

// Null until the first LocalString call, since Init does not load this table.
std::shared_ptr<const std::vector<LangTable::LangLocal>> LocalHelper::tableLocal() {
  const Tables& t = TheTables();
  return t.local ? t.local->rows() : nullptr;
}

// Unsets all three tables, so the next Init or LocalString loads afresh. Fonts already changed by
// ApplyGameFont are not restored.
void LocalHelper::ResetForTests() {
  TheTables() = Tables{};
  localLanguage = LOCAL_LANGUAGE::EN;
  langIDX = RESOURCE_IDX::DOC_EN;
}
