/*
 * Empties the static rod and float texts: init touches only the pressed slot, while Reset lists
 * all twenty texts itself and also makes the capacity absent.
 */
#include "character/worn/equipSelectInfo.h"

void equipSelectInfo::init() {
  mPanelTempName.clear();
  mTempSeq.clear();
}

void equipSelectInfo::Reset() {
  for (std::string* s :
       {&mRodID,        &mRodSeq,          &mRodDur,           &mRodMaxDur,     &RodEnchantLv,
        &m_RodGrade,    &m_RodMaxGrowth,   &m_RodGrowOrEnch,   &m_RodSynthLv,   &m_FloatSynthLv,
        &mFloatName,    &mFloatSeq,        &mFloatDur,         &mFloatMaxDur,   &FloatEnchantLv,
        &m_FloatGreade, &m_FloatMaxGrowth, &m_FloatGrowOrEnch, &mPanelTempName, &mTempSeq})
    s->clear();
  inven = {};
}
