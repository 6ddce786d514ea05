/*
 * Answers game-data queries with a log entry and an empty value, whatever number, id or index is
 * passed in.
 */
#include "core/interfaces/IGameData.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForGameData final : public IGameData {
 public:
  void LoadFishInfoXml() override { Subsystems::LogUnboundCall("IGameData.LoadFishInfoXml"); }
  std::string NumberedText(const std::string&) override {
    Subsystems::LogUnboundCall("IGameData.NumberedText");
    return {};
  }
  std::string Get3DEquip(const std::string&) override {
    Subsystems::LogUnboundCall("IGameData.Get3DEquip");
    return {};
  }
  std::string Get3DCostume(const std::string&) override {
    Subsystems::LogUnboundCall("IGameData.Get3DCostume");
    return {};
  }
  std::string LoadingTip(const std::string&) override {
    Subsystems::LogUnboundCall("IGameData.LoadingTip");
    return {};
  }
  int LoadingTipCount() override {
    Subsystems::LogUnboundCall("IGameData.LoadingTipCount");
    // Zero agrees with LoadingTip, which has no text for any index; code that takes a remainder by
    // this count must rule out zero first.
    return 0;
  }
  std::string FishFileName(int) override {
    Subsystems::LogUnboundCall("IGameData.FishFileName");
    // The interface gives the same empty string for an index no fish has, so the result alone
    // cannot tell the two cases apart.
    return {};
  }
};

}  // namespace

IGameData& IGameData::StandIn() {
  static StandInForGameData standIn;
  return standIn;
}
