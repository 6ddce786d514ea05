#pragma once
// A button of the tutorial screens that does nothing itself; its scene wiring acts.
#include "core/ui/ButtonManager.h"

class ClickTutorialFinishBtn : public ButtonManager {};
