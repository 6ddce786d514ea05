/*
 * Reads and writes the saved language through installed functions, or through the in-memory
 * standIn field when they are empty, and maps a language to its document and UI folders. Get and
 * Set each test their own function, so install both together, or reads and writes use different
 * places.
 */
#include "core/SavedLanguage.h"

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

RESOURCE_IDX DocumentBundleOf(LOCAL_LANGUAGE language) {
  switch (language) {
    case LOCAL_LANGUAGE::KR:
      return RESOURCE_IDX::DOC_KR;
    case LOCAL_LANGUAGE::CN:
      return RESOURCE_IDX::DOC_CN;
    case LOCAL_LANGUAGE::JP:
      return RESOURCE_IDX::DOC_JP;
    // A language without a case of its own, DEFAULT included, gets DOC_EN; UIBundleOf falls back
    // to UI_EN likewise.
    default:
      return RESOURCE_IDX::DOC_EN;
  }
}

RESOURCE_IDX UIBundleOf(LOCAL_LANGUAGE language) {
  switch (language) {
    case LOCAL_LANGUAGE::KR:
      return RESOURCE_IDX::UI_KR;
    case LOCAL_LANGUAGE::CN:
      return RESOURCE_IDX::UI_CN;
    case LOCAL_LANGUAGE::JP:
      return RESOURCE_IDX::UI_JP;
    default:
      return RESOURCE_IDX::UI_EN;
  }
}
