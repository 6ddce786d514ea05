#pragma once
// Steps the item and supply detail answers share: the grade sprites of the fishing-scene popup
// and the synthesis star.
#include <string>

namespace engine {
class GameObject;
}

namespace detailui {

/// Grade frame: "itembox_normal", "itembox_legend", "itembox_rare", "itembox_unique" for "0" to
/// "3", "itembox_empty" otherwise.
std::string GradeIcon(const std::string& grade);
/// "Detail_icon_unique" for "3", "Detail_icon_rare" "2", "Detail_icon_legend" "1", else
/// "Detail_icon_normal".
std::string GradeDetailIcon(const std::string& grade);
/// Localised texts "45", "102", "46", "47" for "0" to "3"; "" otherwise.
std::string GradeName(const std::string& grade);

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
