// The wire codec against raw libbz2 on the same bytes: encode and decode of JSON messages of
// 1 KiB, 16 KiB and 256 KiB, and a whole received frame through reassembly.
#include <benchmark/benchmark.h>
#include <bzlib.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/state/SharedObject2.h"
#include "net/transport/cByteArrayRocks.h"
#include "net/transport/cNetwork.h"

namespace {

/// A JSON answer of about `size` bytes: rows of item records with seeded values.
std::string Message(std::size_t size) {
  // Seeding with the size makes the text repeatable: each benchmark at one size works on the same
  // bytes, so the codec and raw figures can be compared.
  std::mt19937 rng(static_cast<std::uint32_t>(size));
  std::uniform_int_distribution<int> id(10000, 99999), grade(0, 3), count(1, 999);
  std::string s = R"({"category":"Fnd","res_id":"myitem_list_ok","list":[)";
  const std::string close = "]}";
  for (bool first = true;; first = false) {
    std::string row = std::string(first ? "" : ",") + R"({"item_id":")" + std::to_string(id(rng)) +
                      R"(","item_category":")" + std::to_string(grade(rng) * 3) + R"(","grade":")" +
                      std::to_string(grade(rng)) + R"(","count":")" + std::to_string(count(rng)) +
                      R"(","equip_yn":")" + (grade(rng) == 0 ? "Y" : "N") + "\"}";
    // Room for the closing brackets is counted before a row is added, so the first row that would
    // overshoot is dropped whole and the JSON stays well formed.
    if (s.size() + row.size() + close.size() > size) break;
    s += row;
  }
  s += close;
  // Trailing spaces, which JSON permits, bring the text to exactly `size` bytes. The opening and
  // closing text alone take 54, so `size` must be at least that.
  s.append(size - s.size(), ' ');
  return s;
}

// The span only borrows the characters, so the string has to outlive it; callers keep theirs in a
// local.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

void OursEncode(benchmark::State& state) {
  const std::string msg = Message(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(cByteArrayRocks::ZipStringToBytes(Bytes(msg)));
  // Throughput counts uncompressed bytes here and in the other benchmarks, whatever the compressed
  // length.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * msg.size()));
}

void RawEncode(benchmark::State& state) {
  std::string msg = Message(static_cast<std::size_t>(state.range(0)));
  // libbz2's worst case is the input plus 1% plus 600 bytes: 1,024 bytes need 1,634.
  std::vector<char> out(msg.size() + msg.size() / 100 + 600);
  for (auto _ : state) {
    // libbz2 reads the capacity from `len` and overwrites it with the compressed size, so it is
    // set again on each pass.
    unsigned len = static_cast<unsigned>(out.size());
    // Block size 9 means 900 kB, so even the largest message fits in one block; work factor 0
    // selects the library's default.
    BZ2_bzBuffToBuffCompress(out.data(), &len, msg.data(), static_cast<unsigned>(msg.size()), 9, 0, 0);
    benchmark::DoNotOptimize(len);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * msg.size()));
}

void OursDecode(benchmark::State& state) {
  const std::string msg = Message(static_cast<std::size_t>(state.range(0)));
  const auto stream = cByteArrayRocks::ZipStringToBytes(Bytes(msg));
  for (auto _ : state) benchmark::DoNotOptimize(cByteArrayRocks::UnzipStringToBytes(stream));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * msg.size()));
}

void RawDecode(benchmark::State& state) {
  const std::string msg = Message(static_cast<std::size_t>(state.range(0)));
  // The stream comes from the same encoder as in OursDecode, so both decoders read identical
  // input, and encoding stays outside the timing.
  auto stream = cByteArrayRocks::ZipStringToBytes(Bytes(msg));
  std::vector<char> out(msg.size());  // raw libbz2 is told the size in advance
  for (auto _ : state) {
    unsigned len = static_cast<unsigned>(out.size());
    BZ2_bzBuffToBuffDecompress(out.data(), &len, reinterpret_cast<char*>(stream.data()),
                               static_cast<unsigned>(stream.size()), 0, 0);
    benchmark::DoNotOptimize(len);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * msg.size()));
}

/// One frame fed in receive-sized chunks through a connection's reassembly.
void OursReceiveFrame(benchmark::State& state) {
  SharedObject2::GetInstance()->ShowNetworkPacket = false;
  const std::string msg = Message(static_cast<std::size_t>(state.range(0)));
  auto frame = cByteArrayRocks::ZipStringToBytes(Bytes(msg));
  frame.insert(frame.end(), {0x0D, 0x0A, 0x0D, 0x0A});
  auto packets = std::make_shared<PacketList>();
  auto net = std::make_shared<cNetwork>(GameServerChoice{}, packets);
  for (auto _ : state) {
    // Full chunks are fed until the remainder: a frame of two and a half buffers arrives in three
    // calls.
    for (std::size_t at = 0; at < frame.size(); at += cNetwork::kRecvBufferSize) {
      std::size_t len = std::min(cNetwork::kRecvBufferSize, frame.size() - at);
      net->RecevePacket(static_cast<int>(len), frame.data() + at);
    }
    // Taking the packets out on each pass keeps them from piling up across iterations.
    benchmark::DoNotOptimize(packets->TakeAll());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * msg.size()));
}

// In bytes: 1,024, 16,384 and 262,144.
constexpr std::int64_t kSizes[] = {1 << 10, 16 << 10, 256 << 10};

void Sizes(benchmark::internal::Benchmark* b) {
  for (auto s : kSizes) b->Arg(s);
  b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(OursEncode)->Apply(Sizes);
BENCHMARK(RawEncode)->Apply(Sizes);
BENCHMARK(OursDecode)->Apply(Sizes);
BENCHMARK(RawDecode)->Apply(Sizes);
BENCHMARK(OursReceiveFrame)->Apply(Sizes);

BENCHMARK_MAIN();
