/*
 * Opens the raid bait window and builds its list. OnClick asks for the baits of g_SuperRaidFishID,
 * and SetSuperRaidBaitListOK adds one entry per call. InitRaidBaitList has to run before the first
 * entry, or the new ones join the old; RePosition follows the last.
 */
#include "progress/raid/ClickRaidBait.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"
#include "progress/raid/RaidPackets.h"

using engine::GameObject;

ClickRaidBait::ClickRaidBait() {
  RegisterRoutine("ResetPosition", [this] { return ResetPosition(); });
}

// Loaded once and cloned for each bait entry.
void ClickRaidBait::Awake() { m_BaitObj = engine::LoadTemplate(kTemplate); }

void ClickRaidBait::OnClick() {
  if (_check_delayTime()) return;
  scenelookup::SetActive("UI", "Camera/Anchor/Window Root_Fish/Window Root_Bite", true);
  RaidPackets::SendRaidBaitInfo(SharedObject2::GetInstance()->g_SuperRaidFishID);
}

void ClickRaidBait::InitRaidBaitList() {
  if (GameObject* grid = scenelookup::Required(m_BaitListParent, "m_BaitListParent"))
    engine::DestroyChildren(grid);
}

void ClickRaidBait::SetSuperRaidBaitListOK(const std::string& baitID, const std::string& itemGrade) {
  GameObject* grid = scenelookup::Required(m_BaitListParent, "m_BaitListParent");
  GameObject* entry = grid ? engine::Instantiate(m_BaitObj, grid) : nullptr;
  if (!entry) return;
  // Position and scale are reset, so the entry takes none from its template.
  entry->transform.SetLocalPosition({0, 0, 0});
  entry->transform.SetLocalScale({1, 1, 1});
  GlobalFunc::SetIcon(entry, baitID, "0");
  if (GameObject* frame = scenelookup::Required(*entry, "Sprite (itembox_normal)")) {
    if (auto* sprite = scenelookup::RequiredComponent<engine::UISprite>(*frame, "UISprite"))
      sprite->spriteName = GlobalFunc::GetGradeIconByGrade(itemGrade);
  }
  scenelookup::SetLabel(*entry, "LabelItemName", GlobalFunc::GetItemNameByItemID(baitID));
}

void ClickRaidBait::RePosition() {
  GameObject* grid = scenelookup::Required(m_BaitListParent, "m_BaitListParent");
  if (!grid) return;
  // Switched off and on so the grid's components are enabled afresh before the layout is redone.
  grid->SetActive(false);
  grid->SetActive(true);
  if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
}

engine::Routine ClickRaidBait::ResetPosition() {
  co_await engine::EndOfFrame();
  // Read after the wait, as the list may have closed by the end of the frame; the scroll view is
  // then reset with the frame's layout changes behind it.
  GameObject* grid = m_BaitListParent.get();
  if (auto* view = grid ? grid->GetComponentInParent<engine::UIScrollView>() : nullptr) view->ResetPosition();
}
