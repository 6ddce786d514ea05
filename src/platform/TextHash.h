#pragma once
// The hash of a text whichever form it comes in (std::string, view, literal), so that a set or
// map keyed by std::string is searched with a view and no string is made for the look-up. The
// library's hash takes eight bytes a step: object names and path segments are hashed often.
#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace engine
