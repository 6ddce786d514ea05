#include "main/ClientRoot.h"

#include <string>

#include "app/InstallApp.h"
#include "character/InstallCharacter.h"
#include "core/InstallCore.h"
#include "core/interfaces/Subsystems.h"
#include "data/InstallData.h"
#include "net/DispatchTable.h"
#include "net/InstallNet.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace {

void LogUnbound() {
  for (std::string_view name : Subsystems::Unbound())
    engine::Log::Debug("Unbound interface: " + std::string(name));
  for (const DispatchRow& row : DispatchTable::Rows()) {
    if (!DispatchTable::IsRowBound(row))
      engine::Log::Debug("Unbound dispatch row: " + std::string(row.id) + " (" + std::string(row.handler) +
                         ")");
  }
}

}  // namespace

void InstallClient(int upTo) {
  engine::RegisterBuiltinComponents();
  if (upTo >= 1) InstallCore();
  if (upTo >= 2) InstallData();
  if (upTo >= 3) InstallNet();
  if (upTo >= 4) InstallApp();
  if (upTo >= 5) InstallCharacter();
  // The persistent scene names these whatever layers a test installs.
  RegisterAppComponents();
  LogUnbound();
}

void UninstallClient() {
  Subsystems::Reset();
  DispatchTable::UnbindAll();
}
