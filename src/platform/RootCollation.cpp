/*
 * Compares UTF-8 texts by ICU's root collation, with the library opened at run time. The first
 * call of either public method runs the load, and its outcome, a collator or a problem text, is
 * kept for the rest of the process, so a failed load is not tried again.
 */
#include "platform/RootCollation.h"

#include <unicode/ucol.h>
#include <unicode/uversion.h>

#include <cstdint>

#include "platform/SharedLibrary.h"

// The library's entry points carry its major version (ucol_open_72); the headers' own renaming
// macros give the names to look up.

namespace engine {
namespace {

struct Loaded {
  decltype(&ucol_strcollUTF8) strcoll = nullptr;
  UCollator* collator = nullptr;
  std::string problem;
};

const Loaded& Collation() {
  static const Loaded loaded = [] {
    Loaded l;
    // Never closed: the collator lives as long as the process.
    void* lib = SharedLibrary::Open("libicui18n.so." TW_LIBRARY_TEXT(U_ICU_VERSION_MAJOR_NUM), l.problem);
    if (lib == nullptr) return l;
    auto open = SharedLibrary::Find<decltype(&ucol_open)>(lib, TW_LIBRARY_TEXT(ucol_open));
    auto errorName = SharedLibrary::Find<decltype(&u_errorName)>(lib, TW_LIBRARY_TEXT(u_errorName));
    l.strcoll = SharedLibrary::Find<decltype(&ucol_strcollUTF8)>(lib, TW_LIBRARY_TEXT(ucol_strcollUTF8));
    if (open == nullptr || errorName == nullptr || l.strcoll == nullptr) {
      l.problem = "the collation library lacks " TW_LIBRARY_TEXT(ucol_open);
      l.strcoll = nullptr;
      return l;
    }
    UErrorCode status = U_ZERO_ERROR;
    l.collator = open("", &status);  // "" is the root locale
    // U_FAILURE holds only for codes above zero, so a warning such as U_USING_DEFAULT_WARNING
    // still leaves a usable collator.
    if (U_FAILURE(status) || l.collator == nullptr) {
      l.problem = errorName(status);
      l.collator = nullptr;
    }
    return l;
  }();
  return loaded;
}

}  // namespace

std::optional<int> RootCollation::Compare(std::string_view a, std::string_view b) {
  const Loaded& l = Collation();
  // A null collator marks a failed load; past this line strcoll is set too.
  if (l.collator == nullptr) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // The lengths are passed because a string_view need not end in a zero byte.
  const UCollationResult r = l.strcoll(l.collator, a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                       static_cast<std::int32_t>(b.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

const std::string& RootCollation::Problem() { return Collation().problem; }

}  // namespace engine
