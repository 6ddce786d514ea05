#pragma once
// What the fishing scene's item popup reads of the item tables and of the worn-item holders:
// the nine item panels, the row of a worn id and the grade of a row.
#include <string>

#include "character/worn/ItemCount.h"
#include "platform/OptString.h"

namespace ingameitem {

/// The popup item block's icon sprites, one per kind of item; at most one is shown.
inline constexpr const char* kPopupIcons[] = {"ItemRod",        "ItemFloat", "ItemBait",  "ItemGbait",
                                              "ItemFishinggut", "ItemHair",  "ItemUpper", "ItemPants",
                                              "ItemAccessory",  "ItemSkill"};

/// Which item table holds a slot's rows.
enum class Table { Equip, Bait, Supply, Costume, Skill };

/// What the popup shows of one table row; every value is text as the table holds it.
struct Row {
  std::string name, level, icon, grade, price, desc;
  std::string atk, cri, exp, gold;
  std::string model;  ///< the 3D model file (equipment and costumes)
};

/// The row that `table`'s map gives `id`: an id the map lacks, the empty one included, reads
/// row 0. A position the table has no row for gives an empty row (logged once).
Row Lookup(Table table, const std::string& id);

/// One of the fishing scene's item panels.
struct Panel {
  const char* name;      ///< the panel object's name ("PanelRod" ...)
  const char* category;  ///< the item category of its slot
  Table table;
  const char* iconChild;  ///< the popup's icon sprite for the slot
  std::string* wornId;    ///< the worn-item holder's id ("" when nothing is worn)
  std::string* wornSeq;
  /// Durability counters of ItemCount; null for a supply counted by quantity.
  engine::OptString ItemCount::*now;
  engine::OptString ItemCount::*max;
  /// The supply's quantity ("-1" unlimited); null for a slot counted by durability.
  engine::OptString* qty;
  bool repairMark;  ///< the repair mark follows the durability
  bool wearOff;     ///< a worn item shows the take-off button
  bool repair;      ///< a worn item shows the repair button
};

/// The panel called `name`, or null for an object that is none of the nine.
const Panel* FindPanel(const std::string& name);

/// The grade code ("0" normal, "1" legend, "2" rare, "3" unique) of a grade column value, which
/// may hold the code or a grade name ("grade_normal", "grade_nomal", "grade_noraml",
/// "grade_rare", "grade_unique", "grade_legend"); "" for any other value.
std::string GradeCode(const std::string& grade);
/// The text key naming the grade ("45", "102", "46", "47"); "" when `grade` is no grade.
std::string GradeNameKey(const std::string& grade);
/// The grade's sprite ("icon_normal", "icon_legend", "icon_rare", "icon_unique"); "itembox_empty"
/// when `grade` is no grade.
std::string GradeIcon(const std::string& grade);

}  // namespace ingameitem
