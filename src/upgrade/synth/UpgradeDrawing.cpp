/*
 * Turns the JSON record of an item into what a screen or popup shows. DrawItem and DrawPopupItem
 * take the text fields they need, look up objects by path under the given root, and pass both to
 * the smaller steps for frame, picture, name, enchant and star. Grades and levels stay strings
 * throughout, so the steps compare with "0" or a single digit and parse nothing. No state is kept
 * between calls.
 */
#include "upgrade/synth/UpgradeDrawing.h"

#include "core/language/LocalHelper.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"
#include "upgrade/synth/MaterialUpgradeScreen.h"

using engine::GameObject;
using nlohmann::json;

namespace upgradedrawing {

std::string Text(const char* number) { return CConvertKorean::GetText(number); }

std::string ServerText(const std::string& key) {
  return key.empty() ? "" : LocalHelper::GetLangServer(key).txt;
}

void SetSprite(GameObject* obj, const std::string& name) {
  // A null object, or one without a UISprite, is passed over, so the path overload can hand on a
  // lookup's result unchecked.
  if (auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr) sprite->spriteName = name;
}

void SetSprite(GameObject& root, const std::string& path, const std::string& name) {
  SetSprite(scenelookup::Required(root, path), name);
}

void Show(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

void ShowStar(GameObject* star, const std::string& level) {
  Show(star, level != "0");
  // The level is appended as it stands: "3" selects "Icon_GlobalSynth3". At "0" the old sprite
  // name stays, which does not show because the star is hidden.
  if (level != "0") SetSprite(star, "Icon_GlobalSynth" + level);
}

std::optional<int> GradeIndex(const std::string& grade) {
  // The size check comes first, so an empty text never reaches grade[0] and "10" is not taken for
  // grade 1. "2" gives '2' - '0' = 2.
  if (grade.size() == 1 && grade[0] >= '0' && grade[0] <= '3') return grade[0] - '0';
  return std::nullopt;
}

std::string GradeBox(const std::string& grade) {
  const std::optional<int> index = GradeIndex(grade);
  // The index is 0 to 3 here, so strSpriteNameItemBg must keep at least four names.
  return index ? MaterialUpgradeScreen::strSpriteNameItemBg[static_cast<std::size_t>(*index)]
               : "itembox_empty";
}

void ShowRodOrFloat(GameObject& root, const std::string& rodPath, const std::string& floatPath,
                    const std::string& itemId) {
  const int part = MaterialUpgradeScreen::GetPartsWithId(itemId);
  GameObject* rod = scenelookup::Required(root, rodPath);
  GameObject* bob = scenelookup::Required(root, floatPath);
  // Both objects are set on each call, so a slot reused for a float (part 1) loses the rod it
  // showed before.
  Show(rod, part == 0);
  Show(bob, part == 1);
  if (part < 0) {
    engine::Log::Warning("upgrade: item \"" + itemId + "\" is neither a rod nor a float; no picture shown");
    return;
  }
  SetSprite(part == 0 ? rod : bob, MaterialUpgradeScreen::GetIconNameWithId(itemId));
}

void ShowEnchant(GameObject& root, const std::string& path, const std::string& level) {
  GameObject* enchant = scenelookup::Required(root, path);
  if (!enchant) return;
  enchant->SetActive(level != "0");
  // Level "5" reads "+5"; level "0" also clears the text, so no old level is left in the label.
  scenelookup::SetLabel(*enchant, level != "0" ? "+" + level : "");
}

void DrawItem(GameObject& root, const std::string& base, const json& item, const char* nameLabel) {
  SetSprite(root, base + "Sprite (itembox_normal)", GradeBox(JsonText(item, "item_grade")));
  ShowRodOrFloat(root, base + "Item_Icon_rod", base + "Item_Icon_float", JsonText(item, "item_id"));
  scenelookup::SetLabel(root, base + nameLabel, ServerText(JsonText(item, "item_nm")));
  ShowEnchant(root, base + "Enchant", JsonText(item, "enchant_lvl"));
  ShowStar(scenelookup::Required(root, base + "Sprite (Icon_Synth_Star)"), JsonText(item, "synth_lvl"));
}

void DrawPopupItem(GameObject& popup, const json& item, const char* nameLabel, bool star) {
  ShowRodOrFloat(popup, "Panel_Item/ItemRod", "Panel_Item/ItemFloat", JsonText(item, "item_id"));
  SetSprite(popup, "Panel_Item/Sprite (itembox_normal)", GradeBox(JsonText(item, "item_grade")));
  scenelookup::SetLabel(popup, nameLabel, ServerText(JsonText(item, "item_nm")));
  GameObject* starObj = scenelookup::Required(popup, "Panel_Item/Sprite (Icon_Synth_Star)");
  if (star)
    ShowStar(starObj, JsonText(item, "synth_lvl"));
  else
    Show(starObj, false);
}

GameObject* Make(const engine::Template& tmpl, GameObject& parent, engine::Vector3 position,
                 const std::optional<std::string>& name) {
  GameObject* made = engine::Instantiate(tmpl, &parent, name);
  if (!made) return nullptr;
  // The values are local and replace whatever the template brought along, so `position` counts
  // from `parent`.
  made->transform.SetLocalScale(engine::Vector3::One());
  made->transform.SetLocalPosition(position);
  made->transform.SetLocalRotation(engine::Quaternion::Identity());
  return made;
}

}  // namespace upgradedrawing
