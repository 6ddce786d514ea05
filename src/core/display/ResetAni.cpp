/*
 * Passes each enabling of its object on to the collection book subsystem.
 */
#include "core/display/ResetAni.h"

#include "core/interfaces/ICollectionBook.h"
#include "core/interfaces/Subsystems.h"

void ResetAni::OnEnable() { Subsystems::Get<ICollectionBook>().PlayAnimationIndexBookFish(); }
