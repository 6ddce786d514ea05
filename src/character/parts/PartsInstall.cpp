/*
 * Makes three preview widgets and the part manager known to the component registry, with the
 * fields the registry may reach by name, and clears the static state of the two part loaders.
 * Resetting leaves the registration in place.
 */
#include "character/parts/PartsInstall.h"

#include "character/parts/CharacterParts.h"
#include "character/parts/PartsChangeManager.h"
#include "character/parts/Set3DCharParts.h"
#include "character/preview/ItemRotate.h"
#include "character/preview/ItemSeqTag.h"
#include "character/preview/ZoomIn.h"
#include "platform/ComponentRegistry.h"

void RegisterPartsComponents() {
  static bool done = false;
  if (done) return;
  // Set before the registrations run, so a later call returns early and no name is registered
  // twice.
  done = true;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ZoomIn>("ZoomIn")
      .Field("trigger", &ZoomIn::trigger)
      .Field("ItemParent", &ZoomIn::ItemParent);
  ComponentRegistry::Register<ItemRotate>("ItemRotate")
      .Field("trigger", &ItemRotate::trigger)
      .Field("bEnable", &ItemRotate::bEnable)
      .Field("Parent", &ItemRotate::Parent);
  ComponentRegistry::Register<ItemSeqTag>("ItemSeqTag")
      .Field("tag_code", &ItemSeqTag::tag_code)
      .Field("tag_issue_seq", &ItemSeqTag::tag_issue_seq);
  ComponentRegistry::Register<PartsChangeManager>("PartsChangeManager");
}

void ResetPartsState() {
  CharacterParts::Reset();
  Set3DCharParts::Reset();
}
