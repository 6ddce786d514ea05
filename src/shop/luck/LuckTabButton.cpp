/*
 * Turns a tab click into the request for its pool, unless the click delay swallows it.
 */
#include "shop/luck/LuckTabButton.h"

#include "shop/luck/LuckPackets.h"

void LuckTabButton::OnClick() {
  if (_check_delayTime()) return;
  LuckPackets::SendLuckType(m_TapNum, false, m_Premium);
}
