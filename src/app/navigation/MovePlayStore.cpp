/*
 * Opens the store page through GLOBAL unless the debounce refuses the click.
 */
#include "app/navigation/MovePlayStore.h"

#include "core/state/GLOBAL.h"

void MovePlayStore::OnClick() {
  if (_check_delayTime()) return;
  GLOBAL::MovePlayStore();
}
