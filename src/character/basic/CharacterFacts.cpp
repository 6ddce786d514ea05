/*
 * Answers the lower layers' questions about the character by reading state that is held elsewhere:
 * the static selections of the worn rod and cosmetics, and the CharacterInfoEx component, which is
 * looked up anew on each call. No copy is kept here, so a change made there shows at the next
 * call.
 */
#include "character/basic/CharacterFacts.h"

#include "character/basic/CharacterInfoEx.h"
#include "character/legacy/MyInfoRecvItemList.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"

std::string CharacterFacts::WornPartId(BodyPart part) {
  switch (part) {
    case BodyPart::Rod:
      return equipSelectInfo::mRodID;
    case BodyPart::Hair:
      return cosSelectInfo::mHairName;
    case BodyPart::Upper:
      return cosSelectInfo::mUpperName;
    case BodyPart::Pants:
      return cosSelectInfo::mPantsName;
  }
  return {};
}

CharacterBasicInfo CharacterFacts::BasicInfo() {
  const CharacterInfoEx* info = CharacterInfoEx::Find();
  return info ? info->Basic() : CharacterBasicInfo{};
}

bool CharacterFacts::IsDirectBuyShown() {
  const CharacterInfoEx* info = CharacterInfoEx::Find();
  return info && info->isDirectBuyShown;
}

void CharacterFacts::SetMainSceneFacts(const std::string& unreadMail, const std::string& resFriend,
                                       const std::string& currQuest) {
  CharacterInfoEx* info = CharacterInfoEx::Find();
  // Without "SceneManager" the three texts are dropped, while the getters above fall back to an
  // empty record and false.
  if (!info) return;
  info->m_UnreadMail = unreadMail;
  info->m_ResFriend = resFriend;
  info->m_CurrQuest = currQuest;
}

void CharacterFacts::ClearRecvItemList() { MyInfoRecvItemList::LMyInfoRecvItemList.clear(); }
