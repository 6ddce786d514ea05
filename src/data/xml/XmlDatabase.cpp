/*
 * Loads the game's XML documents into maps keyed by record index and answers lookups from them. A
 * load step parses one document, a Child... walk turns its elements into records by attribute
 * position, and AddUnder stores each record, the first one winning a repeated index. Stages
 * differ: they form a list of maps, built with a running stage counter that the walk's helpers
 * share. InitXmlData runs the steps in an order that matters, because the character clips and the
 * sound clips are found through records loaded just before them.
 */
#include "data/xml/XmlDatabase.h"

#include <optional>
#include <utility>

#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/csv/GameTable.h"
#include "data/xml/BalanceDocument.h"
#include "data/xml/XmlDocument.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"

using engine::Log;
using xmldoc::Attributes;

// Owns the one store; pointers given out by GetInstance dangle once ResetForTests drops it.
std::unique_ptr<XmlDatabase> XmlDatabase::_instance;

namespace {

[[gnu::noinline]] void NoIndex(const Attributes& a, std::string_view doc, pugi::xml_node element) {
  Log::Warning("XmlDatabase: " + std::string(doc) + " element " + element.name() + " has no index (\"" +
               engine::PrintableForLog(a.View(0)) + "\"); the record is left out");
}

// A record is keyed by its index; one without a usable index cannot be stored.
std::optional<int> RecordIndex(const Attributes& a, std::string_view doc, pugi::xml_node element) {
  // Attribute 0 is the key of every document that uses this helper, which is why the record
  // readers start their own fields at position 1.
  const auto index = a.IntAt(0);
  if (!index) NoIndex(a, doc, element);
  return index;
}

// The stored record, or null when the index was taken.
template <class Record>
Record* AddUnder(std::map<int, Record>& store, int index, Record record, std::string_view doc) {
  // Documents list their indices in rising order: the end is then the place, found at once.
  const std::size_t before = store.size();
  const auto it = store.try_emplace(store.end(), index, std::move(record));
  // The hinted try_emplace returns only an iterator, with no flag for success, so an unchanged
  // size is what reveals a repeated index. The new record is then dropped when this call ends.
  if (store.size() == before) {
    Log::Warning("XmlDatabase: " + std::string(doc) + " repeats index " + std::to_string(index) +
                 "; the first record stays");
    return nullptr;
  }
  // Map entries do not move when others are inserted, so this pointer holds until the entry is
  // erased or the store cleared. The fish walk relies on that.
  return &it->second;
}

// Every element with at least one attribute of the document is a record.
template <class Fill>
void ForEachRecord(pugi::xml_node root, Fill fill) {
  xmldoc::ForEachElement(root, [&](pugi::xml_node element) {
    if (element.first_attribute()) fill(element);
  });
}

// The float and fish animation documents share one layout.
std::shared_ptr<stAnimation> ReadClipAnimation(pugi::xml_node element, std::string_view doc) {
  const Attributes a(element, doc, 5);
  const auto index = RecordIndex(a, doc, element);
  if (!index) return nullptr;
  auto record = std::make_shared<stAnimation>();
  record->m_iIndex = *index;
  // Only name slot 0 is filled, as these documents give one clip name where "Animation" gives two.
  a.Read(1, record->m_sAnimationName[0]);
  a.Read(2, record->m_iNextIndex);
  a.Read(3, record->m_bLoop);
  a.Read(4, record->m_sDesc);
  return record;
}

// The result shares ownership, so a record a caller still holds outlives a clearing of the store,
// as happens to the fish when they are read again.
template <class Record>
std::shared_ptr<const Record> FindIn(const std::map<int, std::shared_ptr<Record>>& store, int index) {
  const auto it = store.find(index);
  return it == store.end() ? nullptr : it->second;
}

// The clips of one character model, by animation index; nothing when the model is missing.
void LoadClipsOf(const char* modelPath, int nameSlot,
                 const std::map<int, std::shared_ptr<stAnimation>>& animations,
                 std::map<int, stAniObject>& into) {
  // The model is instantiated only to reach its animation component, and is destroyed again at the
  // end. Past the instance check there is no early return, since one would leave the instance
  // behind.
  const engine::Template model = engine::LoadTemplate(modelPath);
  if (!model) return;
  engine::GameObject* instance = engine::Instantiate(model);
  if (!instance) return;
  const auto* player = instance->GetComponent<engine::Animation>();
  if (!player) Log::Warning(std::string("XmlDatabase: the model ") + modelPath + " has no animation");
  const int count = static_cast<int>(animations.size());
  // Counts positions rather than walking the map, so the indices must run from 0 without gaps.
  // With records 0, 1 and 3 the count is 3: 0 and 1 are loaded, 2 is logged, and 3 is not reached.
  for (int i = 0; i < count; ++i) {
    const auto it = animations.find(i);
    if (it == animations.end()) {
      Log::Warning("XmlDatabase: Animation has no index " + std::to_string(i) +
                   "; the character clips are loaded by index from 0");
      continue;
    }
    const engine::OptString& clipName = it->second->m_sAnimationName[nameSlot];
    stAniObject entry{i, nullptr};
    // The entry is stored even when the clip stays null, so a missing component or name still
    // leaves an entry for that index.
    if (player && clipName) entry.m_AniClip = player->GetClip(*clipName);
    into[i] = std::move(entry);
  }
  engine::DestroyImmediate(instance);
}

}  // namespace

