/*
 * Clears the static skill texts in two steps: Reset runs Init for 14 slot texts, then empties the
 * four enchant texts and makes the capacity absent.
 */
#include "character/worn/skillSelectInfo.h"

void skillSelectInfo::Init() {
  for (std::string* s : {&mUpSkillName, &mUpSkillSeq, &mUpSkillDur, &mUpSkillMaxDur, &mSideSkillName,
                         &mSideSkillSeq, &mSideSkillDur, &mSideSkillMaxDur, &mDownSkillName, &mDownSkillSeq,
                         &mDownSkillDur, &mDownSkillMaxDur, &mPanelTempName, &mTempSeq})
    s->clear();
}

void skillSelectInfo::Reset() {
  Init();
  for (std::string* s : {&UpEnchantLv, &SideEnchantLv, &DownEnchantLv, &EnchantLv}) s->clear();
  inven = {};
}
