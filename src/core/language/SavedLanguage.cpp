#include "core/language/SavedLanguage.h"

#include "core/interfaces/ISavedLanguage.h"
#include "core/interfaces/Subsystems.h"

namespace {

LOCAL_LANGUAGE& StandIn() {
  static LOCAL_LANGUAGE standIn = LOCAL_LANGUAGE::DEFAULT;
  return standIn;
}

}  // namespace

LOCAL_LANGUAGE SavedLanguage::Get() {
  return Subsystems::IsInstalled<ISavedLanguage>() ? Subsystems::Get<ISavedLanguage>().SavedLanguage()
                                                   : StandIn();
}

void SavedLanguage::Set(LOCAL_LANGUAGE language) {
  if (Subsystems::IsInstalled<ISavedLanguage>()) {
    Subsystems::Get<ISavedLanguage>().SetSavedLanguage(language);
  } else {
    StandIn() = language;
  }
}

void SavedLanguage::ResetForTests() { StandIn() = LOCAL_LANGUAGE::DEFAULT; }

namespace {

// A language's place among the per-language folders: EN 0, KR 1, CN 2, JP 3; any other value
// reads English.
int FolderOffset(LOCAL_LANGUAGE language) {
  switch (language) {
    case LOCAL_LANGUAGE::KR:
      return 1;
    case LOCAL_LANGUAGE::CN:
      return 2;
    case LOCAL_LANGUAGE::JP:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

RESOURCE_IDX DocumentBundleOf(LOCAL_LANGUAGE language) {
  // CN gives DOC_EN + 2, so the document entries of RESOURCE_IDX must stay consecutive in the
  // order EN, KR, CN, JP.
  return static_cast<RESOURCE_IDX>(static_cast<int>(RESOURCE_IDX::DOC_EN) + FolderOffset(language));
}

RESOURCE_IDX UIBundleOf(LOCAL_LANGUAGE language) {
  // Relies on the same order, counted from UI_EN.
  return static_cast<RESOURCE_IDX>(static_cast<int>(RESOURCE_IDX::UI_EN) + FolderOffset(language));
}
