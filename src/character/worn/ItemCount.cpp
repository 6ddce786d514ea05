/*
 * Resets by assigning over the single instance, so held pointers stay valid.
 */
#include "character/worn/ItemCount.h"

ItemCount* ItemCount::GetInstance() {
  static ItemCount instance;
  return &instance;
}

void ItemCount::Reset() { *GetInstance() = ItemCount{}; }
