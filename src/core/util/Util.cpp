/*
 * Opening the query with "?g" lets each optional part start with "&" whichever are given: a width
 * of 50 alone yields "?g&width=50&redirect=false".
 */
#include "core/util/Util.h"

std::string Util::GetPictureURL(const std::string& facebookID, std::optional<int> width,
                                std::optional<int> height, std::optional<std::string> type) {
  std::string url = "/" + facebookID + "/picture?g";
  if (width) url += "&width=" + std::to_string(*width);
  if (height) url += "&height=" + std::to_string(*height);
  if (type) url += "&type=" + *type;
  return url + "&redirect=false";
}
