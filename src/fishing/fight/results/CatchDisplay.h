#pragma once
// What the screens after a fight draw alike for the catch: the name's colour and the medal of a
// rarity, and the friend's-aquarium marks.
namespace catchdisplay {

/// The colour markup that opens the name of rarity 1..5, or null for any other.
const char* RarityColour(int rarity);
/// The medal sprite of rarity 1..5, or null for any other.
const char* RarityMedal(int rarity);
/// Shows or hides the marks of "FriendAquaObj" ("friend" and "Btn"); nothing when it is absent.
void ShowFriendAquaMarks(bool shown);

}  // namespace catchdisplay
