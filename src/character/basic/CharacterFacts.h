#pragma once
// The character's state as the lower layers may read and set it: the basic values on
// "SceneManager" (CharacterInfoEx) and the list of received items.
#include "core/interfaces/ICharacterFacts.h"

class CharacterFacts final : public ICharacterFacts {
 public:
  std::string WornPartId(BodyPart part) override;
  CharacterBasicInfo BasicInfo() override;
  bool IsDirectBuyShown() override;
  void SetMainSceneFacts(const std::string& unreadMail, const std::string& resFriend,
                         const std::string& currQuest) override;
  void ClearRecvItemList() override;
};