XmlDatabase* XmlDatabase::GetInstance() {
  if (!_instance) _instance = std::make_unique<XmlDatabase>();
  return _instance.get();
}

void XmlDatabase::ResetForTests() { _instance.reset(); }

std::unique_ptr<xmldoc::OwnedDocument> XmlDatabase::ReadDocument(const std::string& name) {
  // The resource scheme is asked for on each read, so a document read later follows the scheme in
  // force at that time.
  engine::TextAsset doc =
      GLOBAL::GetBundleDocumentsData(name, SharedObject2::GetInstance()->ResourceScheme());
  return xmldoc::ParseOwned(std::move(doc.text), name);
}

// LoadCharacterClips walks the records of LoadAnimationXml, and LoadSoundList those of
// LoadSoundXml; run the other way round, they would find empty stores and load no clips. A
// document that cannot be read leaves its store unfilled and the remaining steps still run.
void XmlDatabase::InitXmlData() {
  LoadAnimationXml();
  LoadCharacterClips();
  LoadFloatXml();
  LoadFloatAnimationXml();
  LoadFishInfoXml();
  LoadFishAnimationXml();
  LoadSoundXml();
  if (GetSoundListCount() > 0) LoadSoundList();
  LoadStageXml();
  LoadDebugGameData();
}

void XmlDatabase::LoadAnimationXml() {
  // The document is destroyed when this statement ends, so the records made from it must not point
  // into its text. The same holds for the other steps of this form; the fish walk alone takes the
  // document over.
  if (auto doc = ReadDocument("Animation")) ChildAnimationElement(doc->document_element());
}

void XmlDatabase::LoadCharacterClips() {
  // The number is the slot in m_sAnimationName: 0 for the male clip names and 1 for the female
  // ones, as ChildAnimationElement fills them.
  LoadClipsOf(kMaleAnimationModel, 0, m_XmlAnimationList, m_MaleAnimationList);
  LoadClipsOf(kFemaleAnimationModel, 1, m_XmlAnimationList, m_FemaleAnimationList);
}

void XmlDatabase::LoadFloatXml() {
  if (auto doc = ReadDocument("Float")) ChildFloatElement(doc->document_element());
}

void XmlDatabase::LoadFloatAnimationXml() {
  if (auto doc = ReadDocument("Float_Animation")) ChildFloatAnimationElement(doc->document_element());
}

void XmlDatabase::LoadFishInfoXml() {
  // Both must be emptied before reading. AddUnder keeps the first record of an index, so old fish
  // left here would push out the new language's fish, and the name index would keep answering with
  // them too. If the document cannot be read, both stay empty.
  m_XmlFishInfoList.clear();
  m_FishByFileName.Clear();
  ChildFishInfoElement(ReadDocument("Fish"));
}

void XmlDatabase::LoadFishAnimationXml() {
  if (auto doc = ReadDocument("Fish_Animation")) ChildFishAnimationElement(doc->document_element());
}

