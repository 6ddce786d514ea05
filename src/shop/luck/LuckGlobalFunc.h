#pragma once
// The won-item popup's helpers that the lucky machine and the caught chest share.
#include <string>

class LuckGlobalFunc {
 public:
  /// Shows the won-item popup's effect of `grade` ("0" and "2" plain, "1" legend, "3" unique,
  /// others none) and, on the lucky machine, offers one more discounted draw while the last prize
  /// of a premium draw is shown. Outside the lucky machine the offer button is left as it was.
  static void ShowNewItemPopUp(const std::string& grade);
};
