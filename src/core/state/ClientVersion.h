#pragma once
// The client version as one integer: 1018 is shown as 1.0.1.8 and sent as 1018.
#include <functional>
#include <string>

class ClientVersion {
 public:
  static constexpr int CURRENT_VERSION = 1018;

  static ClientVersion Current() { return ClientVersion(CURRENT_VERSION); }
  static ClientVersion CurrentBuild() { return ClientVersion(CURRENT_VERSION); }

  constexpr ClientVersion(int value) : _value(value) {}  // NOLINT: converts from int
  constexpr operator int() const { return _value; }      // NOLINT: converts to int

  constexpr int ToInt() const { return _value; }
  /// "a.b.c.d" from the thousands, hundreds, tens and units: 2305 gives 2.3.0.5.
  std::string ToString() const {
    return std::to_string(_value / 1000) + "." + std::to_string(_value % 1000 / 100) + "." +
           std::to_string(_value % 100 / 10) + "." + std::to_string(_value % 10);
  }
  constexpr bool Equals(ClientVersion other) const { return _value == other._value; }
  std::size_t GetHashCode() const { return std::hash<int>{}(_value); }

 private:
  int _value;
};
