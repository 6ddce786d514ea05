#pragma once
// The skill item table "Item_skill" of the current language: SharedObject2::skillList with the id
// map HashTableSkill. Nothing fills HashSkillShop.
#include "core/language/LocalTableSetter.h"
#include "data/csv/CSVReader.h"

class CSkillLoad : public LocalTableSetter {
 public:
  CSVReader reader;

  /// Empties skillList and reads one SkillInfo per data row from columns 0 to 10; the level,
  /// attack and percentage fields stay unset.
  void SetTabel() override;
};
