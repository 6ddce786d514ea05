/*
 * Logs the click and leaves the rest to GLOBAL::MovePlayStore().
 */
#include "app/launcher/OnMoveToStore.h"

#include "core/state/GLOBAL.h"
#include "platform/Log.h"

void OnMoveToStore::OnClick() {
  engine::Log::Debug("Move To Store");
  GLOBAL::MovePlayStore();
}
