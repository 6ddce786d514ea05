#include "character/InstallCharacter.h"

#include <memory>

#include "character/CharacterSubsystem.h"
#include "character/legacy/MyInfoRecvItemList.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/stats/StatHelpClose.h"
#include "character/stats/StatHelpShow.h"
#include "character/stats/StatReplies.h"
#include "core/interfaces/Subsystems.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/ComponentRegistry.h"

namespace {

void RegisterComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<StatHelpShow>("StatHelpShow")
      .Field("_StatHelp_Position", &StatHelpShow::_StatHelp_Position)
      .Field("_StatHelp_Panel", &StatHelpShow::_StatHelp_Panel)
      .Field("_stathelp", &StatHelpShow::_stathelp);
  ComponentRegistry::Register<StatHelpClose>("StatHelpClose");
  ComponentRegistry::Register<MyInfoRecvItemList>("MyInfoRecvItemList");
}

}  // namespace

void InstallCharacter() {
  RegisterComponents();
  Subsystems::Install<ICharacter>(std::make_unique<CharacterSubsystem>());
  DispatchTable::Bind("RecvStatInfoOK", [](const PacketReply& r) { RecvStatInfoOK(r.json); });
}

void ResetCharacterState() {
  CCharacterStatusInfo::Reset();
  MyInfoRecvItemList::Reset();
}
