/*
 * Supplies the steps for refilling a ranking list: ClearGrid() first, MakeRow() per entry, then
 * Reposition(), with ShowSprite() and ShowMedal() filling in pictures. The caller passes in the
 * objects, and nothing is kept between calls.
 */
#include "social/ranking/RankingRows.h"

#include "core/ui/SceneLookup.h"
#include "platform/UILayout.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace rankingrows {

void ClearGrid(GameObject& grid) {
  engine::DestroyChildren(&grid);
  grid.SetActive(false);
  grid.SetActive(true);
}

GameObject* MakeRow(const engine::Template& tmpl, GameObject& grid, const std::optional<std::string>& name) {
  GameObject* row = engine::Instantiate(tmpl, &grid, name);
  if (!row) return nullptr;
  // New rows all start at the origin and overlap until Reposition() spreads them.
  row->transform.SetLocalPosition({0, 0, 0});
  row->transform.SetLocalScale({1, 1, 1});
  return row;
}

void Reposition(GameObject& grid) {
  if (auto* layout = scenelookup::RequiredComponent<engine::UIWidgetContainer>(grid, "UIGrid"))
    layout->Reposition();
}

void ShowSprite(GameObject& root, std::string_view path, const std::string& sprite) {
  GameObject* obj = scenelookup::Required(root, path);
  if (!obj) return;
  obj->SetActive(true);
  if (auto* s = scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite")) s->spriteName = sprite;
}

void ShowMedal(GameObject& row, const std::string& medal, bool forget) {
  GameObject* sprite = scenelookup::Required(row, "Sprite (txt_mine)");
  if (!sprite) return;
  sprite->SetActive(!medal.empty());
  // Without `forget`, a hidden sprite that held "Rank_medal_1" still holds that name; with it the
  // name becomes "".
  if (medal.empty() && !forget) return;
  if (auto* s = scenelookup::RequiredComponent<engine::UISprite>(*sprite, "UISprite")) s->spriteName = medal;
}

}  // namespace rankingrows
