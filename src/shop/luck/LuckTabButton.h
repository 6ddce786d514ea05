/*
 * Pairs one shared click handler with a fixed choice of pool and machine. Each final subclass
 * hands its pair to the protected constructor and adds nothing else, so a new tab needs only
 * another such subclass.
 */
#pragma once
// The six pool tabs of the lucky machine: each asks for the prizes of one pool on one machine.
#include <string>

#include "core/ui/ButtonManager.h"
#include "shop/luck/LuckRecords.h"

class LuckTabButton : public ButtonManager {
 public:
  void OnClick() override;

 protected:
  // Stores the pointer without copying the text, so `premium` must outlive the button. The
  // subclasses pass string literals, which last for the whole run.
  LuckTabButton(eLuckTapNum tapNum, const char* premium) : m_TapNum(tapNum), m_Premium(premium) {}

 private:
  eLuckTapNum m_TapNum;
  const char* m_Premium;  ///< "0" premium machine, "1" normal machine
};

class ClickLuckNormalWearTap final : public LuckTabButton {
 public:
  ClickLuckNormalWearTap() : LuckTabButton(eLuckTapNum::TAP_WEAR, "1") {}
};
class ClickLuckNormalEquipTap final : public LuckTabButton {
 public:
  ClickLuckNormalEquipTap() : LuckTabButton(eLuckTapNum::TAP_EQUIP, "1") {}
};
class ClickLuckNormalAccesoryTap final : public LuckTabButton {
 public:
  ClickLuckNormalAccesoryTap() : LuckTabButton(eLuckTapNum::TAP_ACCESSORY, "1") {}
};
class ClickLuckPremiumWearTap final : public LuckTabButton {
 public:
  ClickLuckPremiumWearTap() : LuckTabButton(eLuckTapNum::TAP_WEAR, "0") {}
};
class ClickLuckPremiumEquipTap final : public LuckTabButton {
 public:
  ClickLuckPremiumEquipTap() : LuckTabButton(eLuckTapNum::TAP_EQUIP, "0") {}
};
class ClickLuckPremiumAccesoryTap final : public LuckTabButton {
 public:
  ClickLuckPremiumAccesoryTap() : LuckTabButton(eLuckTapNum::TAP_ACCESSORY, "0") {}
};
