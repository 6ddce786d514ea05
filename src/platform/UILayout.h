#pragma once
// Containers that lay out their children: grid (fixed cells) and table (cells
// sized by the children's widgets). Children are taken in child order, or by
// ordinal name order when the container's setting asks for it. Destroyed children
// are detached at once, so a layout never sees them.
//
// Reposition() lays out now; `repositionNow` lays out at the container's next
// update. The container also lays out when it starts and whenever it is shown again.
#include <functional>
#include <vector>

#include "platform/GameObject.h"

namespace engine {

class UIWidgetContainer : public Component {
 public:
  enum class Sorting { None, Alphabetic };

  Sorting sorting = Sorting::None;
  /// Leave hidden children out of the layout.
  bool hideInactive = false;
  bool repositionNow = false;
  /// Runs after every layout.
  std::function<void()> onReposition;

  /// "Reposition" can also be sent as a message.
  UIWidgetContainer();

  /// The children the layout places, in layout order.
  std::vector<GameObject*> GetChildList() const;
  /// Lays the children out now.
  void Reposition();

  void Start() override;
  void OnEnable() override;
  void Update() override;

 protected:
  virtual void Layout(const std::vector<GameObject*>& children) = 0;

 private:
  bool started_ = false;
};

class UIGrid : public UIWidgetContainer {
 public:
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;
  /// Cells per row (horizontal) or per column (vertical); 0 means one line.
  int maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;

 protected:
  void Layout(const std::vector<GameObject*>& children) override;
};

/// Rows of `columns` cells; each column is as wide as its widest child and each row
/// as tall as its tallest, plus `padding` on every side of a cell.
class UITable : public UIWidgetContainer {
 public:
  enum class Direction { Down, Up };

  int columns = 0;  ///< 0: a single row
  Direction direction = Direction::Down;
  Vector2 padding;

  UITable() { hideInactive = true; }

 protected:
  void Layout(const std::vector<GameObject*>& children) override;
};

}  // namespace engine
