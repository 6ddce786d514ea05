#pragma once
// Social-platform helpers.
#include <optional>
#include <string>

class Util {
 public:
  /// The social picture path of a user: "/<id>/picture?g", then "&width=", "&height=" and
  /// "&type=" for each one given, and "&redirect=false".
  static std::string GetPictureURL(const std::string& facebookID, std::optional<int> width = {},
                                   std::optional<int> height = {}, std::optional<std::string> type = {});
};
