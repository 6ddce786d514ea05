/*
 * Reads the switch once; a later change leaves the object as it is.
 */
#include "core/display/EventIosMask.h"

#include "core/state/SharedObject2.h"

void EventIosMask::Start() { gameObject()->SetActive(SharedObject2::GetInstance()->g_AppleReqYN != "Y"); }
