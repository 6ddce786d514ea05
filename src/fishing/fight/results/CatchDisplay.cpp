/*
 * Maps a rarity to its colour and medal through small tables, and switches the friend marks.
 * Rarities 1 to 3 share one colour; 4 and 5 have their own.
 */
#include "fishing/fight/results/CatchDisplay.h"

#include <array>

#include "fishing/fight/hud/ShowIfChanged.h"
#include "platform/GameObject.h"

namespace catchdisplay {

const char* RarityColour(int rarity) {
  static constexpr std::array<const char*, 5> kColours = {"[f6f6f6]", "[f6f6f6]", "[f6f6f6]", "[ffcc00]",
                                                          "[d800ff]"};
  // The range is tested before the table is read: rarity 4 reads entry 3, "[ffcc00]", while 0 or 6
  // gives null, which the caller must test for.
  return rarity >= 1 && rarity <= 5 ? kColours[rarity - 1] : nullptr;
}

const char* RarityMedal(int rarity) {
  static constexpr std::array<const char*, 5> kMedals = {"icon_star_one", "icon_star_two", "icon_star_three",
                                                         "icon_star_four", "icon_star_five"};
  return rarity >= 1 && rarity <= 5 ? kMedals[rarity - 1] : nullptr;
}

void ShowFriendAquaMarks(bool shown) {
  engine::GameObject* marks = engine::GameObject::Find("FriendAquaObj");
  if (!marks) return;
  fightui::Show(marks->Child("friend"), shown);
  fightui::Show(marks->Child("Btn"), shown);
}

}  // namespace catchdisplay
