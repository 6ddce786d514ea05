/*
 * Reads the variant as an integer, a double or text. The numeric readers fall back to 0 for types
 * they do not take, so check the held type first where a real 0 matters.
 */
#include "platform/Value.h"

#include <cstdio>

namespace engine {

long long Value::AsInt() const {
  if (auto* i = As<long long>()) return *i;
  // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2. The double must fit a long
  // long.
  if (auto* d = As<double>()) return static_cast<long long>(*d);
  if (auto* b = As<bool>()) return *b ? 1 : 0;
  return 0;
}

// Unlike AsInt(), a bool is not converted here: true gives 0.
double Value::AsNumber() const {
  if (auto* i = As<long long>()) return static_cast<double>(*i);
  if (auto* d = As<double>()) return *d;
  return 0;
}

std::string Value::ToText() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(long long i) const { return std::to_string(i); }
    std::string operator()(double d) const {
      char buf[32];
      // Six significant digits at most, so 1234567.0 prints as 1.23457e+06 and cannot be read back
      // exactly.
      std::snprintf(buf, sizeof buf, "%g", d);
      return buf;
    }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(Vector3 x) const {
      char buf[96];
      std::snprintf(buf, sizeof buf, "(%g,%g,%g)", x.x, x.y, x.z);
      return buf;
    }
    std::string operator()(Color c) const {
      char buf[96];
      std::snprintf(buf, sizeof buf, "rgba(%g,%g,%g,%g)", c.r, c.g, c.b, c.a);
      return buf;
    }
    std::string operator()(const ObjectPath& p) const { return "@" + p.path; }
    std::string operator()(const ValueList& l) const {
      std::string r = "[";
      for (size_t i = 0; i < l.size(); ++i) r += (i ? ", " : "") + l[i].ToText();
      return r + "]";
    }
  };
  return std::visit(Visitor{}, v);
}

}  // namespace engine