void XmlDatabase::LoadSoundXml() {
  if (auto doc = ReadDocument("Sounds")) ChildSoundElement(doc->document_element());
}

void XmlDatabase::LoadSoundList() {
  // The first record in index order of each file name, found once for every sound.
  std::map<std::string_view, const stSoundInfo*> firstByName;
  // Walking in index order with emplace, which ignores a name already present, leaves the lowest
  // index for each name. The keys view the names inside m_XmlSoundList, so that map must not
  // change while this one is in use.
  for (const auto& [index, sound] : m_XmlSoundList) {
    if (sound.m_sFileName) firstByName.emplace(*sound.m_sFileName, &sound);
  }
  const int count = GetSoundListCount();
  for (int i = 0; i < count; ++i) {
    const std::string fileName = GetSoundNameByIndex(i);
    // Covers both a gap in the indices and a record without a file name, as the lookup answers ""
    // for either.
    if (fileName.empty()) continue;
    const auto first = firstByName.find(fileName);
    const stSoundInfo record = first == firstByName.end() ? stSoundInfo{} : *first->second;
    const std::string path = "Sounds/" + fileName;
    // Checked before loading, because the name comes straight from the document and becomes part
    // of a resource path.
    if (!engine::IsResourcePath(path)) {
      Log::Warning("XmlDatabase: sound " + std::to_string(record.m_iIndex) + " has no usable file name \"" +
                   engine::PrintableForLog(fileName) + "\"");
      continue;
    }
    if (auto clip = engine::Resources::Load<engine::AudioClip>(path)) {
      // The key is the index of the first record with this name, not `i`. If sounds 2 and 5 share
      // a file, both rounds write the entry under 2.
      m_GameAudioClipList[record.m_iIndex] = stAudioClip{record.m_iIndex, fileName, std::move(clip)};
    }
  }
}

void XmlDatabase::LoadStageXml() {
  if (auto doc = ReadDocument("Stage")) ChildStageElement(doc->document_element());
}

void XmlDatabase::LoadDebugGameData() {
  const ResourceManagementScheme scheme = SharedObject2::GetInstance()->ResourceScheme();
  // Under any other scheme nothing is requested here, and the tuning values keep what they already
  // hold.
  if (scheme != ResourceManagementScheme::ASSETBUNDLE && scheme != ResourceManagementScheme::RESOURCES)
    return;
  // Only hands over the request; the values are written when the loader's routine calls
  // ChildDebugGameDataElement.
  Subsystems::Get<IAssetLoading>().SetCoroutineFuntion("Xml", "balance", -1, 0);
}

void XmlDatabase::ChildAnimationElement(pugi::xml_node root) {
  ForEachRecord(root, [&](pugi::xml_node element) {
    const Attributes a(element, "Animation", 6);
    const auto index = RecordIndex(a, "Animation", element);
    if (!index) return;
    auto record = std::make_shared<stAnimation>();
    record->m_iIndex = *index;
    // Slots 0 and 1 are the male and female names of the same animation, which is why this
    // document has one attribute more than the float and fish ones.
    a.Read(1, record->m_sAnimationName[0]);
    a.Read(2, record->m_sAnimationName[1]);
    a.Read(3, record->m_iNextIndex);
    a.Read(4, record->m_bLoop);
    a.Read(5, record->m_sDesc);
    AddAnimationData(std::move(record));
  });
}

void XmlDatabase::ChildFloatElement(pugi::xml_node root) {
  ForEachRecord(root, [&](pugi::xml_node element) {
    const Attributes a(element, "Float", 3);
    const auto index = RecordIndex(a, "Float", element);
    if (!index) return;
    auto record = std::make_shared<stFloatObject>();
    record->m_iIndex = *index;
    a.Read(1, record->m_sName);
    a.Read(2, record->m_sDesc);
    AddFloatInfo(std::move(record));
  });
}

void XmlDatabase::ChildFloatAnimationElement(pugi::xml_node root) {
  ForEachRecord(root, [&](pugi::xml_node element) {
    if (auto record = ReadClipAnimation(element, "Float_Animation")) AddFloatAnimationInfo(std::move(record));
  });
}

