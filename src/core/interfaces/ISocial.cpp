/*
 * Answers social requests while doing nothing: the overrides drop their arguments and pass their
 * operation's name to Subsystems::LogUnboundCall, which counts the call. The object holds no
 * state; it is a function-local static, built on first use and shared by later callers.
 */
#include "core/interfaces/ISocial.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForSocial final : public ISocial {
 public:
  void SetMailNoInvenPopup(const std::string&, const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("ISocial.SetMailNoInvenPopup");
  }
  void SendMailItemGet(const std::string&) override { Subsystems::LogUnboundCall("ISocial.SendMailItemGet"); }
  void ResetFriendship(engine::GameObject&) override {
    Subsystems::LogUnboundCall("ISocial.ResetFriendship");
  }
  void SendMailNoteList() override { Subsystems::LogUnboundCall("ISocial.SendMailNoteList"); }
  void SendMailGiftList() override { Subsystems::LogUnboundCall("ISocial.SendMailGiftList"); }
  void SendKakaoFriend(const std::string&) override { Subsystems::LogUnboundCall("ISocial.SendKakaoFriend"); }
  // The empty text equals the answer for a viewed player without hair, so a caller needs no
  // separate case for an unavailable subsystem.
  std::string ViewedHairSeq() override {
    Subsystems::LogUnboundCall("ISocial.ViewedHairSeq");
    return {};
  }
};

}  // namespace

ISocial& ISocial::StandIn() {
  static StandInForSocial standIn;
  return standIn;
}
