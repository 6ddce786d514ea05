/*
 * Update offers the label's text to RegroupLabel, which changes it only while the shared refresh
 * flag is up and leaves parsing and formatting to Regroup.
 */
#include "core/ui/MoneyComma.h"

#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

std::optional<std::string> MoneyComma::Regroup(std::string_view text) {
  const auto amount = engine::TryParseInt32(text);
  if (!amount) return std::nullopt;
  return engine::FormatNumber(*amount, "0,0");
}

void MoneyComma::Update() {
  if (auto* label = GetComponent<engine::UILabel>()) RegroupLabel(label->text);
}

bool MoneyComma::RegroupLabel(std::string& labelText) {
  SharedObject2* so = SharedObject2::GetInstance();
  if (!so->g_ReflashMoney) return false;
  m_Money = labelText;
  if (auto grouped = Regroup(m_Money)) {
    labelText = *grouped;
  } else {
    engine::Log::Warning("MoneyComma: \"" + m_Money + "\" is not a whole amount; left as it is");
  }
  // Lowered even when the text did not parse; otherwise the warning would be logged again on the
  // next frame.
  so->g_ReflashMoney = false;
  return true;
}
