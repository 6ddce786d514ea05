#pragma once
// A library opened when first needed instead of linked, so that a run that never needs it
// neither maps nor relocates it. Opened libraries stay open: what they make may live as long as
// the process.
#include <string>

// A macro's value as a text: versioned library and entry names come from the headers' macros.
#define TW_LIBRARY_TEXT_(x) #x
#define TW_LIBRARY_TEXT(x) TW_LIBRARY_TEXT_(x)

namespace engine {

class SharedLibrary {
 public:
  /// Opens `name` (a file name the loader searches for, or an absolute path) with every entry
  /// bound now; null with `problem` set to the loader's reason.
  static void* Open(const std::string& name, std::string& problem);
  /// For a library of no use after all (one without the entry it was opened for).
  static void Close(void* lib);
  /// The entry `name` of `lib`, or null.
  template <class F>
  static F Find(void* lib, const char* name) {
    return reinterpret_cast<F>(Entry(lib, name));
  }

 private:
  static void* Entry(void* lib, const char* name);
};

}  // namespace engine
