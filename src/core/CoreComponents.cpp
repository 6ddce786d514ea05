#include "core/CoreComponents.h"

#include "core/ClickTimer.h"
#include "core/Command.h"
#include "core/Fx_RenderQueue.h"
#include "core/MoneyComma.h"
#include "platform/ComponentRegistry.h"

void RegisterCoreComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<ClickTimer>("ClickTimer");
  engine::ComponentRegistry::Register<Command>("Command");
  engine::ComponentRegistry::Register<Fx_RenderQueue>("Fx_RenderQueue")
      .Field("m_RenderQueue", &Fx_RenderQueue::m_RenderQueue);
  engine::ComponentRegistry::Register<MoneyComma>("MoneyComma").Field("m_Money", &MoneyComma::m_Money);
}
