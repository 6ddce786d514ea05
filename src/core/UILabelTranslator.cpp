#include "core/UILabelTranslator.h"

#include "core/LocalHelper.h"
#include "core/LocaleWidgets.h"
#include "platform/NetText.h"

bool UILabelTranslator::Translate() {
  LocaleWidgets* widgets = LocaleWidgets::Get();
  std::optional<std::string> text = widgets ? widgets->LabelText(*gameObject()) : std::nullopt;
  if (!text) return false;
  if (!isTranslated) {
    langTag = engine::Trim(*text);
    isTranslated = true;
  }
  widgets->SetLabelText(
      *gameObject(), isLocalLang ? LocalHelper::LocalString(langTag) : LocalHelper::GetLangUI(langTag).title);
  return true;
}

void UILabelTranslator::OnEnable() {
  if (Translate()) return;
  // The label may be added later in this frame; a label still missing then is left alone.
  StartCoroutine(RetryAtEndOfFrame(), "RetryAtEndOfFrame");
}

engine::Routine UILabelTranslator::RetryAtEndOfFrame() {
  co_await engine::EndOfFrame();
  Translate();
}
