// The stored settings record: whatever decodes must encode to a text that decodes to the same
// record, and encoding that again gives the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/GamePlayData.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
  (void)quiet;
  const GamePlayDataRead first =
      DecodeGamePlayData(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!first.data) return 0;
  const std::string text = EncodeGamePlayData(*first.data);
  const GamePlayDataRead second = DecodeGamePlayData(text);
  // Encoding may grow the text (a bad byte becomes three); past the record's bound the saver
  // refuses to store it, and reading it back must refuse it too.
  if (!engine::JsonInput::Problem(text, engine::JsonKind::Record).empty()) {
    if (second.data) __builtin_trap();
    return 0;
  }
  if (!second.data) __builtin_trap();
  // Bytes that are not UTF-8 become U+FFFD on the first encoding; from then on it is stable.
  if (EncodeGamePlayData(*second.data) != text) __builtin_trap();
  const GamePlayDataRead third = DecodeGamePlayData(EncodeGamePlayData(*second.data));
  if (!third.data || !(*third.data == *second.data)) __builtin_trap();
  return 0;
}
