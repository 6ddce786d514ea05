#pragma once
// A three-part content version (major.minor.revision).
#include <string>

struct ABVersion {
  int Major = 0;
  int Minor = 0;
  int Revision = 0;

  /// "1.0.0" for 1, 0, 0.
  std::string GetVersion() const;
  /// The three numbers written one after the other: "100" for 1, 0, 0.
  std::string GetVersionNumber() const;
};
