#include "net/transport/cByteArrayRocks.h"

#include <bzlib.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

const std::vector<int> cByteArrayRocks::Empty;

namespace {

constexpr int kBlockSize = 9;

char* InPtr(std::span<const std::uint8_t> s) {
  // libbz2 takes non-const pointers but never writes through next_in; it refuses a null one.
  static char none = 0;
  return s.empty() ? &none : const_cast<char*>(reinterpret_cast<const char*>(s.data()));
}

// libbz2's work tables: the encoder's same four blocks on every call, 7.8 MB for a 900k block,
// of which a short message touches little but the 256 KB radix table, and the decoder's state
// and its 3.6 MB block table, touched four bytes per byte decoded. From the heap each call may
// land on other pages (faulted in anew once the heap has handed them back); mapped apart and
// kept for the thread's next message, only the touched part stays. A long message would touch
// them all over, so it takes the heap's instead, and one that turns out long lets them go. One
// set per thread and direction, as a thread may encode and decode.
class CodecTables {
 public:
  static CodecTables& Encoder() {
    thread_local CodecTables tables;
    return tables;
  }
  static CodecTables& Decoder() {
    thread_local CodecTables tables;
    return tables;
  }
  CodecTables() = default;
  CodecTables(const CodecTables&) = delete;
  CodecTables& operator=(const CodecTables&) = delete;
  ~CodecTables() { Release(); }

  /// Makes `s` take its tables from this set.
  void Serve(bz_stream& s) {
    s.bzalloc = &Alloc;
    s.bzfree = &Free;
    s.opaque = this;
  }
  static void* Alloc(void* self, int items, int size) {
    auto& t = *static_cast<CodecTables*>(self);
    const std::size_t n = static_cast<std::size_t>(items) * static_cast<std::size_t>(size);
    for (Region& r : t.regions_) {
      if (!r.used && r.size == n) {
        r.used = true;
        return r.at;
      }
    }
    if (t.count_ == kMaxRegions) t.DropUnused();  // streams of other block sizes ask for others
    if (t.count_ == kMaxRegions) return nullptr;
    void* at = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    t.regions_[t.count_++] = Region{at, n, true};
    return at;
  }
  static void Free(void* self, void* at) {
    for (Region& r : static_cast<CodecTables*>(self)->regions_) {
      if (r.at == at) r.used = false;
    }
  }
  void DropUnused() {
    std::size_t kept = 0;
    for (Region& r : regions_) {
      if (r.at != nullptr && !r.used) {
        munmap(r.at, r.size);
        r = Region{};
      }
      if (r.at != nullptr) regions_[kept++] = r;
    }
    for (std::size_t i = kept; i < kMaxRegions; ++i) regions_[i] = Region{};
    count_ = kept;
  }
  void Release() {
    for (Region& r : regions_) {
      if (r.at != nullptr) munmap(r.at, r.size);
      r = Region{};
    }
    count_ = 0;
  }

 private:
  struct Region {
    void* at = nullptr;
    std::size_t size = 0;
    bool used = false;
  };
  static constexpr std::size_t kMaxRegions = 8;  // libbz2 asks for four at most
  std::array<Region, kMaxRegions> regions_{};
  std::size_t count_ = 0;
};

// A message longer than this leaves too much of the tables touched to keep them.
constexpr std::size_t kKeepTablesUpTo = 64u << 10;
// A compressed stream longer than this decodes to more than that, near enough.
constexpr std::size_t kKeepTablesForStreamsUpTo = kKeepTablesUpTo / 4;

// A byte buffer that grows without filling what it adds.
struct ScratchBuffer {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t size = 0;
  /// At least `to` bytes, the first `keep` of them kept.
  void GrowTo(std::size_t to, std::size_t keep) {
    if (to <= size) return;
    auto more = std::make_unique_for_overwrite<std::uint8_t[]>(to);
    if (keep > 0) std::memcpy(more.get(), bytes.get(), keep);
    bytes = std::move(more);
    size = to;
  }
};

}  // namespace

std::vector<std::uint8_t> cByteArrayRocks::ZipStringToBytes(std::span<const std::uint8_t> byBuffer) {
  if (byBuffer.size() > std::numeric_limits<unsigned>::max() / 2) {
    throw std::length_error("message too long to compress");
  }
  // libbz2's documented worst case: 1% larger plus 600 bytes.
  unsigned outLen = static_cast<unsigned>(byBuffer.size() + byBuffer.size() / 100 + 600);
  std::vector<std::uint8_t> out(outLen);
  bz_stream s{};
  if (byBuffer.size() <= kKeepTablesUpTo) CodecTables::Encoder().Serve(s);
  int rc = BZ2_bzCompressInit(&s, kBlockSize, 0, 0);
  if (rc == BZ_OK) {
    s.next_in = InPtr(byBuffer);
    s.avail_in = static_cast<unsigned>(byBuffer.size());
    s.next_out = reinterpret_cast<char*>(out.data());
    s.avail_out = outLen;
    rc = BZ2_bzCompress(&s, BZ_FINISH);
    outLen -= s.avail_out;
    BZ2_bzCompressEnd(&s);
    rc = rc == BZ_STREAM_END ? BZ_OK : rc == BZ_FINISH_OK ? BZ_OUTBUFF_FULL : rc;
  }
  if (rc != BZ_OK) throw std::runtime_error("bzip2 compression failed: " + std::to_string(rc));
  out.resize(outLen);
  return out;
}

