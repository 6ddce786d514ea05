/*
 * Connects the lucky machine to the engine by name: its components to the component registry and
 * its answer handlers to the dispatch table. The two functions do not depend on each other.
 * Neither creates an object or sends a request; they only record which name stands for which type
 * or handler.
 */
#include "shop/luck/InstallLuck.h"

#include "platform/ComponentRegistry.h"
#include "shop/luck/BallInit.h"
#include "shop/luck/ClickItemList.h"
#include "shop/luck/ClickLuckItemTakeBtn.h"
#include "shop/luck/InitCreateBall.h"
#include "shop/luck/LuckAnswers.h"
#include "shop/luck/LuckBackBtn.h"
#include "shop/luck/LuckBallDiscountThrower.h"
#include "shop/luck/LuckDataSetting.h"
#include "shop/luck/LuckDiscountStateHandler.h"
#include "shop/luck/LuckDrawButton.h"
#include "shop/luck/LuckItemInfoData.h"
#include "shop/luck/LuckMachineDiscountCatcher.h"
#include "shop/luck/LuckTabButton.h"
#include "shop/luck/NewItem.h"
#include "shop/luck/ShowTakeItemPopup.h"
#include "shop/luck/StartLuckMachine.h"
#include "shop/luck/TreasureAnswer.h"

void RegisterLuckComponents() {
  using engine::ComponentRegistry;
  using D = LuckDataSetting;
  // Field pairs a name with a member pointer. The compiler checks the pointer but not the text, so
  // a misspelt name still builds.
  ComponentRegistry::Register<LuckDataSetting>("LuckDataSetting")
      .Field("m_LuckListParent", &D::m_LuckListParent)
      .Field("m_PanelBtn", &D::m_PanelBtn)
      .Field("m_PanelCoupon", &D::m_PanelCoupon)
      .Field("m_UserPanel", &D::m_UserPanel)
      .Field("m_LuckBall", &D::m_LuckBall);
  // These two values are also overwritten by the answer to each draw, which carries the price and
  // discount of the next one.
  ComponentRegistry::Register<LuckItemInfoData>("LuckItemInfoData")
      .Field("cost", &LuckItemInfoData::cost)
      .Field("sale_per", &LuckItemInfoData::sale_per);
  // Only the id is registered here; the block's m_ItemInfo record has to be filled by code.
  ComponentRegistry::Register<ClickItemList>("ClickItemList").Field("m_ItemID", &ClickItemList::m_ItemID);
  ComponentRegistry::Register<LuckBackBtn>("LuckBackBtn");
  // Every tab and draw button is a type of its own, so a new button needs its own line here as
  // well as its class.
  ComponentRegistry::Register<ClickLuckNormalWearTap>("ClickLuckNormalWearTap");
  ComponentRegistry::Register<ClickLuckNormalEquipTap>("ClickLuckNormalEquipTap");
  ComponentRegistry::Register<ClickLuckNormalAccesoryTap>("ClickLuckNormalAccesoryTap");
  ComponentRegistry::Register<ClickLuckPremiumWearTap>("ClickLuckPremiumWearTap");
  ComponentRegistry::Register<ClickLuckPremiumEquipTap>("ClickLuckPremiumEquipTap");
  ComponentRegistry::Register<ClickLuckPremiumAccesoryTap>("ClickLuckPremiumAccesoryTap");
  ComponentRegistry::Register<ClickLuckCash>("ClickLuckCash");
  ComponentRegistry::Register<ClickLuckCashAgain>("ClickLuckCashAgain");
  ComponentRegistry::Register<ClickLuckGold>("ClickLuckGold");
  ComponentRegistry::Register<ClickLuckCoupon>("ClickLuckCoupon");
  ComponentRegistry::Register<ClickLuckFiveCash>("ClickLuckFiveCash");
  ComponentRegistry::Register<ClickLuckFiveGold>("ClickLuckFiveGold");
  ComponentRegistry::Register<ClickLuckFiveCoupon>("ClickLuckFiveCoupon");
  // The ball machine.
  ComponentRegistry::Register<StartLuckMachine>("StartLuckMachine")
      .Field("m_Power", &StartLuckMachine::m_Power);
  // No field is listed because the balls' starting position is set in Start.
  ComponentRegistry::Register<InitCreateBall>("InitCreateBall");
  ComponentRegistry::Register<BallInit>("BallInit");
  ComponentRegistry::Register<ShowTakeItemPopup>("ShowTakeItemPopup");
  // The ball count is not a registered field; it begins at 1 through its member initialiser.
  ComponentRegistry::Register<ClickLuckItemTakeBtn>("ClickLuckItemTakeBtn");
  ComponentRegistry::Register<LuckDiscountStateHandler>("LuckDiscountStateHandler")
      .Field("state", &LuckDiscountStateHandler::state);
  ComponentRegistry::Register<LuckBallDiscountThrower>("LuckBallDiscountThrower");
  ComponentRegistry::Register<LuckMachineDiscountCatcher>("LuckMachineDiscountCatcher");
  ComponentRegistry::Register<NewItem>("NewItem").Field("Item", &NewItem::Item);
}

// The handlers in luckanswers look up the screen's objects when an answer arrives, so binding them
// does not need the lucky machine to be open.
void BindLuckAnswers() {
  luckanswers::Bind();
  treasureanswer::Bind();
}
