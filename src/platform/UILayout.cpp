/*
 * Places the children of a container in fixed grid cells or in table cells sized by content.
 * Start, a later OnEnable, a set repositionNow flag and the "Reposition" message all lead to
 * Reposition, which gathers the children, calls the subclass's Layout and then runs onReposition.
 * Layouts change only local x and y and keep each child's z.
 */
#include "platform/UILayout.h"

#include <algorithm>

#include "platform/NetText.h"
#include "platform/UIWidgets.h"

namespace engine {

UIWidgetContainer::UIWidgetContainer() {
  RegisterMessage("Reposition", [this](const Value&) { Reposition(); });
}

std::vector<GameObject*> UIWidgetContainer::GetChildList() const {
  std::vector<GameObject*> list;
  for (GameObject* c : gameObject()->children()) {
    if (!hideInactive || c->activeInHierarchy()) list.push_back(c);
  }
  if (sorting == Sorting::Alphabetic) {
    // Ordinal: "100_a" < "yy" < "zzz9"; equal names keep child order.
    std::stable_sort(list.begin(), list.end(), [](const GameObject* a, const GameObject* b) {
      return CompareOrdinal(a->name(), b->name()) < 0;
    });
  }
  return list;
}

void UIWidgetContainer::Reposition() {
  Layout(GetChildList());
  if (onReposition) onReposition();
}

void UIWidgetContainer::Start() {
  started_ = true;
  Reposition();
}

void UIWidgetContainer::OnEnable() {
  // Enabling before Start does nothing here, because Start does the first layout itself.
  if (started_) Reposition();
}

void UIWidgetContainer::Update() {
  if (!repositionNow) return;
  // Cleared before the layout, so an onReposition callback can set it again for the next update.
  repositionNow = false;
  Reposition();
}

void UIGrid::Layout(const std::vector<GameObject*>& children) {
  int x = 0, y = 0;
  for (GameObject* c : children) {
    const float z = c->transform.localPosition().z;
    if (arrangement == Arrangement::Horizontal) {
      c->transform.SetLocalPosition(
          {cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), z});
    } else {
      c->transform.SetLocalPosition(
          {cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), z});
    }
    // x counts cells within a line and y counts lines. With maxPerLine 3 the fourth child gets x
    // 0, y 1: at default cell size that is (0, -200) when horizontal and (200, 0) when vertical.
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
}

void UITable::Layout(const std::vector<GameObject*>& children) {
  const size_t n = children.size();
  const size_t cols = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(n, 1);
  // Rounds up: 5 children in 2 columns give (5 + 1) / 2 = 3 rows. The minimum of one column avoids
  // dividing by zero when there are no children.
  const size_t rows = (n + cols - 1) / cols;
  std::vector<WidgetBounds> bounds(n);
  std::vector<float> colWidth(cols, 0), rowHeight(rows, 0);
  // All children are measured before any is placed, since a later row can still widen a column.
  for (size_t i = 0; i < n; ++i) {
    bounds[i] = CalculateRelativeWidgetBounds(children[i], children[i]);
    if (!bounds[i].valid) bounds[i].valid = true;  // no widgets: an empty box at the origin
    Vector3 size = bounds[i].size();
    colWidth[i % cols] = std::max(colWidth[i % cols], size.x);
    rowHeight[i / cols] = std::max(rowHeight[i / cols], size.y);
  }
  float xOffset = 0, yOffset = 0;
  for (size_t i = 0; i < n; ++i) {
    const WidgetBounds& b = bounds[i];
    Vector3 pos = children[i]->transform.localPosition();
    // The cell's top-left (bottom-left going up) corner meets the child's bounds.
    pos.x = xOffset - b.min.x + padding.x;
    pos.y = direction == Direction::Down ? -yOffset - b.max.y - padding.y : yOffset - b.min.y + padding.y;
    children[i]->transform.SetLocalPosition(pos);
    xOffset += colWidth[i % cols] + padding.x * 2;
    if ((i + 1) % cols == 0) {
      xOffset = 0;
      yOffset += rowHeight[i / cols] + padding.y * 2;
    }
  }
}

}  // namespace engine
