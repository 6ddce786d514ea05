#include "platform/Tag.h"

#include <functional>
#include <mutex>
#include <ostream>
#include <unordered_set>

#include "platform/TextHash.h"

namespace engine {

namespace {
struct Texts {
  std::mutex lock;
  std::unordered_set<std::string, TextHash, std::equal_to<>> kept;  // nodes stay put: objects point at them
};
// Never destroyed: objects of static lifetime may read their tag during static destruction.
Texts& AllTexts() {
  static auto* texts = new Texts;
  return *texts;
}
}  // namespace

const std::string* Tag::Default() {
  static const std::string* untagged = [] {
    Texts& t = AllTexts();
    const std::lock_guard held(t.lock);
    return &*t.kept.emplace("Untagged").first;
  }();
  return untagged;
}

const std::string* Tag::Kept(std::string_view text) {
  if (text == "Untagged") return Default();  // most objects: no lock, no look-up
  Texts& t = AllTexts();
  const std::lock_guard held(t.lock);
  if (auto it = t.kept.find(text); it != t.kept.end()) return &*it;
  return &*t.kept.emplace(text).first;
}

std::ostream& operator<<(std::ostream& os, const Tag& t) { return os << t.str(); }

}  // namespace engine
