#pragma once
// Marks the package list's detail panel; no behaviour of its own.
#include "platform/GameObject.h"

class CShopPluralDetail : public engine::Component {};
