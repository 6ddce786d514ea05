/*
 * Finds the casting result panel in the scene and turns the flags of one cast into visible rows.
 * Fill first puts the panel into a neutral state, then shows the rows whose flags are set and
 * moves them up into the free places, and finally clears the flags in SharedObject2. The flags
 * must therefore be set before Fill runs, and one cast can be shown by one call only.
 */
#include "character/animation/CastingPanel.h"

#include <string>

#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

void SetSprite(GameObject* obj, const std::string& name) {
  // Accepts a null object or one without a sprite, so Fill can pass on the result of Part
  // unchecked.
  if (auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr) sprite->spriteName = name;
}

// The icon of the entry of `list` at the position the table gives for `id`; "" when unknown.
template <class List>
std::string IconOf(const List& list, const SharedObject2::TextTable& positions, const std::string& id) {
  // The table holds the list position as text: "2" with a list of five gives the third entry's
  // icon, while "5", "-1" or text that is no number gives "".
  auto it = positions.find(id);
  if (it == positions.end()) return "";
  const auto at = engine::TryParseInt32(it->second);
  if (!at || *at < 0 || static_cast<std::size_t>(*at) >= list.size()) return "";
  return engine::TextOrEmpty(list[static_cast<std::size_t>(*at)].Item_Icon);
}

}  // namespace

namespace CastingPanel {

GameObject* Find() {
  GameObject* ui = GameObject::Find("UI Root (2D)");
  return ui ? ui->Child("Camera_ui/Anchor/Casting_After_Effect") : nullptr;
}

void Fill(GameObject& panel, const std::array<engine::Vector3, 3>& rowPositions) {
  using kitui::Part;
  using kitui::Show;
  SharedObject2* so = SharedObject2::GetInstance();
  GameObject* casting = Part(panel, "1_Casting");
  GameObject* gbait = Part(panel, "2_Gbait");
  GameObject* bait = Part(panel, "3_Bait");
  const std::array<GameObject*, 3> rows = {casting, gbait, bait};
  // Rows go back to their own places first, since an earlier cast may have moved them up.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]) rows[i]->transform.SetLocalPosition(rowPositions[i]);
  }
  for (const char* path : {"1_Casting/NiceCasting", "1_Casting/BigFishCasting", "2_Gbait/Gbait",
                           "3_Bait/Conform_Stage", "3_Bait/Noconform_Stage"}) {
    Show(Part(panel, path), false);
  }
  // Index of the highest free place. With no casting grade, ground bait takes place 0 and bait
  // place 1; with bait alone, bait takes place 0.
  std::size_t next = 0;
  if (so->g_NiceCasting || so->g_LuckCasting) {
    // When both flags are set, the luck row wins; the two share one place.
    Show(Part(panel, so->g_LuckCasting ? "1_Casting/BigFishCasting" : "1_Casting/NiceCasting"), true);
    next = 1;
  }
  if (so->g_UseGBait) {
    Show(Part(panel, "2_Gbait/Gbait"), true);
    if (gbait) gbait->transform.SetLocalPosition(rowPositions[next]);
    SetSprite(Part(panel, "2_Gbait/Gbait/ItemGbait"),
              IconOf(so->useList, so->HashTableUse, so->g_UseGBaitID));
    SetSprite(Part(panel, "2_Gbait/Gbait/Icon_grade"), GlobalFunc::GetGradeIconByGrade(so->g_UseGBaitGrade));
    ++next;
  }
  if (so->g_UseBait) {
    const std::string row = so->g_StageBait ? "3_Bait/Conform_Stage" : "3_Bait/Noconform_Stage";
    Show(Part(panel, row), true);
    if (bait) bait->transform.SetLocalPosition(rowPositions[next]);
    SetSprite(Part(panel, row + "/ItemBait"), IconOf(so->baitList, so->HashTableBait, so->g_UseBaitID));
    SetSprite(Part(panel, row + "/Icon_grade"), GlobalFunc::GetGradeIconByGrade(so->g_UseBaitGrade));
  }
  // A second Fill before the next cast sets its flags would hide the rows and show none.
  so->g_NiceCasting = false;
  so->g_LuckCasting = false;
  so->g_UseGBait = false;
  so->g_StageBait = false;
  so->g_UseBait = false;
  so->g_UseGBaitID = "";
  so->g_UseBaitID = "";
}

}  // namespace CastingPanel
