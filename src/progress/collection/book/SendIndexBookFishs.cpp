/*
 * On a click, has the open book reset its fish list and then asks for the fish of the chosen
 * collection, so the reset comes before the request.
 */
#include "progress/collection/book/SendIndexBookFishs.h"

#include "core/state/SharedObject2.h"
#include "progress/collection/CollectionPackets.h"
#include "progress/collection/fishlist/IndexBookSetFish.h"

void SendIndexBookFishs::OnClick() {
  if (_check_delayTime()) return;
  const std::string id = SharedObject2::GetInstance()->IndexBookSelectObj;
  if (id.empty()) return;
  if (IndexBookSetFish* fish = IndexBookSetFish::Find()) fish->ResetIndexBookFishList();
  CollectionPackets::SendFishCollection(id);
}
