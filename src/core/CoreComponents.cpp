/*
 * Enters this layer's components in the platform's registry under text names, some with fields
 * that are reachable by name. It has to run before those names are looked up, and repeated calls
 * return at once.
 */
#include "core/CoreComponents.h"

#include "core/ClickTimer.h"
#include "core/Command.h"
#include "core/Fx_RenderQueue.h"
#include "core/ImageLocaleTranslator.h"
#include "core/MoneyComma.h"
#include "core/Panel_LanguageSelect.h"
#include "core/UILabelTranslator.h"
#include "platform/ComponentRegistry.h"

void RegisterCoreComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<ClickTimer>("ClickTimer");
  engine::ComponentRegistry::Register<Command>("Command");
  engine::ComponentRegistry::Register<Fx_RenderQueue>("Fx_RenderQueue")
      .Field("m_RenderQueue", &Fx_RenderQueue::m_RenderQueue);
  // The quoted names are lookup keys, separate from the C++ identifiers: renaming the member
  // changes only the pointer, while changing the text breaks whatever still uses the old key.
  engine::ComponentRegistry::Register<MoneyComma>("MoneyComma").Field("m_Money", &MoneyComma::m_Money);
  engine::ComponentRegistry::Register<Panel_LanguageSelect>("Panel_LanguageSelect")
      .Field("toggle", &Panel_LanguageSelect::toggle)
      .Field("confirmBtn", &Panel_LanguageSelect::confirmBtn)
      .Field("settingPopup", &Panel_LanguageSelect::settingPopup);
  engine::ComponentRegistry::Register<UILabelTranslator>("UILabelTranslator")
      .Field("isLocalLang", &UILabelTranslator::isLocalLang);
  engine::ComponentRegistry::Register<ImageLocaleTranslator>("ImageLocaleTranslator")
      .Field("isFixedSize", &ImageLocaleTranslator::isFixedSize)
      .Field("width", &ImageLocaleTranslator::width)
      .Field("height", &ImageLocaleTranslator::height);
}
