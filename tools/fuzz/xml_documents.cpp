// Feeds arbitrary text to the readers of the XML game documents. The first input byte picks the
// document; the rest is its text. Every lookup is then asked once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/state/GameDataObject.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlDocument.h"
#include "platform/Log.h"

namespace {

bool Init() {
  engine::Log::SetConsoleEnabled(false);
  return true;
}

// Runs one reader on the root element. The caller handles 3 itself, because that reader takes over
// the document, so here only 7 reaches the default branch.
void Walk(XmlDatabase& db, int which, pugi::xml_node root) {
  switch (which) {
    case 0:
      db.ChildAnimationElement(root);
      break;
    case 1:
      db.ChildFloatElement(root);
      break;
    case 2:
      db.ChildFloatAnimationElement(root);
      break;
    case 4:
      db.ChildFishAnimationElement(root);
      break;
    case 5:
      db.ChildSoundElement(root);
      break;
    case 6:
      db.ChildStageElement(root);
      break;
    default:
      db.ChildDebugGameDataElement(root);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Init();
  (void)ready;
  if (size == 0) return 0;
  // Gives 0 to 7: a first byte of 11 picks 3, the fish document.
  const int which = data[0] % 8;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  XmlDatabase::ResetForTests();
  // Taken after the reset, so the reference belongs to the state this input starts from.
  XmlDatabase& db = *XmlDatabase::GetInstance();
  // Text that does not parse skips the reader, but the lookups below still run, against a database
  // nothing was read into.
  if (auto doc = xmldoc::ParseOwned(std::string(text), "fuzz")) {
    if (which == 3) {
      db.ChildFishInfoElement(std::move(doc));  // the fish keep their document
    } else {
      Walk(db, which, doc->document_element());
    }
  }

  // From -1 to 3: one index below the valid range and the first few from zero, where a small
  // document would have its entries.
  for (int i = -1; i < 4; ++i) {
    (void)db.GetAnimationInfo(i);
    (void)db.GetFloatAnimationInfo(i);
    (void)db.GetFishAnimationInfo(i);
    // Either text may be absent, hence value_or; joining them reads the bytes of both, so a
    // dangling one can show up under a memory checker.
    if (const auto fish = db.GetFishInfo(i))
      (void)(fish->m_sDesc.value_or("") + fish->m_sFileName.value_or(""));
    (void)db.GetMapInfo(i);
    (void)db.GetXmlFishPattern(i);
    (void)db.GetSoundNameByIndex(i);
    (void)db.GetSoundClip(i);
    (void)db.GetAnimationOjbect(static_cast<eAniType>(i), i);
  }
  (void)db.GetFishInfoByFishID("f101_01_01");
  (void)db.GetFloatInfo("float_01");
  (void)db.GetSoundElement("btn_click");
  // Stages can be null and names absent, so both are tested before the name is touched.
  for (const auto& map : db.m_XmlStageList) {
    for (const auto& stage : map->m_TimeStageInfo) {
      if (stage && stage->m_sKrName) (void)stage->m_sKrName->size();
    }
  }
  (void)GameDataObject::GetInstance()->m_TensionMaxValue;
  return 0;
}
