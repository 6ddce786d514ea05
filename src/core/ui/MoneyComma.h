#pragma once
// A money label that regroups its amount when the money display is refreshed
// (SharedObject2::g_ReflashMoney): "1234" becomes "1,234" and "5" becomes "05".
#include <optional>
#include <string>
#include <string_view>

#include "platform/GameObject.h"

class MoneyComma : public engine::Component {
 public:
  /// The per-frame step on the label's text: while a refresh is due, regroups the text
  /// and lowers the flag, so one label is regrouped per refresh. Text that is not a
  /// plain 32-bit amount (already grouped, say) is left as it is, with a log line.
  /// Returns whether a refresh was due.
  bool RegroupLabel(std::string& labelText);
  /// Regroups the text of the label on this object.
  void Update() override;

  /// The amount in `text` written with a comma every three digits and at least two
  /// digits; nothing when `text` is not a signed 32-bit integer.
  static std::optional<std::string> Regroup(std::string_view text);

  std::string m_Money;  ///< the label text last read
};
