#include "core/CoreComponents.h"

#include "core/ClickTimer.h"
#include "core/Command.h"
#include "core/MoneyComma.h"
#include "platform/ComponentRegistry.h"

void RegisterCoreComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<ClickTimer>("ClickTimer");
  engine::ComponentRegistry::Register<Command>("Command");
  engine::ComponentRegistry::Register<MoneyComma>("MoneyComma").Field("m_Money", &MoneyComma::m_Money);
}
