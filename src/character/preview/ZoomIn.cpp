/*
 * Swaps the 3D model under the preview anchor on each accepted click. Start keeps the anchor's
 * rotation; OnClick restores it, removes the earlier model, then goes from the item's category to
 * a table row, a resource path and a new instance. The item comes from the shared state, which
 * must be filled before the click. A lookup that fails after the removal ends the click with no
 * new model.
 */
#include "character/preview/ZoomIn.h"

#include <array>

#include "core/resources/TableFileName.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Scenes.h"

using engine::GameObject;
using engine::Log;

namespace {

// Positions are tuned to the pivots and scale of the preview models.
constexpr std::array<ZoomIn::Preview, 5> kPreviews{{
    {"0", "Rod/", "", "", {1.25f, -0.72f, -1.35f}, false},
    {"4", "Float/", "", "", {0.015f, -0.03f, 0.06f}, false},
    {"5", "Items/", "Male/01_hat/", "Female/01_hat/", {-0.01f, -1.45f, 0.03f}, true},
    {"6", "Items/", "Male/03_top/", "Female/03_top/", {0, -1.12f, 0.03f}, true},
    {"7", "Items/", "Male/04_pants/", "Female/04_pants/", {0.02f, -0.55f, -0.05f}, true},
}};

}  // namespace

const ZoomIn::Preview* ZoomIn::PreviewOf(std::string_view ctg) {
  for (const Preview& p : kPreviews)
    if (p.ctg == ctg) return &p;
  return nullptr;
}

std::string ZoomIn::FolderOf(const Preview& preview, const std::string& gender) {
  // Category "6" with gender "2" gives "Items/Female/03_top/"; category "0" gives "Rod/" whatever
  // the gender.
  std::string folder(preview.folder);
  if (!preview.costume) return folder;
  if (gender == "1") return folder.append(preview.maleFolder);
  if (gender == "2") return folder.append(preview.femaleFolder);
  return folder;
}

void ZoomIn::Start() {
  if (GameObject* anchor = ItemParent.get()) startRot = anchor->transform.localRotation();
}

std::optional<std::string> ZoomIn::ModelPath(const Preview& preview) {
  const SharedObject2& so = *SharedObject2::GetInstance();
  // The id map yields a row number for the list, so both must come from the same table.
  const auto& ids = preview.costume ? so.HashCostumeEx : so.HashEquipEx;
  const auto& rows = preview.costume ? so.costumeListEx : so.equipListEx;
  // An id the table lacks counts as its first row.
  int row = 0;
  if (auto it = ids.find(so.currentItemID); it != ids.end()) {
    const std::optional<std::int32_t> parsed = engine::TryParseInt32(it->second);
    if (!parsed) {
      Log::Warning("ZoomIn: item " + so.currentItemID + " has no row number: " + it->second);
      return std::nullopt;
    }
    row = *parsed;
  }
  // The row number comes from table text, so it is checked before indexing; this also catches row
  // 0 of an empty list.
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    Log::Warning("ZoomIn: the item table has no row " + std::to_string(row) + " for " + so.currentItemID);
    return std::nullopt;
  }
  const std::string model = engine::TextOrEmpty(rows[static_cast<std::size_t>(row)].m3DRandering);
  // The name must pass this check before it becomes part of a resource path.
  if (!TableFileName::Accept(model, "preview model")) return std::nullopt;
  return "3D/Models/" + FolderOf(preview, so.currentItemGender) + model;
}

void ZoomIn::OnClick() {
  if (_check_delayTime()) return;
  GameObject* anchor = ItemParent.get();
  if (!anchor) {
    Log::Warning("ZoomIn: no preview anchor");
    return;
  }
  // Undoes any turning since Start, so each model begins from the same pose.
  anchor->transform.SetLocalRotation(startRot);
  // Done before the lookups, so the earlier item's model goes even when the new item has none.
  if (anchor->childCount() > 0) engine::Destroy(anchor->GetChild(0));
  const SharedObject2& so = *SharedObject2::GetInstance();
  Log::Debug(" itemgender : " + so.currentItemGender);
  const Preview* preview = PreviewOf(so.currentItemCtg);
  if (!preview) return;
  const std::optional<std::string> path = ModelPath(*preview);
  if (!path) return;
  Log::Debug("ZoomIn Item ctgPath : " + *path);
  // Previews are built into the client, never in the archives.
  const engine::Template model = engine::LoadTemplate(*path);
  GameObject* shown = model ? engine::Instantiate(model, anchor) : nullptr;
  if (!shown) return;
  shown->transform.SetLocalPosition(preview->position);
  shown->transform.SetLocalRotation(engine::Quaternion());
}
