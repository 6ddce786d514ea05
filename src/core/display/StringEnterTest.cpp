/*
 * Sets the text once at start; a missing object or label widget is skipped.
 */
#include "core/display/StringEnterTest.h"

#include "platform/UIWidgets.h"

void StringEnterTest::Start() {
  engine::GameObject* obj = label.get();
  if (auto* widget = obj ? obj->GetComponent<engine::UILabel>() : nullptr)
    widget->text = "아하하하\n아하하하";
}
