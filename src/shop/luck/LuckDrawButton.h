#pragma once
// The seven draw buttons of the lucky machine. Each sends one "gacha_exec" of the shown pool as its
// row says; none does anything while a draw is playing or before a pool was shown.
#include "core/ui/ButtonManager.h"

/// What one draw button sends and sets.
struct LuckDraw {
  enum class Machine { Premium, Normal, OfPrice };  ///< "premium": "0", "1", or by the price's currency
  bool touchBlocker;     ///< a single draw blocks touches until its first ball is caught
  const char* luckType;  ///< `m_LuckType`: "-1" currency, "0" coupons
  Machine machine;
  const char* execCnt;
  const char* useCoupon;
  const char* sale;
  bool single;     ///< sets `g_GachaFlage`; a batch clears it
  bool couponUse;  ///< sets `g_GachaCuponUse`
  bool basicInfo;  ///< asks for "basic_info" for the lucky machine afterwards
};

class LuckDrawButton : public ButtonManager {
 public:
  void OnClick() override;
  const LuckDraw& Row() const { return m_Draw; }

 protected:
  explicit LuckDrawButton(const LuckDraw& draw) : m_Draw(draw) {}

 private:
  LuckDraw m_Draw;
};

namespace luckdraws {
using M = LuckDraw::Machine;
inline constexpr LuckDraw kCash{true, "-1", M::Premium, "1", "N", "N", true, false, false};
inline constexpr LuckDraw kCashAgain{true, "-1", M::Premium, "1", "N", "Y", true, false, false};
inline constexpr LuckDraw kGold{true, "-1", M::Normal, "1", "N", "N", true, false, false};
inline constexpr LuckDraw kCoupon{true, "0", M::OfPrice, "1", "Y", "N", true, true, false};
inline constexpr LuckDraw kFiveCash{false, "-1", M::Premium, "10", "N", "N", false, false, true};
inline constexpr LuckDraw kFiveGold{false, "-1", M::Normal, "10", "N", "N", false, false, true};
inline constexpr LuckDraw kFiveCoupon{false, "0", M::OfPrice, "5", "Y", "N", false, false, false};
}  // namespace luckdraws

class ClickLuckCash final : public LuckDrawButton {
 public:
  ClickLuckCash() : LuckDrawButton(luckdraws::kCash) {}
};
class ClickLuckCashAgain final : public LuckDrawButton {
 public:
  ClickLuckCashAgain() : LuckDrawButton(luckdraws::kCashAgain) {}
};
class ClickLuckGold final : public LuckDrawButton {
 public:
  ClickLuckGold() : LuckDrawButton(luckdraws::kGold) {}
};
class ClickLuckCoupon final : public LuckDrawButton {
 public:
  ClickLuckCoupon() : LuckDrawButton(luckdraws::kCoupon) {}
};
class ClickLuckFiveCash final : public LuckDrawButton {
 public:
  ClickLuckFiveCash() : LuckDrawButton(luckdraws::kFiveCash) {}
};
class ClickLuckFiveGold final : public LuckDrawButton {
 public:
  ClickLuckFiveGold() : LuckDrawButton(luckdraws::kFiveGold) {}
};
class ClickLuckFiveCoupon final : public LuckDrawButton {
 public:
  ClickLuckFiveCoupon() : LuckDrawButton(luckdraws::kFiveCoupon) {}
};
