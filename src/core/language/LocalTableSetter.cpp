/*
 * Registers the loader before its first load, so later reloads through the list reach it.
 */
#include "core/language/LocalTableSetter.h"

#include "core/language/LocalTableList.h"

void LocalTableSetter::Start() {
  LocalTableList::Active().Add(this);
  SetTabel();
}
