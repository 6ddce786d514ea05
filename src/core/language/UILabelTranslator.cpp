#include "core/language/UILabelTranslator.h"

#include "core/language/LocalHelper.h"
#include "platform/NetText.h"

bool UILabelTranslator::Translate() {
  localTextLabel = GetComponent<engine::UILabel>();
  engine::UILabel* label = localTextLabel.get();
  if (!label) return false;
  if (!isTranslated) {
    langTag = engine::Trim(label->text);
    isTranslated = true;
  }
  // No key is no name (a quest giver without one), not a missing text.
  if (langTag.empty())
    label->text.clear();
  else
    label->text = isLocalLang ? LocalHelper::LocalString(langTag) : LocalHelper::GetLangUI(langTag).title;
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
