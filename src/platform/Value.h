#pragma once
// A loosely typed value: editor-set component fields in scene files, message
// arguments, and driver step arguments.
#include <string>
#include <variant>
#include <vector>

#include "platform/Math.h"

namespace engine {

/// A reference to another object by path, resolved when a scene or template loads.
struct ObjectPath {
  std::string path;
  /// Set on a copy's references that point outside the copied subtree: they keep
  /// pointing at the original's live objects, named by their path in the source file.
  bool outside = false;
  friend bool operator==(const ObjectPath&, const ObjectPath&) = default;
};

struct Value;
using ValueList = std::vector<Value>;

struct Value {
  std::variant<std::monostate, bool, long long, double, std::string, Vector3, Color, ObjectPath, ValueList> v;

  Value() = default;
  Value(bool b) : v(b) {}
  Value(int i) : v(static_cast<long long>(i)) {}
  Value(long long i) : v(i) {}
  Value(float f) : v(static_cast<double>(f)) {}
  Value(double d) : v(d) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(Vector3 x) : v(x) {}
  Value(Color c) : v(c) {}
  Value(ObjectPath p) : v(std::move(p)) {}
  Value(ValueList l) : v(std::move(l)) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(v); }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&v);
  }
  /// Integer form of an int, or of a whole double; 0 otherwise.
  long long AsInt() const;
  /// Number as double (ints too); 0 otherwise.
  double AsNumber() const;
  bool IsNumber() const { return As<long long>() || As<double>(); }
  /// Text as written in a scene file (for messages and dumps).
  std::string ToText() const;
};

}  // namespace engine
