/*
 * Replaces the rows of the mailbox's friend picker with those of the newest answer. The grid is
 * found by name each time, and without it the answer has no effect on the screen.
 */
#include "social/friends/answers/MailFriendPicker.h"

#include <string>

#include "core/ui/SceneLookup.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/UILayout.h"

using engine::GameObject;

namespace mailfriendpicker {

void Fill(const PacketReply& r, const nlohmann::json& friendList) {
  GameObject* grid = GameObject::Find(kGrid);
  if (!grid) {
    // The picker was closed, or the mailbox left, before the answer came.
    engine::Log::Debug(r.res_id + ": the mailbox's friend picker is not shown; the list is dropped");
    return;
  }
  engine::DestroyChildren(grid);
  grid->SetActive(false);
  grid->SetActive(true);
  const engine::Template tmpl = engine::LoadTemplate(kRow);
  // The old rows are already destroyed here, so a missing template leaves the picker empty rather
  // than showing an outdated list.
  if (!tmpl) {
    scenelookup::ErrorOnce(std::string("mailbox: no template ") + kRow + "; the friend rows are not built");
    return;
  }
  for (const nlohmann::json& f : friendList) {
    const std::string charID = JsonText(f, "char_id");
    GameObject* row = engine::Instantiate(tmpl, grid, charID);
    if (!row) continue;
    row->transform.SetLocalPosition({0, 0, 0});
    row->transform.SetLocalScale({1, 1, 1});
    scenelookup::SetLabel(*row, "Label_name", charID);
    scenelookup::SetLabel(*row, "LabelNowLv", JsonText(f, "lvl"));
  }
  // Each row was placed at the origin, so the container has to spread them out once the last one
  // is made.
  if (auto* layout = grid->GetComponent<engine::UIWidgetContainer>()) layout->Reposition();
}

}  // namespace mailfriendpicker
