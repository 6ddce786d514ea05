#pragma once
// The aquarium's numbers as the server sends them, as text: gold, counts and rates. A text that
// does not read as a number is logged (once per text) and counts as 0, so the rest of an answer
// or a frame goes on.
#include <string>
#include <string_view>

namespace aquanumbers {

/// The text read as a decimal float; 0 (logged) when it is none or not finite.
float Float(std::string_view text, std::string_view what);
/// The text read as a float and truncated toward zero to a whole number; 0 (logged) when it is
/// not a number. Values beyond what gold can hold are held at that bound.
long long Whole(std::string_view text, std::string_view what);
/// An integer field (a fish id, a seq, a price); 0 (logged) when the text is not a whole number.
int Int(std::string_view text, std::string_view what);
/// `value` with no decimals, as the gold labels show it ("f0").
std::string NoDecimals(double value);
/// `num / den`, or 0 when `den` is 0 or not finite (an empty tank's gold bar).
float Ratio(float num, float den);

/// Forgets which texts were logged (tests).
void ResetLog();

}  // namespace aquanumbers
