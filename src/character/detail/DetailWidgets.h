#pragma once
// Steps the item and supply detail answers share: the grade sprites of the fishing-scene popup
// and the synthesis star.
#include <string>

namespace engine {
class GameObject;
}

namespace detailui {

/// Sets the sprite name of `obj`'s sprite; a null object or one without a sprite is skipped.
void SetSprite(engine::GameObject* obj, const std::string& name);
/// The star shows "Icon_GlobalSynth" and the level unless the level is "" or "0", when it hides.
void SynthStar(engine::GameObject* star, const std::string& synthLevel);
/// The fishing-scene item popup ("UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq"), or null.
engine::GameObject* IngamePopupEq();
/// Fills its grade frame, grade icon and grade name and shows "LabelLVFix"; with
/// `hideEmptyFrame` a grade without a frame hides the frame instead.
void IngameGrade(const std::string& grade, bool hideEmptyFrame);

}  // namespace detailui
