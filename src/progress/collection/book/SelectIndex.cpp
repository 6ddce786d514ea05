/*
 * Moves the highlight to the clicked row, records its id and name in SharedObject2 for later
 * requests, and shows the values the row already carries in the detail panel.
 */
#include "progress/collection/book/SelectIndex.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "progress/collection/book/SelectIndexInfo.h"
#include "progress/collection/book/indexComp.h"

void SelectIndex::Highlight(engine::GameObject& row, bool shown) {
  scenelookup::SetActive(row, "UISlicedSpriteAct", shown);
}

void SelectIndex::OnClick() {
  if (_check_delayTime()) return;
  engine::GameObject& row = *gameObject();
  // `prev` can be empty. The old row is switched off before the new one is lit, so clicking the
  // same row twice leaves it highlighted.
  if (engine::GameObject* before = prev.get()) Highlight(*before, false);
  Highlight(row, true);
  prev = &row;
  const indexComp* values = scenelookup::RequiredComponent<indexComp>(row, "indexComp");
  SharedObject2& so = *SharedObject2::GetInstance();
  so.IndexBookSelectObj = row.name();
  if (!values) return;
  so.m_IndexBookName = values->IndexName;
  if (SelectIndexInfo* detail = SelectIndexInfo::Find())
    detail->Show(*values, SelectIndexInfo::Count::AfterClick);
}
