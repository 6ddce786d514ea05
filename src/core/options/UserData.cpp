#include "core/options/UserData.h"

#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/Subsystems.h"
#include "core/ui/SceneLookup.h"
#include "core/util/Utility.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

// Panels differ by scene (the fishing scene's holds only the money): a label a panel lacks is
// simply not there to fill.
void SetLabelIfPresent(GameObject& root, std::string_view path, const std::string& text) {
  if (GameObject* obj = scenelookup::Optional(root, path)) scenelookup::SetLabel(*obj, text);
}

}  // namespace

void UserData::OnLevelWasLoaded(int) { Panel_userdata = GameObject::Find("Panel_userdata"); }

void UserData::ResetUserData() {
  GameObject* panel = Panel_userdata.get();
  if (!panel) return;
  Subsystems::Get<IFeedback>().StopVibe();
  const CharacterBasicInfo info = Subsystems::Get<ICharacterFacts>().BasicInfo();
  SetLabelIfPresent(*panel, "Label_gold", LetMoneyTYPE(info.gold));
  SetLabelIfPresent(*panel, "Label_cash", LetMoneyTYPE(info.cash));
  SetLabelIfPresent(*panel, "userData/Label_level", info.lvl);
  SetLabelIfPresent(*panel, "userData/Label_id", info.char_id);

  const auto exp = engine::TryParseFloat(info.exp);
  const auto maxExp = engine::TryParseFloat(info.m_MaxExp);
  // A share of nothing would show as infinite: leave the bar as it is.
  if (!exp || !maxExp || !(*maxExp > 0)) {
    engine::Log::Warning("UserData: experience \"" + info.exp + "\" of \"" + info.m_MaxExp +
                         "\" cannot be shown");
    return;
  }
  ShowExperience(*panel, *exp / *maxExp);
}

void UserData::ShowExperience(GameObject& holder, float ratio) {
  if (GameObject* bar = holder.Child("Progress Bar")) Utility::SetSliderValue(bar, ratio);
  SetLabelIfPresent(holder, "Label_exp", engine::FormatComposite("{0:0.00}", ratio * 100.0f));
}

std::string UserData::LetMoneyTYPE(std::string_view Num) {
  if (Num.find(',') != std::string_view::npos) return std::string(Num);
  const std::size_t point = Num.find('.');
  const std::string_view whole = Num.substr(0, point);
  const auto amount = engine::TryParseInt32(whole);
  if (!amount) return std::string(Num);
  std::string text = engine::FormatNumber(*amount, "#,0");
  if (point == std::string_view::npos) return text;
  // Only the piece between the first and a second point is kept.
  const std::string_view rest = Num.substr(point + 1);
  return text + "." + std::string(rest.substr(0, rest.find('.')));
}