void XmlDatabase::ChildFishAnimationElement(pugi::xml_node root) {
  ForEachRecord(root, [&](pugi::xml_node element) {
    if (auto record = ReadClipAnimation(element, "Fish_Animation")) AddFishAnimationInfo(std::move(record));
  });
}

void XmlDatabase::ChildFishInfoElement(std::unique_ptr<xmldoc::OwnedDocument> doc) {
  if (!doc) return;
  // The records view the document's text and keep it; its tree goes once they are read.
  const std::shared_ptr<xmldoc::OwnedDocument> kept(std::move(doc));
  // Fish are made in blocks: hundreds of them at start-up and after each language change. A block
  // stays below the size the allocator maps pages for afresh; a fish kept elsewhere keeps its block.
  constexpr std::size_t kBlock = 64;
  // Outlives each call of the lambda, so successive fish share a block: 130 usable elements make
  // blocks of 64, 64 and 2.
  std::shared_ptr<std::vector<cFishInfo>> block;
  // The stored fish with a file name, in document order: named once their count is known, so the
  // name index is sized once.
  std::vector<const std::shared_ptr<cFishInfo>*> named;
  ForEachRecord(kept->document_element(), [&](pugi::xml_node element) {
    const Attributes a(element, "Fish", 35);
    const auto index = RecordIndex(a, "Fish", element);
    if (!index) return;
    if (!block || block->size() == kBlock) {
      block = std::make_shared<std::vector<cFishInfo>>();
      block->reserve(kBlock);  // never grown past: the fish in it must not move
    }
    cFishInfo* f = &block->emplace_back();
    // Each fish shares ownership of the document, so its texts stay valid for as long as anyone
    // holds the fish, even after the store is cleared.
    f->m_Texts = kept;
    f->m_iIndex = *index;
    a.Read(1, f->m_sFileName);
    // Read as a plain int and then cast, starting from 0 so that the cast has a defined value even
    // if nothing is stored.
    int category = 0;
    a.Read(2, category);
    f->m_eCategoty = static_cast<eFishCategory>(category);
    a.Read(3, f->m_sKName);
    a.Read(4, f->m_sEName);
    a.Read(5, f->m_fMinWeight);
    a.Read(6, f->m_fMaxWeight);
    a.Read(7, f->m_fMinLength);
    a.Read(8, f->m_fMaxLength);
    a.Read(9, f->m_iRarity);
    a.Read(10, f->m_iPattern);
    a.Read(11, f->m_iFireRegist);
    a.Read(12, f->m_iIceRegist);
    a.Read(13, f->m_iEarthRegist);
    a.Read(14, f->m_iAquaPattern);
    a.ReadWithLineBreaks(15, f->m_sDesc);
    a.ReadWithLineBreaks(16, f->favoritebait);
    a.Read(17, f->goldSuply);
    a.Read(18, f->liveStage);
    a.Read(19, f->m_FishLife);
    a.Read(20, f->m_FishStrength);
    a.Read(21, f->m_FishMoveSpeed);
    a.Read(22, f->m_FishStartTension);
    a.Read(23, f->m_FishSbgRecovery);
    a.Read(24, f->m_FishType);
    a.Read(25, f->m_RageTable);
    a.Read(26, f->m_RageValueTable);
    a.Read(27, f->m_FishDef);
    a.Read(28, f->m_FishReelRes);
    a.Read(29, f->m_FishImpact);
    a.Read(30, f->min_path);
    a.Read(31, f->max_path);
    a.Read(32, f->min_speed);
    a.Read(33, f->max_speed);
    a.Read(34, f->Tesion_Regi_Descend);
    // This pointer aims at one fish but shares ownership of its whole block, so no fish needs an
    // allocation of its own. A fish refused for a repeated index stays in the block, unreachable,
    // until the block is freed.
    const auto* stored = AddUnder(m_XmlFishInfoList, *index, std::shared_ptr<cFishInfo>(block, f), "Fish");
    // Keeps the address of the map's own pointer, which later inserts do not move. Refused fish
    // and fish without a file name are left out, so the name index refers only to stored ones.
    if (stored && f->m_sFileName) named.push_back(stored);
  });
  kept->tree.reset();
  m_FishByFileName.Reserve(named.size());
  // Document order does not matter here: among fish with one name, Add keeps the lowest index.
  for (const std::shared_ptr<cFishInfo>* fish : named) m_FishByFileName.Add(*(*fish)->m_sFileName, *fish);
}

