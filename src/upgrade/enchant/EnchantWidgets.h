#pragma once
// Steps the enchant popups, handlers and answers share: the popup container, the icon holders,
// the progress bars, the loop sounds and the tutorial's tip box.
#include <string>
#include <string_view>

#include "platform/GameObject.h"

namespace enchantui {

/// "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup"; null (logged once) outside the my-info screen.
engine::GameObject* Container();
/// The popup `name` in the container; null (logged once) when missing.
engine::GameObject* Popup(std::string_view name);

/// The holder child for an item category ("0" rods ... "8" accessories, "9".."11" skills); null
/// for any other category.
const char* HolderChild(std::string_view category);
/// Hides the seven item pictures of `holder` and shows the one for `category` with `sprite`.
void ShowInHolder(engine::GameObject& holder, std::string_view category, const std::string& sprite);
/// Shows or hides `obj`; a null object is skipped.
void SetActive(engine::GameObject* obj, bool shown);
/// Hides the seven item pictures of `holder`.
void HideHolder(engine::GameObject& holder);
/// The sprite name of `obj`'s sprite; "" without one.
std::string SpriteOf(engine::GameObject* obj);
/// Sets `obj`'s progress bar; a null object or one without a bar is skipped.
void SetBar(engine::GameObject* obj, float value);

/// Sound `sound` on "LoopSoundManager", looping or once; nothing when the scene lacks it.
void PlayLoopSound(unsigned sound, bool loop);
void StopLoopSound(unsigned sound);

/// Shows or hides the overlay step `path` of the tutorial ("Tutorial"); nothing without it.
void TutorialStep(std::string_view path, bool shown);

}  // namespace enchantui
