#pragma once
// What the lower layers may ask of the character's state.
// Filled by subsystem 5; changed only by it.
#include <string>

#include "core/records/BodyPart.h"
#include "core/records/CharacterBasicInfo.h"

class ICharacterFacts {
 public:
  static constexpr const char* kName = "ICharacterFacts";
  static constexpr int kSubsystem = 5;
  virtual ~ICharacterFacts() = default;

  /// The item id worn in `part` ("" when none); "" when unavailable.
  virtual std::string WornPartId(BodyPart part) = 0;
  /// The current character's basic values (CharacterInfoEx); every text empty when unavailable.
  virtual CharacterBasicInfo BasicInfo() = 0;
  /// Whether the daily direct-buy popup has been opened in this run; false when unavailable.
  virtual bool IsDirectBuyShown() = 0;
  /// Keeps the main scene's unread-mail count, friend-request count and current quest as the
  /// server sent them. Nothing when unavailable.
  virtual void SetMainSceneFacts(const std::string& unreadMail, const std::string& resFriend,
                                 const std::string& currQuest) = 0;
  /// Empties the list of received items. Nothing when unavailable.
  virtual void ClearRecvItemList() = 0;

  /// What an empty slot answers while subsystem 5 is not installed: logs each operation once
  /// and returns its default.
  static ICharacterFacts& StandIn();
};
