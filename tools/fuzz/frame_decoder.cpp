// Feeds arbitrary bytes, cut into arbitrary chunks, to a connection's frame reassembly and
// to the stream decoder. The first input byte seeds the chunk sizes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "core/state/SharedObject2.h"
#include "net/transport/cByteArrayRocks.h"
#include "net/transport/cNetwork.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {

// 1 MiB (1048576 bytes), used both as the configured limits and as the decoder's output bound
// below.
constexpr std::size_t kBound = 1 << 20;

bool Init() {
  engine::Log::SetConsoleEnabled(false);
  engine::Settings::Set("net.recv_buffer_max_bytes", std::to_string(kBound));
  engine::Settings::Set("net.message_max_bytes", std::to_string(kBound));
  SharedObject2::GetInstance()->ShowNetworkPacket = false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Init();
  (void)ready;
  if (size == 0) return 0;
  // The added 1 keeps the seed non-zero when the first byte is 0; unsigned overflow simply wraps.
  std::uint32_t seed = data[0] * 2654435761u + 1;
  std::span<const std::uint8_t> bytes(data + 1, size - 1);

  auto packets = std::make_shared<PacketList>();
  auto net = std::make_shared<cNetwork>(GameServerChoice{}, packets);
  std::size_t at = 0;
  while (at < bytes.size()) {
    seed = seed * 1664525u + 1013904223u;
    // The high bits are used because the low bits of such a generator repeat quickly. Adding 1
    // means each round consumes input, so the loop ends.
    std::size_t len = 1 + (seed >> 16) % cNetwork::kRecvBufferSize;
    len = std::min(len, bytes.size() - at);
    if (!net->RecevePacket(static_cast<int>(len), bytes.data() + at)) break;
    at += len;
    // The buffer may pass the bound by at most one chunk, hence the extra term.
    if (static_cast<std::size_t>(net->PrevBufSize()) > kBound + cNetwork::kRecvBufferSize) __builtin_trap();
  }
  packets->TakeAll();

  try {
    // The decoder gets the same bytes uncut. Only its own error type is expected; another
    // exception escapes and counts as a crash.
    cByteArrayRocks::UnzipStringToBytes(bytes, kBound);
  } catch (const cByteArrayRocks::Error&) {
  }
  return 0;
}
