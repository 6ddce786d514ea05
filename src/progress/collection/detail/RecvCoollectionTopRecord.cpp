/*
 * Writes the answer's two records, the player's own and the top one, into two panels of the fish
 * popup. Both use HeightText and ShowGrade, and only the top record also has a user name. The
 * panels are looked up separately, so a missing one does not stop the other.
 */
#include "progress/collection/detail/RecvCoollectionTopRecord.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/ui/SceneLookup.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"
#include "progress/records/RecordGrade.h"

using engine::GameObject;

namespace collectionanswers {
namespace {

std::string HeightText(const nlohmann::json& record) {
  const std::string height = JsonText(record, "height");
  return height.empty() ? "-" : height;
}

void ShowGrade(GameObject& panel, const nlohmann::json& record) {
  GameObject* sprite = scenelookup::Required(panel, "PanelRankImage/Sprite (grade_s)");
  if (!sprite) return;
  const std::string grade = JsonText(record, "grade");
  // The sprite is hidden for an empty grade because the popup is reused, and the grade of the fish
  // shown before would otherwise remain.
  sprite->SetActive(!grade.empty());
  if (grade.empty()) return;
  if (auto* s = scenelookup::RequiredComponent<engine::UISprite>(*sprite, "UISprite"))
    s->spriteName = records::GetRecordGrade(grade);
}

}  // namespace

void RecvCoollectionTopRecord(const PacketReply& r) {
  // Leaving the book before the answer comes is an ordinary case, so it is logged only at debug
  // level. The panels inside a popup that was found are expected to exist and go through Required.
  GameObject* root = GameObject::Find("BackGround");
  GameObject* popup = root ? root->Child("Camera/IndexAnchor/PopupFishInfo") : nullptr;
  if (!popup) {
    engine::Log::Debug("collection_top_record_ok: the collection book was left before its answer; dropped");
    return;
  }
  const nlohmann::json& mine = JsonMember(r.Json(), "my_record");
  const nlohmann::json& top = JsonMember(r.Json(), "top_record");
  if (GameObject* panel = scenelookup::Required(*popup, "PanelMyRanking")) {
    scenelookup::SetLabel(*panel, "LabelLength", HeightText(mine));
    ShowGrade(*panel, mine);
  }
  if (GameObject* panel = scenelookup::Required(*popup, "PanelNumberOne")) {
    scenelookup::SetLabel(*panel, "LabelUserName", JsonText(top, "char_id"));
    scenelookup::SetLabel(*panel, "LabelFishlength", HeightText(top));
    ShowGrade(*panel, top);
  }
}

}  // namespace collectionanswers
