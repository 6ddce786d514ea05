#pragma once
// Drawing of the my-info screen's worn-slot panels from the worn-item holders. Each call sets the
// children its slot kind names and leaves the others as the last drawing left them. A panel or
// child the scene lacks is logged once and skipped.
#include <string>

namespace engine {
class GameObject;
}

namespace wornslot {

/// Which item table names a slot's icon.
enum class IconTable { Equip, Costume, Supply, Bait };

/// What one worn item shows; every value is text as the server sent it.
struct Worn {
  const char* slot;       ///< the click handler's slot name ("Rod" ... "GBait")
  const char* iconChild;  ///< the icon sprite under "Item"
  IconTable table;
  std::string id, seq, dur, maxDur, grade;
  std::string enchant, synth;     ///< rod and float
  std::string growth, maxGrowth;  ///< costume parts
  std::string qty;                ///< supplies
};

/// Rod and float: grade box, icon, repair mark (unless the durability is empty), durabilities,
/// "+" enchant, synthesis star.
void DrawEquip(engine::GameObject* panel, const Worn& w);
/// Hair, upper and pants: grade box, icon, repair mark (unless the durability is empty),
/// durabilities, growth or max mark.
void DrawCostume(engine::GameObject* panel, const Worn& w);
/// The accessory: as a costume part, but with nothing worn the grade box, icon and growth are
/// hidden, and an empty durability hides the slash and leaves the repair mark.
void DrawAccessory(engine::GameObject* panel, const Worn& w);
/// Line and bait, or with `groundBait` the ground bait (its icon follows the id, not the grade):
/// grade box, icon, quantity ("-1" shows text "14"), durability labels and enchant hidden.
void DrawSupply(engine::GameObject* panel, const Worn& w, bool groundBait);

/// The display name of `id` in `table`: an id the table's map lacks reads row 0; a row the table
/// does not have gives "" (logged once).
std::string ItemName(IconTable table, const std::string& id);

/// The text read as an integer: an empty text is 0; a text that is no integer is 0 too, logged
/// once per text and `what`.
int Number(const std::string& text, const std::string& what);
/// Forgets which values were logged (tests, between cases).
void ResetLog();

}  // namespace wornslot
