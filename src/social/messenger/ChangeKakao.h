#pragma once
// A scene component with no behaviour of its own; scene files may name it.
#include "platform/GameObject.h"

class ChangeKakao : public engine::Component {};
