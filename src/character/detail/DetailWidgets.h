#pragma once
// Steps the item and supply detail answers and popups share: the grade sprites of the
// fishing-scene popup, the synthesis star, the summary row of an item and the growth button.
#include <string>
#include <unordered_map>
#include <vector>

struct TotalInfo;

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

/// The summary row of `id` by the list's position map: an id the map lacks reads row 0; a
/// position the list does not have gives null (logged once).
const TotalInfo* SummaryRow(const std::unordered_map<std::string, std::string>& positions,
                            const std::vector<TotalInfo>& rows, const std::string& id);

/// The growth button of an item popup from CMyItemDetailInfo: hidden unless the item grows;
/// else its "Label_num" shows the growth and its "Progress Bar" the exp ratio, with the
/// percentage in the bar's "Label_num" ("100" at the highest growth; an empty bar and "0" when
/// `curMaxExp` is 0).
void GrowthBar(engine::GameObject* button, int curExp, int curMaxExp);

}  // namespace detailui
