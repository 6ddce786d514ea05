/*
 * Chooses the screen the shared buttons act on from the numeric state alone, then checks that it
 * is open; the other screen is not tried as a fallback.
 */
#include "upgrade/synth/SynthScreen.h"

#include "platform/Log.h"
#include "upgrade/synth/CSynthPenal.h"
#include "upgrade/synth/CTransPenal.h"

SynthScreen* SynthScreen::For(int synthState) {
  // A lower bound, not a match: 100 and above go to transcendence, 99 and below to synthesis.
  if (synthState >= CTransPenal::STATE_NONE) {
    CTransPenal* screen = CTransPenal::Find();
    if (!screen) engine::Log::Warning("synthesis buttons: no transcendence screen is open; click skipped");
    return screen;
  }
  CSynthPenal* screen = CSynthPenal::Find();
  if (!screen) engine::Log::Warning("synthesis buttons: no synthesis screen is open; click skipped");
  return screen;
}
