#pragma once
// Text that may be absent, viewing characters someone else keeps: the texts of records read
// from a document point into the document's text, which the record's keeper holds. One pointer,
// so a record of many such texts stays small and costs no copy to fill. A view lives no longer
// than what keeps its characters: copy it only together with its keeper. It takes no std::string,
// which may go before its view: keep such a text with KeepText.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class OptText {
 public:
  constexpr OptText() = default;
  constexpr OptText(std::nullopt_t) {}
  /// A string literal, kept for the program's life.
  template <std::size_t N>
  constexpr OptText(const char (&literal)[N]) : text_(literal) {}
  /// A NUL-terminated text kept elsewhere for as long as this is read; null is absent.
  constexpr explicit OptText(const char* kept) : text_(kept) {}

  constexpr bool has_value() const { return text_ != nullptr; }
  constexpr explicit operator bool() const { return has_value(); }
  /// The text; only when present.
  constexpr std::string_view operator*() const { return text_; }
  /// The NUL-terminated text; only when present.
  constexpr const char* c_str() const { return text_; }
  /// A copy of the text, or of `other` when absent (as optional<string>::value_or).
  std::string value_or(std::string_view other) const { return std::string(text_ ? **this : other); }
  constexpr void reset() { text_ = nullptr; }

  /// Present and equal to `text`.
  friend constexpr bool operator==(const OptText& a, std::string_view text) { return a && *a == text; }
  friend constexpr bool operator==(const OptText& a, std::nullopt_t) { return !a; }

 private:
  const char* text_ = nullptr;
};

/// The text, or "" when absent.
constexpr std::string_view TextOrEmpty(const OptText& s) { return s ? *s : std::string_view(); }

/// Keeps `text` in `keeper`, together with what the keeper held before, and views it: for a
/// record whose texts come from elsewhere than its document.
inline OptText KeepText(std::shared_ptr<const void>& keeper, std::string text) {
  struct Kept {
    std::shared_ptr<const void> before;
    std::string text;
  };
  auto kept = std::make_shared<const Kept>(Kept{std::move(keeper), std::move(text)});
  const OptText view(kept->text.c_str());
  keeper = std::move(kept);
  return view;
}

}  // namespace engine
