// Arbitrary text as a scene or template file: parsing either succeeds or throws its own
// error naming the line; a parsed file is checked against the component registry.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready =
      (engine::Log::SetConsoleEnabled(false), engine::RegisterBuiltinComponents(), true);
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const engine::SceneDesc desc = engine::ParseSceneText(text, "fuzz.scene");
    engine::ValidateSceneDesc(desc);
  } catch (const engine::SceneFileError&) {
  }
  return 0;
}
