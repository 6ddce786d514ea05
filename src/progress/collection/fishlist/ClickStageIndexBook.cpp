/*
 * A click that passes the delay check requests the fish of the collection the button is named
 * after.
 */
#include "progress/collection/fishlist/ClickStageIndexBook.h"

#include "progress/collection/CollectionPackets.h"

void ClickStageIndexBook::OnClick() {
  if (_check_delayTime()) return;
  CollectionPackets::SendFishCollectionInStage(gameObject()->name(), "Y", eScene::SCENE_STAGE_INFO);
}
