/*
 * Wraps the POSIX dlopen calls; a handle from Open serves Find and Close.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

void* SharedLibrary::Open(const std::string& name, std::string& problem) {
  void* lib = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    // Read once into a variable: a second dlerror call would return null.
    const char* why = dlerror();
    problem = why != nullptr ? why : name + " cannot be loaded";
  }
  return lib;
}

void SharedLibrary::Close(void* lib) { dlclose(lib); }

void* SharedLibrary::Entry(void* lib, const char* name) { return dlsym(lib, name); }

}  // namespace engine
