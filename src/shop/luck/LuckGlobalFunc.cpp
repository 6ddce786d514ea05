/*
 * Sets up the won-item popup for one prize, first its effect and then the offer of another draw.
 * The offer depends on session state, namely the draw count stored when the draw was sent and the
 * index of the prize now being shown.
 */
#include "shop/luck/LuckGlobalFunc.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "platform/GameObject.h"
#include "platform/NetNumber.h"
#include "shop/luck/LuckDataSetting.h"
#include "shop/luck/LuckItemInfoData.h"

void LuckGlobalFunc::ShowNewItemPopUp(const std::string& grade) {
  engine::GameObject* popup = scenelookup::Required("Popup_NewItem", LuckDataSetting::kTakePopup);
  if (!popup) return;
  // All effects go off first, so one left from the previous prize cannot play beside the new one;
  // an unknown grade then shows none.
  for (const char* effect : {"Panel_Effect", "Panel_Effect_legend", "Panel_Effect_unique"})
    scenelookup::SetActive(*popup, effect, false);
  const char* shown = grade == "0" || grade == "2" ? "Panel_Effect"
                      : grade == "1"               ? "Panel_Effect_legend"
                      : grade == "3"               ? "Panel_Effect_unique"
                                                   : nullptr;
  if (shown) scenelookup::SetActive(*popup, shown, true);

  const LuckItemInfoData* data = LuckItemInfoData::Find();
  engine::GameObject* offer = scenelookup::Optional(*popup, "bt2_OneMore");
  if (!data || !offer) return;
  const SharedObject2& so = *SharedObject2::GetInstance();
  const auto count = engine::TryParseInt32(so.m_LuckCnt);
  // The index is still that of the current prize: with a count of "10", index 9 is the last. A
  // count that is no number never matches.
  const bool last = count && so.m_TakeItemIndex + 1 == *count;
  const bool show = data->m_LuckPrice.m_Currency == "0" && last;
  offer->SetActive(show);
  if (!show) return;
  scenelookup::SetLabel(*offer, "Sale_per", data->sale_per + "%\r\n" + CConvertKorean::GetText("170"));
  scenelookup::SetLabel(*offer, "One_More_Price", data->cost);
}
