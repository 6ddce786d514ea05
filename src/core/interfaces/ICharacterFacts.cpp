/*
 * Answers questions about the character's state with empty or false values and drops the updates,
 * logging either kind of call.
 */
#include "core/interfaces/ICharacterFacts.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForCharacterFacts final : public ICharacterFacts {
 public:
  // The part is not looked at: whichever one is asked for, the result is an empty id.
  std::string WornPartId(BodyPart) override {
    Subsystems::LogUnboundCall("ICharacterFacts.WornPartId");
    return {};
  }
  CharacterBasicInfo BasicInfo() override {
    Subsystems::LogUnboundCall("ICharacterFacts.BasicInfo");
    return {};
  }
  bool IsDirectBuyShown() override {
    Subsystems::LogUnboundCall("ICharacterFacts.IsDirectBuyShown");
    return false;
  }
  // The three texts are not kept, so mail count, friend-request count and quest are lost with this
  // call.
  void SetMainSceneFacts(const std::string&, const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("ICharacterFacts.SetMainSceneFacts");
  }
  void ClearRecvItemList() override { Subsystems::LogUnboundCall("ICharacterFacts.ClearRecvItemList"); }
};

}  // namespace

ICharacterFacts& ICharacterFacts::StandIn() {
  static StandInForCharacterFacts standIn;
  return standIn;
}
