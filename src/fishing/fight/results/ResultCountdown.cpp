/*
 * Counts five seconds down by swapping digit sprites under a panel. The object keeps no state of
 * its own: the armed flag and the start time live in SharedObject2, and the caller passes the
 * start back into StepDigits. Expired is only a report, so closing the screen and clearing the
 * flag are up to the caller.
 */
#include "fishing/fight/results/ResultCountdown.h"

#include <array>

#include "core/state/SharedObject2.h"
#include "platform/Time.h"

namespace {

// The index is the digit minus one: kDigits[4] is the 5 that a fresh countdown shows.
constexpr std::array<const char*, 5> kDigits = {"Sprite (size_1)", "Sprite (size_2)", "Sprite (size_3)",
                                                "Sprite (size_4)", "Sprite (size_5)"};

// Only a change is made: the step re-asserts the same digit on many frames.
void Show(engine::GameObject& panel, const char* digit, bool shown) {
  engine::GameObject* obj = panel.Child(digit);
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}

}  // namespace

double ResultCountdown::Now() { return engine::Time::time(); }

void ResultCountdown::Start(engine::GameObject& panelCount) {
  panelCount.SetActive(true);
  Restart(panelCount);
  SharedObject2::GetInstance()->AutoResultNumberCount = true;
}

void ResultCountdown::Restart(engine::GameObject& panelCount) {
  for (int i = 0; i < 4; ++i) Show(panelCount, kDigits[i], false);
  Show(panelCount, kDigits[4], true);
  SharedObject2::GetInstance()->AutoResultNumberCountTime = Now();
}

void ResultCountdown::HideDigits(engine::GameObject& panelCount) {
  for (const char* digit : kDigits) Show(panelCount, digit, false);
}

ResultCountdown::Step ResultCountdown::StepDigits(engine::GameObject& panelCount, double start, double now) {
  if (now > start + 5) return Step::Expired;
  // After start + k the digit 5 - k replaces the one before it.
  for (int k = 4; k >= 1; --k) {
    // Largest k first, so the break leaves the latest digit due. With start 10 and now 12.3, k = 2
    // is the first match: size_4 is hidden and size_3 shown.
    if (now > start + k) {
      Show(panelCount, kDigits[5 - k], false);
      Show(panelCount, kDigits[4 - k], true);
      break;
    }
  }
  return Step::Counting;
}
