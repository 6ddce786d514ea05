/*
 * Clears the static costume texts in two stages: Init empties 18 of them, and Reset calls it
 * before emptying the other 20 and the capacity.
 */
#include "character/worn/cosSelectInfo.h"

void cosSelectInfo::Init() {
  for (std::string* s : {&mHairName, &mHairSeq, &mHairDur, &mHairMaxDur, &mUpperName, &mUpperSeq, &mUpperDur,
                         &mUpperMaxDur, &mPantsName, &mPantsSeq, &mPantsDur, &mPantsMaxDur, &mAccessoryName,
                         &mAccessorySeq, &mAccessoryDur, &mAccessoryMaxDur, &mPanelTempName, &mTempSeq})
    s->clear();
}

void cosSelectInfo::Reset() {
  Init();
  // Together with Init's list this must name every text field; one left out would keep its value
  // through Reset.
  for (std::string* s : {&HairEnchantLv,     &m_HairGrade,       &m_HairGrowth,          &m_HairGrowOrEnch,
                         &m_HairMaxGrow,     &UpperEnchantLv,    &m_UpperGrade,          &m_UpperGrowth,
                         &m_UpperGrowOrEnch, &m_UpperMaxGrow,    &PantsEnchantLv,        &m_PantsGrade,
                         &m_PantsGrowth,     &m_PantsGrowOrEnch, &m_PantsMaxGrowth,      &AccessoryEnchantLv,
                         &m_AccessoryGrade,  &m_AccessoryGrowth, &m_AccessoryGrowOrEnch, &m_AccessoryMaxGrow})
    s->clear();
  inven = {};
}
