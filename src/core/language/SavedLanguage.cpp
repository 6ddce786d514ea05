#include "core/language/SavedLanguage.h"

#include <utility>

namespace {

struct Store {
  SavedLanguage::Getter get;
  SavedLanguage::Setter set;
  LOCAL_LANGUAGE standIn = LOCAL_LANGUAGE::DEFAULT;
};

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

void SavedLanguage::Install(Getter get, Setter set) {
  TheStore().get = std::move(get);
  TheStore().set = std::move(set);
}

LOCAL_LANGUAGE SavedLanguage::Get() {
  const Store& s = TheStore();
  return s.get ? s.get() : s.standIn;
}

void SavedLanguage::Set(LOCAL_LANGUAGE language) {
  Store& s = TheStore();
  if (s.set) {
    s.set(language);
  } else {
    s.standIn = language;
  }
}

void SavedLanguage::ResetForTests() { TheStore() = Store{}; }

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
  return static_cast<RESOURCE_IDX>(static_cast<int>(RESOURCE_IDX::DOC_EN) + FolderOffset(language));
}

RESOURCE_IDX UIBundleOf(LOCAL_LANGUAGE language) {
  return static_cast<RESOURCE_IDX>(static_cast<int>(RESOURCE_IDX::UI_EN) + FolderOffset(language));
}