void XmlDatabase::ChildSoundElement(pugi::xml_node root) {
  ForEachRecord(root, [&](pugi::xml_node element) {
    const Attributes a(element, "Sounds", 4);
    const auto index = RecordIndex(a, "Sounds", element);
    if (!index) return;
    stSoundInfo record;
    record.m_iIndex = *index;
    a.Read(1, record.m_sFileName);
    a.Read(2, record.m_bLoop);
    a.Read(3, record.m_sDesc);
    // Sounds are stored by value, unlike the shared animation, float and fish records, so lookups
    // hand out copies.
    AddUnder(m_XmlSoundList, *index, std::move(record), "Sounds");
  });
}

void XmlDatabase::ChildStageElement(pugi::xml_node root) {
  // Each element carries the map of its nearest enclosing "Stage".
  struct Pending {
    pugi::xml_node node;
    cMapInfo* map;
  };
  // An explicit stack replaces recursion, so deep nesting costs heap memory rather than call
  // stack.
  std::vector<Pending> stack;
  if (root) stack.push_back({root, nullptr});
  std::vector<pugi::xml_node> children;
  while (!stack.empty()) {
    auto [node, map] = stack.back();
    stack.pop_back();
    if (node.type() != pugi::node_element) continue;
    const std::string_view name = node.name();
    // A Stage or StageTime without attributes makes nothing, but its children are still walked
    // with the map it was given.
    const bool hasAttributes = static_cast<bool>(node.first_attribute());
    if (name == "Stage" && hasAttributes) {
      if (!map) {
        auto made = std::make_shared<cMapInfo>();
        const Attributes a(node, "Stage", 1);
        a.Read(0, made->m_iIndex);
        map = made.get();
        m_XmlStageList.push_back(std::move(made));
      }
      // The next StageTime counts up from here to slot 0. Until then a light element is refused,
      // which keeps it from landing on the last stage of the map before.
      iStageTimeCount = -1;
    } else if (name == "StageTime" && hasAttributes) {
      StageTimeElement(node, map);
    } else if (name == "Sun" || name == "Rain" || name == "Snow") {
      StageLightElement(node);
    }
    children.clear();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
      children.push_back(child);
    // Pushed last to first so that they come off in document order: for A, B, C the stack yields A
    // with everything below it, then B. StageLightElement depends on this, since a light belongs
    // to the latest StageTime met.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, map});
  }
}

void XmlDatabase::StageTimeElement(pugi::xml_node element, cMapInfo* map) {
  if (!map) {
    Log::Warning("XmlDatabase: Stage has a StageTime outside any map; it is left out");
    return;
  }
  // Counted even when the stage is then refused. After a fifth StageTime the counter is 4, so the
  // lights that follow it are refused as well instead of overwriting those of the fourth.
  ++iStageTimeCount;
  if (iStageTimeCount >= static_cast<int>(cTimeStageinfo.size())) {
    Log::Warning("XmlDatabase: map " + std::to_string(map->m_iIndex) +
                 " has more than four stages; the later ones are left out");
    return;
  }
  const Attributes a(element, "Stage", 20);
  auto stage = std::make_shared<cTimeStageInfo>();
  a.Read(0, stage->m_iIndex);
  a.Read(1, stage->m_sKrName);
  a.Read(2, stage->m_sEnName);
  a.Read(3, stage->m_iEnterLevel);
  // Six names take attributes 4 to 9, so the fixed ones resume at 10; the five cloud names below
  // take 12 to 16 in the same way.
  for (int i = 0; i < 6; ++i) a.Read(4 + i, stage->m_stWorldEffect[i].m_sEffectName);
  a.Read(10, stage->m_sBackImageName);
  a.Read(11, stage->m_sGroundName);
  for (int i = 0; i < 5; ++i) a.Read(12 + i, stage->m_stCloudEffect[i].m_sEffectName);
  a.Read(17, stage->m_iWaveType);
  a.Read(18, stage->m_iTargetBossFishIndex);
  a.Read(19, stage->m_stWater);
  // The map and this array share one object: lights read later are written through the array and
  // so appear in the map.
  cTimeStageinfo[iStageTimeCount] = stage;
  map->m_TimeStageInfo[iStageTimeCount] = std::move(stage);
}

