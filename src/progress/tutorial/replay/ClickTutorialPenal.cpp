/*
 * Decides whether a click on a replay entry may offer its chapter. The taken and maximum reward
 * counts arrive as text, are parsed by Count and compared; at the cap a notice appears, otherwise
 * the yes/no panel opens. The entry's own object name selects the chapter, which is handed to the
 * panel's ClickTutorialRe and to g_CurTutorialIndex for the click on "Btn_Ok".
 */
#include "progress/tutorial/replay/ClickTutorialPenal.h"

#include <charconv>

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progress/tutorial/TutorialTextBox.h"
#include "progress/tutorial/replay/ClickTutorialRe.h"

using engine::GameObject;

namespace {

struct Entry {
  const char* name;
  const char* description;  // numbered UI text
  const char* chapter;
};
constexpr Entry kEntries[] = {{"Panel_1", "62", "1"}, {"Panel_2", "63", "2"}, {"Panel_3", "64", "3"}};

void ShowCapPopup() {
  GameObject* popup = scenelookup::Required("Popup_Basic", "Camera");
  if (!popup) return;
  scenelookup::SetLabel(*popup, "Anchor/popup_a-1/text", CConvertKorean::GetText("181"));
  popup->SetActive(true);
}

}  // namespace

std::optional<int> ClickTutorialPenal::Count(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it can't use, so the end is checked too: "12" gives
  // 12, while "12a", " 3", "" and a number too large for int give none.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

void ClickTutorialPenal::OnClick() {
  if (_check_delayTime()) return;
  const std::optional<int> taken = Count(m_RewardCnt);
  const std::optional<int> cap = Count(m_MaxCnt);
  // Before a list answer has filled the entry there is nothing to compare.
  if (!taken || !cap) {
    engine::Log::Debug("tutorial list: entry " + name() + " has no counts yet; nothing offered");
    return;
  }
  if (*taken >= *cap) {
    ShowCapPopup();
    return;
  }
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_TutorialFloat = false;
  GameObject* panel = scenelookup::Required("UI", "Camera/Anchor/Panel_TutorialYN");
  if (panel) panel->SetActive(true);
  for (const Entry& entry : kEntries) {
    if (name() != entry.name) continue;
    if (entry.chapter[0] == '1') so.m_TutorialHp = true;
    so.g_TutorialReRe = true;
    if (entry.chapter[0] == '2') so.g_TuturialStopFlage = true;
    if (panel) {
      scenelookup::SetLabel(*panel, "Label_Name", CConvertKorean::GetText(entry.description));
      // Rewards left: 2 taken of 5 shows "3". The cap check above keeps this at 1 or more.
      scenelookup::SetLabel(*panel, "Label_Num", std::to_string(*cap - *taken));
      GameObject* ok = scenelookup::Required(*panel, "Btn_Ok");
      if (auto* yes = ok ? scenelookup::RequiredComponent<ClickTutorialRe>(*ok, "ClickTutorialRe") : nullptr)
        yes->m_TutorialIndex = entry.chapter;
    }
    // Values "1" to "3" match none of the guided ids, so ClickTutorialRe takes its replay branch.
    so.g_CurTutorialIndex = entry.chapter;
    so.current_region = 0;
  }
  TutorialTextBox::ShowPortrait(TutorialOpening::Portrait::First);
}
