#pragma once
// Text rules of the game's original runtime, applied to UTF-8 text: .NET's white space
// and trimming, string lengths in UTF-16 code units, ordinal comparison, URL escaping,
// and the "{0}" substitution into texts that come from outside.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Whether char.IsWhiteSpace holds: U+0009..U+000D, U+0085 and the Unicode space,
/// line and paragraph separators (U+0020, U+00A0, U+1680, U+2000..U+200A, U+2028,
/// U+2029, U+202F, U+205F, U+3000).
bool IsWhiteSpace(char32_t c);

/// String.Trim(): the text without white space (IsWhiteSpace) at either end. Invalid
/// UTF-8 is not white space and is kept as it is.
std::string Trim(std::string_view text);
/// The text without the code points at either end for which `drop` holds.
std::string Trim(std::string_view text, bool (*drop)(char32_t));

/// Decodes the code point at byte `pos` and moves `pos` past it. An invalid sequence
/// (its longest valid-looking start, or one byte) reads as U+FFFD. `pos` must be < size.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

/// Valid UTF-8 from any bytes: each invalid sequence becomes U+FFFD, the rest is kept.
std::string ToValidUtf8(std::string_view bytes);

/// string.Length of the text: UTF-16 code units, so a character beyond U+FFFF counts 2.
/// An invalid sequence counts as the one U+FFFD it decodes to.
std::size_t Utf16Length(std::string_view text);

/// string.CompareOrdinal: negative, 0 or positive as a sorts before, with or after b
/// by UTF-16 code units (which differs from byte order only for characters beyond U+FFFF
/// against U+E000..U+FFFF).
int CompareOrdinal(std::string_view a, std::string_view b);

/// The text with A-Z turned into a-z; every other byte unchanged.
std::string AsciiLower(std::string_view text);

/// Uri.EscapeDataString: A-Z, a-z, 0-9 and "-._~" stay, every other byte becomes %XX
/// (upper-case hex), so a space is "%20" and "&" is "%26".
std::string EscapeUrlData(std::string_view text);

/// Every "{0}" in `text` replaced by `arg`. Other braces stay as they are, so any text
/// from the server or from data is safe here.
std::string ReplaceArg0(std::string_view text, std::string_view arg);

}  // namespace engine
