#pragma once
// The worn items of the player a profile shows, as the server sends them (strings). The answer
// fills the ids, enchant levels, grades and the two synthesis levels; no durability and no issue
// seq, so the slot buttons find none.
#include <string>

struct FriendEquipInfo {
  std::string m_Rod, m_RodMaxDur, m_RodCurDur, m_RodSeq, m_RodEnchantLev, rod_grade;
  std::string m_Bob, m_BobMaxDur, m_BobCurDur, m_BobSeq, m_BobEnchantLev, float_grade;
  std::string m_Hair, m_HairMaxDur, m_HairCurDur, m_HairSeq, m_HairEnchantLev, hair_grade;
  std::string m_Top, m_TopMaxDur, m_TopCurDur, m_TopSeq, m_TopEnchantLev, top_grade;
  std::string m_Pants, m_PantsMaxDur, m_PantsCurDur, m_PantsSeq, m_PantsEnchantLev, pants_grade;
  std::string m_Accessory, m_AccessoryMaxDur, m_AccessoryCurDur, m_AccessorySeq, m_AccessortEnchantLev,
      accessory_grade;
  std::string rod_synth_lvl;
  std::string bob_synth_lvl;
};