void XmlDatabase::StageLightElement(pugi::xml_node element) {
  const std::string_view name = element.name();
  // The counter is -1 before a map's first stage and 4 or more past its last slot; both must be
  // ruled out before it is used as an array index.
  if (iStageTimeCount < 0 || iStageTimeCount >= static_cast<int>(cTimeStageinfo.size()) ||
      !cTimeStageinfo[iStageTimeCount]) {
    Log::Warning("XmlDatabase: Stage has a " + std::string(name) +
                 " without a stage before it; it is left out");
    return;
  }
  cTimeStageInfo& stage = *cTimeStageinfo[iStageTimeCount];
  // The last case needs no test of its own, because ChildStageElement calls this for Sun, Rain and
  // Snow only.
  stStageLightInfo& light = name == "Sun" ? stage.m_stSun : name == "Rain" ? stage.m_stRain : stage.m_stSnow;
  const Attributes a(element, "Stage", 10);
  // The light colour takes three attributes and the camera colour four, so the light's alpha is
  // not read from the document.
  a.Read(0, light.m_LightColor.r);
  a.Read(1, light.m_LightColor.g);
  a.Read(2, light.m_LightColor.b);
  a.Read(3, light.m_iRange);
  a.Read(4, light.m_iIntensity);
  a.Read(5, light.CameraColor.r);
  a.Read(6, light.CameraColor.g);
  a.Read(7, light.CameraColor.b);
  a.Read(8, light.CameraColor.a);
  a.Read(9, light.skyBox);
}

void XmlDatabase::ChildDebugGameDataElement(pugi::xml_node root) {
  BalanceDocument::Read(root, *this, *GameDataObject::GetInstance());
}

void XmlDatabase::ChildCharacterElement(pugi::xml_node root) {
  GameDataObject& data = *GameDataObject::GetInstance();
  // There is no key here: every element writes the same fields, so with several of them the later
  // values replace the earlier ones.
  ForEachRecord(root, [&](pugi::xml_node element) {
    const Attributes a(element, "Character", 6);
    a.Read(0, data.m_iLevel);
    a.Read(1, data.m_iAttack);
    a.Read(2, data.m_iMagic);
    a.Read(3, data.m_iControl);
    a.Read(4, data.m_iHp);
    a.Read(5, data.m_iLuck);
  });
}

void XmlDatabase::AddAnimationData(std::shared_ptr<stAnimation> record) {
  // Copied out first because the call below moves `record`, and the order in which arguments are
  // evaluated is not fixed; reading the index there could find a null pointer. The Add functions
  // below do the same.
  const int index = record->m_iIndex;
  AddUnder(m_XmlAnimationList, index, std::move(record), "Animation");
}

void XmlDatabase::AddFloatInfo(std::shared_ptr<stFloatObject> record) {
  const int index = record->m_iIndex;
  AddUnder(m_XmlFloatList, index, std::move(record), "Float");
}

void XmlDatabase::AddFloatAnimationInfo(std::shared_ptr<stAnimation> record) {
  const int index = record->m_iIndex;
  AddUnder(m_XmlFloatAnimationList, index, std::move(record), "Float_Animation");
}

void XmlDatabase::AddFishInfo(std::shared_ptr<cFishInfo> record) {
  const int index = record->m_iIndex;
  const std::shared_ptr<cFishInfo>* kept = AddUnder(m_XmlFishInfoList, index, std::move(record), "Fish");
  // A refused fish must not reach the name index, or a lookup by name could return one that
  // GetFishInfo does not know. A stored fish without a file name is found by index only.
  if (!kept || !(*kept)->m_sFileName) return;
  m_FishByFileName.Add(*(*kept)->m_sFileName, *kept);
}

