/*
 * Finds the failed-landing screen's objects from its root on every call, keeping no pointers, so a
 * rebuilt scene leaves nothing stale here.
 */
#include "fishing/fight/results/landingfail/LandingScreen.h"

#include "core/ui/SceneLookup.h"
#include "fishing/fight/hud/ShowIfChanged.h"
#include "fishing/fight/results/landingfail/LandingX.h"

using engine::GameObject;

namespace landingscreen {

GameObject* Root() { return scenelookup::Required("Ingame", "LandingX"); }

GameObject* Part(const char* path) {
  GameObject* root = Root();
  return root ? scenelookup::Required(*root, path) : nullptr;
}

void Show(const char* path, bool shown) { fightui::Show(Part(path), shown); }

LandingX* Screen(const char* holder) {
  GameObject* obj = Part(holder);
  return obj ? scenelookup::RequiredComponent<LandingX>(*obj, "LandingX") : nullptr;
}

LandingX* OpenScreen() {
  GameObject* root = Root();
  // Looked up as optional, so its absence is not treated as an error and the fish screen is used.
  GameObject* trash = root ? scenelookup::Optional(*root, kTrashScreen) : nullptr;
  // Being shown is not enough: without a LandingX component on it the choice also falls to the
  // fish screen.
  if (trash && trash->activeSelf())
    if (LandingX* screen = trash->GetComponent<LandingX>()) return screen;
  return Screen(kFishScreen);
}

}  // namespace landingscreen
