#pragma once
// The fishing scene's worn-kit panel ("PanelItem" with its Inventory widgets): rod, float, line,
// bait, ground bait, the four costume parts and the three fight skills, each drawn from the
// worn-item holders with its icon, grade frame, counts and marks. Drawn once per answer, never
// per frame.
#include <string>

namespace engine {
class GameObject;
}
class Ingame;

class WornKitPanel {
 public:
  /// Redraws every slot of the panel on `panel` (its Inventory component).
  static void Draw(Ingame& ingame, engine::GameObject& panel);

  /// The icon name of `id` in the item table of `table`; "" for an id or row the table lacks
  /// (logged once per id).
  enum class Table { Equip, Use, Bait, Costume, Skill };
  static std::string IconName(Table table, const std::string& id);
};