void XmlDatabase::AddFishAnimationInfo(std::shared_ptr<stAnimation> record) {
  const int index = record->m_iIndex;
  AddUnder(m_XmlFishAnimationList, index, std::move(record), "Fish_Animation");
}

std::shared_ptr<const stAnimation> XmlDatabase::GetAnimationInfo(int iAniIndex) const {
  return FindIn(m_XmlAnimationList, iAniIndex);
}

std::shared_ptr<const stAnimation> XmlDatabase::GetFloatAnimationInfo(int iAniIndex) const {
  return FindIn(m_XmlFloatAnimationList, iAniIndex);
}

std::shared_ptr<const stAnimation> XmlDatabase::GetFishAnimationInfo(int iAniIndex) const {
  return FindIn(m_XmlFishAnimationList, iAniIndex);
}

std::shared_ptr<const cFishInfo> XmlDatabase::GetFishInfo(int iFishIndex) const {
  return FindIn(m_XmlFishInfoList, iFishIndex);
}

std::shared_ptr<const cFishInfo> XmlDatabase::GetFishInfoByFishID(std::string_view fishID) const {
  const std::shared_ptr<cFishInfo>* fish = m_FishByFileName.Find(fishID);
  return fish ? *fish : nullptr;
}

std::shared_ptr<const stFloatObject> XmlDatabase::GetFloatInfo(std::string_view name) const {
  for (const auto& [index, item] : m_XmlFloatList) {
    // A float with no name matches nothing. The scan follows the map's order, which is what makes
    // the lowest index win.
    if (item->m_sName && *item->m_sName == name) return item;
  }
  return nullptr;
}

std::shared_ptr<engine::AnimationClip> XmlDatabase::GetAnimationOjbect(eAniType eType, int iAniIndex) const {
  const std::map<int, stAniObject>* store = eType == eAniType::eAniType_Male     ? &m_MaleAnimationList
                                            : eType == eAniType::eAniType_Female ? &m_FemaleAnimationList
                                                                                 : nullptr;
  if (!store) return nullptr;
  const auto it = store->find(iAniIndex);
  // Null can mean no entry or an entry whose clip was not found; callers cannot tell the two
  // apart.
  return it == store->end() ? nullptr : it->second.m_AniClip;
}

std::shared_ptr<const cMapInfo> XmlDatabase::GetMapInfo(int iIndex) const {
  // Maps are kept in a list without a check for repeats, so the scan stops at the earliest one
  // loaded.
  for (const auto& map : m_XmlStageList) {
    if (map->m_iIndex == iIndex) return map;
  }
  return nullptr;
}

const stFightingFishPattern* XmlDatabase::GetXmlFishPattern(int iIndex) const {
  // The keys are load positions given by the balance walk: a fish with pattern number 3 asks for 2
  // and gets the third Pattern element, whatever index that element carries.
  const auto it = m_XmlFishPatternList.find(iIndex);
  return it == m_XmlFishPatternList.end() ? nullptr : &it->second;
}

stSoundInfo XmlDatabase::GetSoundElement(std::string_view SoundFilename) const {
  for (const auto& [index, sound] : m_XmlSoundList) {
    if (sound.m_sFileName && *sound.m_sFileName == SoundFilename) return sound;
  }
  return {};
}

std::string XmlDatabase::GetSoundNameByIndex(int iIdx) const {
  const auto it = m_XmlSoundList.find(iIdx);
  return it == m_XmlSoundList.end() ? std::string() : engine::TextOrEmpty(it->second.m_sFileName);
}

stAudioClip XmlDatabase::GetSoundClip(std::string_view clipname) const {
  // Compares with the file name as the sound record had it, without the "Sounds/" prefix used for
  // loading.
  for (const auto& [index, clip] : m_GameAudioClipList) {
    if (clip.m_sAudioClipName && *clip.m_sAudioClipName == clipname) return clip;
  }
  return {};
}

stAudioClip XmlDatabase::GetSoundClip(int iIndex) const {
  // Finds a clip only under the index LoadSoundList stored it at, which for a shared file name is
  // the lowest one.
  const auto it = m_GameAudioClipList.find(iIndex);
  return it == m_GameAudioClipList.end() ? stAudioClip{} : it->second;
}