std::vector<std::uint8_t> cByteArrayRocks::UnzipStringToBytes(std::span<const std::uint8_t> compbytes,
                                                              std::size_t maxOutput) {
  if (compbytes.empty()) throw Error(Fault::Truncated, "empty bzip2 stream");
  if (compbytes.size() > std::numeric_limits<unsigned>::max()) {
    throw Error(Fault::TooLarge, "bzip2 stream too long");
  }
  CodecTables& tables = CodecTables::Decoder();
  bz_stream s{};
  const bool kept = compbytes.size() <= kKeepTablesForStreamsUpTo;
  if (kept) tables.Serve(s);
  if (BZ2_bzDecompressInit(&s, 0, 0) != BZ_OK) throw std::runtime_error("bzip2 decoder init failed");
  struct End {
    bz_stream* s;
    CodecTables& tables;
    std::size_t produced = 0;
    bool live = true;
    bool kept;  // the tables are this thread's
    void Now() {
      if (live) BZ2_bzDecompressEnd(s);
      live = false;
    }
    ~End() {
      Now();
      if (kept && produced > kKeepTablesUpTo) tables.Release();
    }
  } end{&s, tables, 0, true, kept};

  // The content's size is not known up front: decode into a per-thread buffer that is kept
  // between calls (so it is not grown again), then copy out exactly. Left unfilled, it costs
  // only the pages the decoder writes.
  thread_local ScratchBuffer scratch;
  constexpr std::size_t kKeep = 4u << 20;
  struct Trim {
    ~Trim() {
      if (scratch.size > kKeep) scratch = ScratchBuffer{};
    }
  } trim;
  // One byte past the cap tells an over-long message from one that just fits.
  const std::size_t limit = maxOutput + 1;
  scratch.GrowTo(std::min(limit, std::max<std::size_t>(compbytes.size() * 16, 64u << 10)), 0);
  std::size_t produced = 0;
  s.next_in = InPtr(compbytes);
  s.avail_in = static_cast<unsigned>(compbytes.size());
  for (;;) {
    const std::size_t room =
        std::min<std::size_t>(std::min(scratch.size, limit) - produced, std::numeric_limits<unsigned>::max());
    if (room == 0) {
      if (scratch.size >= limit) {
        throw Error(Fault::TooLarge, "bzip2 content longer than " + std::to_string(maxOutput) + " bytes");
      }
      scratch.GrowTo(std::min(limit, scratch.size * 2), produced);
      continue;
    }
    s.next_out = reinterpret_cast<char*>(scratch.bytes.get() + produced);
    s.avail_out = static_cast<unsigned>(room);
    int rc = BZ2_bzDecompress(&s);
    produced += room - s.avail_out;
    end.produced = produced;
    if (rc == BZ_STREAM_END) break;
    if (rc != BZ_OK) throw Error(Fault::Damaged, "damaged bzip2 stream (" + std::to_string(rc) + ")");
    if (s.avail_in == 0 && s.avail_out > 0) throw Error(Fault::Truncated, "truncated bzip2 stream");
  }
  if (produced > maxOutput) {
    throw Error(Fault::TooLarge, "bzip2 content longer than " + std::to_string(maxOutput) + " bytes");
  }
  if (s.avail_in != 0) throw Error(Fault::Damaged, "bytes after the end of the bzip2 stream");
  end.Now();
  return std::vector<std::uint8_t>(scratch.bytes.get(), scratch.bytes.get() + produced);
}

bool cByteArrayRocks::IsEmptyLocate(std::span<const std::uint8_t> array,
                                    std::span<const std::uint8_t> candidate) {
  return array.empty() || candidate.empty() || candidate.size() > array.size();
}

bool cByteArrayRocks::IsMatch(std::span<const std::uint8_t> array, int position,
                              std::span<const std::uint8_t> candidate) {
  // memcmp must not see the null pointer an empty span may carry.
  if (candidate.empty()) return true;
  if (position < 0 || static_cast<std::size_t>(position) > array.size()) return false;
  if (candidate.size() > array.size() - static_cast<std::size_t>(position)) return false;
  return std::memcmp(array.data() + position, candidate.data(), candidate.size()) == 0;
}

std::vector<int> cByteArrayRocks::Locate(std::span<const std::uint8_t> self,
                                         std::span<const std::uint8_t> candidate) {
  if (IsEmptyLocate(self, candidate)) return Empty;
  std::vector<int> found;
  const std::uint8_t first = candidate[0];
  const std::uint8_t* base = self.data();
  const std::uint8_t* last = base + (self.size() - candidate.size());
  for (const std::uint8_t* p = base; p <= last; ++p) {
    p = static_cast<const std::uint8_t*>(std::memchr(p, first, static_cast<std::size_t>(last - p) + 1));
    if (p == nullptr) break;
    if (std::memcmp(p, candidate.data(), candidate.size()) == 0) found.push_back(static_cast<int>(p - base));
  }
  return found;
}
