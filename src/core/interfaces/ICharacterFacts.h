#pragma once
// What the lower layers may ask of the character's state.
// Filled by subsystem 5; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/records/BodyPart.h"
#include "core/records/CharacterBasicInfo.h"

class ICharacterFacts {
 public:
  static constexpr const char* kName = "ICharacterFacts";
  static constexpr int kSubsystem = 5;
  virtual ~ICharacterFacts() = default;

  /// The item id worn in `part` ("" when none); "" when unavailable.
  virtual std::string WornPartId(BodyPart part) {
    Subsystems::Skipped(this, "ICharacterFacts.WornPartId", part);
    return {};
  }
  /// The current character's basic values (CharacterInfoEx); every text empty when unavailable.
  virtual CharacterBasicInfo BasicInfo() {
    Subsystems::Skipped(this, "ICharacterFacts.BasicInfo");
    return {};
  }
  /// Whether the daily direct-buy popup has been opened in this run; false when unavailable.
  virtual bool IsDirectBuyShown() {
    Subsystems::Skipped(this, "ICharacterFacts.IsDirectBuyShown");
    return false;
  }
  /// Keeps the main scene's unread-mail count, friend-request count and current quest as the
  /// server sent them. Nothing when unavailable.
  virtual void SetMainSceneFacts(const std::string& unreadMail, const std::string& resFriend,
                                 const std::string& currQuest) {
    Subsystems::Skipped(this, "ICharacterFacts.SetMainSceneFacts", unreadMail, resFriend, currQuest);
  }
  /// Empties the list of received items. Nothing when unavailable.
  virtual void ClearRecvItemList() { Subsystems::Skipped(this, "ICharacterFacts.ClearRecvItemList"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static ICharacterFacts& StandIn() { return Subsystems::StandIn<ICharacterFacts>(); }
};
