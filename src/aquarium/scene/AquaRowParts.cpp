/*
 * Fills the parts that aquarium rows have in common, finding each sprite by its child path and
 * looking up names and backgrounds in the game's data. A missing child or record skips that one
 * part, so the rest of the row can still be drawn.
 */
#include "aquarium/scene/AquaRowParts.h"

#include "core/ui/SceneLookup.h"
#include "data/aquarium/AquaBackTable.h"
#include "data/xml/XmlDatabase.h"
#include "platform/OptString.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace aquarows {
namespace {

// "grade_c" .. "grade_ss" for record grades "1" .. "5"; null for any other grade.
const char* GradeSprite(const std::string& grade) {
  static constexpr const char* kGrades[] = {"grade_c", "grade_b", "grade_a", "grade_s", "grade_ss"};
  // The length is tested first, so grade[0] is read from a one-character text: "3" gives index 2,
  // "grade_a", while "" and "10" give null.
  if (grade.size() != 1 || grade[0] < '1' || grade[0] > '5') return nullptr;
  return kGrades[grade[0] - '1'];
}

}  // namespace

void SetSprite(GameObject& row, std::string_view path, const std::string& sprite) {
  GameObject* obj = scenelookup::Required(row, path);
  if (auto* s = obj ? scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite") : nullptr)
    s->spriteName = sprite;
}

void DrawStarAndGrade(GameObject& row, const std::string& rarity, const std::string& grade) {
  SetSprite(row, "Sprite (icon_star)", "icon_star_s_" + rarity);
  if (const char* sprite = GradeSprite(grade)) SetSprite(row, "Sprite (grade)", sprite);
}

std::string KName(int fishId) {
  const auto fish = XmlDatabase::GetInstance()->GetFishInfo(fishId);
  // A record without a K name gives the same empty text as no record.
  return fish ? fish->m_sKName.value_or("") : std::string();
}

const AquaBackInfo* BackgroundOf(const std::string& aquaId) {
  for (const AquaBackInfo& back : AquaBackTable::AquaBacklist) {
    if (back.ID == aquaId) return &back;
  }
  // The pointer leads into the static table, so callers must not free it.
  return nullptr;
}

}  // namespace aquarows
