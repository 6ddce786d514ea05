#pragma once
// Marks a panel's exit button; no behaviour of its own.
#include "platform/GameObject.h"

class ClickPenalExit : public engine::Component {};
