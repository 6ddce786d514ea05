/*
 * Empties the static texts through a list of pointers, so a text missing from that list keeps its
 * value.
 */
#include "character/supply/useSelectInfo.h"

void useSelectInfo::init() {
  for (std::string* s :
       {&mLineName, &mLineSeq, &mLineDur, &mLineMaxDur, &mBaitName, &mBaitSeq, &mBaitDur, &mBaitMaxDur,
        &mGBaitName, &mGBaitSeq, &mGBaitDur, &mGBaitMaxDur, &mPanelTempName, &mTempSeq})
    s->clear();
}

void useSelectInfo::Reset() {
  init();
  mTempEquipName.clear();
  inven = {};
}
