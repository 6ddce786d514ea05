/*
 * Small scene steps for the enchant popups that put up with absent objects: lookups hand back
 * null, and the setters that take a pointer skip it, so the calls can be chained without checks in
 * between. An item category becomes a picture name through one table, and an icon holder is
 * cleared before its matching picture is shown. Sounds and tutorial steps find their target anew
 * at each call, so no scene object is cached here.
 */
#include "upgrade/enchant/EnchantWidgets.h"

#include <array>

#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/ui/SceneLookup.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace enchantui {
namespace {

// One category code and the picture child it uses. Codes may share a child: "9", "10" and "11" all
// lead to "ItemSkill".
struct Holder {
  const char* category;
  const char* child;
};
// The seven pictures every enchant icon holder has; the accessory keeps the scene's spelling.
constexpr std::array<Holder, 9> kHolders = {{{"0", "ItemRod"},
                                             {"4", "ItemFloat"},
                                             {"5", "ItemHair"},
                                             {"6", "ItemUpper"},
                                             {"7", "ItemPants"},
                                             {"8", "ItemAccesory"},
                                             {"9", "ItemSkill"},
                                             {"10", "ItemSkill"},
                                             {"11", "ItemSkill"}}};
// Each child name once, so hiding touches seven pictures and not nine table rows. A new child in
// kHolders must be added here too, or HideHolder would leave it on show.
constexpr std::array<const char*, 7> kPictures = {"ItemRod",   "ItemFloat",    "ItemHair", "ItemUpper",
                                                  "ItemPants", "ItemAccesory", "ItemSkill"};

}  // namespace

GameObject* Container() { return scenelookup::Required("MyInfoUIPopup", "Camera/Anchor/Panel/MyInfoPopup"); }

GameObject* Popup(std::string_view name) {
  GameObject* container = Container();
  return container ? scenelookup::Required(*container, name) : nullptr;
}

// Compares the whole text: "10" finds "ItemSkill", while "1" or "010" matches no row. The result
// points to a literal, so it stays valid and must not be freed.
const char* HolderChild(std::string_view category) {
  for (const Holder& h : kHolders)
    if (category == h.category) return h.child;
  return nullptr;
}

void SetActive(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

void HideHolder(GameObject& holder) {
  for (const char* picture : kPictures) scenelookup::SetActive(holder, picture, false);
}

void ShowInHolder(GameObject& holder, std::string_view category, const std::string& sprite) {
  // Clearing comes first, so an unknown category leaves the holder empty instead of showing the
  // previous item's picture.
  HideHolder(holder);
  const char* child = HolderChild(category);
  if (!child) return;
  GameObject* picture = scenelookup::Required(holder, child);
  if (!picture) return;
  picture->SetActive(true);
  if (auto* s = picture->GetComponent<engine::UISprite>()) s->spriteName = sprite;
}

std::string SpriteOf(GameObject* obj) {
  auto* s = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
  return s ? s->spriteName : std::string();
}

void SetBar(GameObject* obj, float value) {
  if (auto* bar = obj ? obj->GetComponent<engine::UIProgressBar>() : nullptr) bar->SetValue(value);
}

void PlayLoopSound(unsigned sound, bool loop) {
  if (SoundScript* s = SoundScript::Find()) s->ManagedPlaySound(sound, loop);
}

void StopLoopSound(unsigned sound) {
  if (SoundScript* s = SoundScript::Find()) s->StopSound(sound);
}

void TutorialStep(std::string_view path, bool shown) {
  GameObject* tutorial = GameObject::Find("Tutorial");
  if (!tutorial) return;
  if (GameObject* step = scenelookup::Optional(*tutorial, path)) step->SetActive(shown);
}

}  // namespace enchantui
