#include "aquarium/InstallAquarium.h"

#include <memory>

#include "aquarium/AquaNumbers.h"
#include "aquarium/AquariumServices.h"
#include "aquarium/WaitingFish.h"
#include "aquarium/answers/AquariumListAnswers.h"
#include "aquarium/answers/AquariumShopAnswers.h"
#include "aquarium/answers/CatchAnswers.h"
#include "aquarium/answers/TankActionAnswers.h"
#include "aquarium/event/CollectGoal.h"
#include "aquarium/event/EventAquaAddFish.h"
#include "aquarium/event/EventAquaAnswers.h"
#include "aquarium/event/EventAquaBtn.h"
#include "aquarium/event/EventAquaUI.h"
#include "aquarium/event/MissionAquaFishInfo.h"
#include "aquarium/event/MissionGoalBg.h"
#include "aquarium/event/MissionReward.h"
#include "aquarium/event/NormalAquaBtn.h"
#include "aquarium/event/NormalAquaUI.h"
#include "aquarium/event/ShowReward.h"
#include "aquarium/event/WeekMission.h"
#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/AquaFishAdd.h"
#include "aquarium/scene/AquaFishInfo.h"
#include "aquarium/scene/AquaListBtn.h"
#include "aquarium/scene/AquaPopupExit.h"
#include "aquarium/scene/AquariumBuyBtn.h"
#include "aquarium/scene/AquariumManager.h"
#include "aquarium/scene/AquariumObj.h"
#include "aquarium/scene/ClickAquaBuyBtn.h"
#include "aquarium/scene/ClickAquaList.h"
#include "aquarium/scene/ClickAquaListBtn.h"
#include "aquarium/scene/ClickAquariumShop.h"
#include "aquarium/scene/ClickAquariumShopClose.h"
#include "aquarium/scene/ClickCloseAquaListBtn.h"
#include "aquarium/scene/ClickFishAquaTrans.h"
#include "aquarium/scene/ClickMoveAquarium.h"
#include "aquarium/scene/ClickNoFullHavest.h"
#include "aquarium/scene/Clickhavest.h"
#include "aquarium/scene/ClickhavestAll.h"
#include "aquarium/scene/CloseAquaFailPopup.h"
#include "aquarium/scene/ControlAquaGoldEffect.h"
#include "aquarium/scene/EnterAquarium.h"
#include "aquarium/scene/FishCrowd.h"
#include "aquarium/scene/ReallySellAquarium.h"
#include "aquarium/scene/ReallySellAquariumPopup.h"
#include "aquarium/scene/SelectAquarium.h"
#include "aquarium/scene/SellAquarium.h"
#include "aquarium/scene/SellFish.h"
#include "aquarium/scene/SellFishExit.h"
#include "aquarium/scene/SetBaseAqua.h"
#include "aquarium/scene/aquafishcom.h"
#include "aquarium/swim/PathMove.h"
#include "core/interfaces/Subsystems.h"
#include "platform/ComponentRegistry.h"

namespace {

void RegisterEventAquaComponents() {
  using engine::ComponentRegistry;
  using N = NormalAquaUI;
  ComponentRegistry::Register<NormalAquaUI>("NormalAquaUI")
      .Field("aqualist", &N::aqualist)
      .Field("basebtn", &N::basebtn)
      .Field("sellbtn", &N::sellbtn)
      .Field("havestback", &N::havestback)
      .Field("havest", &N::havest)
      .Field("eventaquamove", &N::eventaquamove)
      .Field("eventaquamoveFriend", &N::eventaquamoveFriend)
      .Field("fishlist", &N::fishlist);
  using E = EventAquaUI;
  ComponentRegistry::Register<EventAquaUI>("EventAquaUI")
      .Field("normalaquamove", &E::normalaquamove)
      .Field("btn_reward", &E::btn_reward)
      .Field("btn_target", &E::btn_target)
      .Field("banner_my", &E::banner_my)
      .Field("banner_friend", &E::banner_friend)
      .Field("FishList_my", &E::FishList_my)
      .Field("FishList_Friend", &E::FishList_Friend)
      .Field("myCollectGoalCamera", &E::myCollectGoalCamera)
      .Field("friendCollectGoalCamera", &E::friendCollectGoalCamera);
  ComponentRegistry::Register<EventAquaBtn>("EventAquaBtn");
  ComponentRegistry::Register<NormalAquaBtn>("NormalAquaBtn");
  ComponentRegistry::Register<MissionAquaFishInfo>("MissionAquaFishInfo");
  ComponentRegistry::Register<EventAquaAddFish>("EventAquaAddFish");
  ComponentRegistry::Register<CollectGoal>("CollectGoal");
  ComponentRegistry::Register<WeekMission>("WeekMission");
  ComponentRegistry::Register<ShowReward>("ShowReward");
  ComponentRegistry::Register<MissionGoalBg>("MissionGoalBg");
  ComponentRegistry::Register<MissionReward>("MissionReward")
      .Field("index", &MissionReward::index)
      .Field("point", &MissionReward::point);
}

}  // namespace

void RegisterAquariumComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  using M = AquariumManager;
  ComponentRegistry::Register<AquariumManager>("AquariumManager")
      .Field("AquaUICamera", &M::AquaUICamera)
      .Field("FishGrid", &M::FishGrid)
      .Field("EventFishGrid", &M::EventFishGrid)
      .Field("AquariumGrid", &M::AquariumGrid)
      .Field("MoveAquaGrid", &M::MoveAquaGrid)
      .Field("AquaShopGrid", &M::AquaShopGrid)
      .Field("EventRewardShowGrid", &M::EventRewardShowGrid)
      .Field("EventMyCollectGoalGrid", &M::EventMyCollectGoalGrid)
      .Field("EventFriendCollectGoalGrid", &M::EventFriendCollectGoalGrid)
      .Field("MoveAquaPopup", &M::MoveAquaPopup)
      .Field("AquaShopPopup", &M::AquaShopPopup)
      .Field("AquaBuyPopup", &M::AquaBuyPopup)
      .Field("AquaSellPopup", &M::AquaSellPopup)
      .Field("AquaSell2Popup", &M::AquaSell2Popup)
      .Field("FishExistPopup", &M::FishExistPopup)
      .Field("BaseAquaPopup", &M::BaseAquaPopup)
      .Field("EventRewardPopup", &M::EventRewardPopup)
      .Field("FishInfo", &M::FishInfo)
      .Field("MyGoalPanelInfo", &M::MyGoalPanelInfo)
      .Field("FriendGoalPanelInfo", &M::FriendGoalPanelInfo)
      .Field("MyCurrAccumPoint", &M::MyCurrAccumPoint)
      .Field("FriendCurrAccumPoint", &M::FriendCurrAccumPoint)
      .Field("CurrAccumPoint2", &M::CurrAccumPoint2)
      .Field("EventMyRank", &M::EventMyRank)
      .Field("normalAquaFishTop", &M::normalAquaFishTop)
      .Field("eventAquaFishTop", &M::eventAquaFishTop)
      .Field("friendeventFishnum", &M::friendeventFishnum)
      .Field("m_FishCrowd", &M::m_FishCrowd)
      .Field("fishlistupperbtn", &M::fishlistupperbtn)
      .Field("fishLIstScrollView", &M::fishLIstScrollView)
      .Field("fishButton", &M::fishButton)
      .Field("aquaBackgrounds", &M::aquaBackgrounds);
  using O = AquariumObj;
  ComponentRegistry::Register<AquariumObj>("AquariumObj")
      .Field("Obj1", &O::Obj1)
      .Field("Obj2", &O::Obj2)
      .Field("Obj3", &O::Obj3)
      .Field("Obj4", &O::Obj4)
      .Field("Obj5", &O::Obj5)
      .Field("Obj6", &O::Obj6)
      .Field("Obj7", &O::Obj7)
      .Field("Obj8", &O::Obj8)
      .Field("Obj9", &O::Obj9)
      .Field("Obj10", &O::Obj10)
      .Field("Obj11", &O::Obj11)
      .Field("Obj12", &O::Obj12);
  ComponentRegistry::Register<AquaComp>("AquaComp");
  ComponentRegistry::Register<aquafishcom>("aquafishcom");
  ComponentRegistry::Register<FishCrowd>("FishCrowd");
  ComponentRegistry::Register<PathMove>("PathMove");
  ComponentRegistry::Register<EnterAquarium>("EnterAquarium");
  ComponentRegistry::Register<SelectAquarium>("SelectAquarium");
  ComponentRegistry::Register<AquaListBtn>("AquaListBtn");
  ComponentRegistry::Register<AquaPopupExit>("AquaPopupExit");
  ComponentRegistry::Register<AquariumBuyBtn>("AquariumBuyBtn");
  ComponentRegistry::Register<AquaFishInfo>("AquaFishInfo");
  ComponentRegistry::Register<AquaFishAdd>("AquaFishAdd");
  ComponentRegistry::Register<ClickAquaListBtn>("ClickAquaListBtn");
  using L = ClickAquaList;
  ComponentRegistry::Register<ClickAquaList>("ClickAquaList")
      .Field("m_ClickAquaSeq", &L::m_ClickAquaSeq)
      .Field("m_CurGold", &L::m_CurGold)
      .Field("m_MaxGold", &L::m_MaxGold)
      .Field("m_GoldPerSec", &L::m_GoldPerSec);
  ComponentRegistry::Register<ClickCloseAquaListBtn>("ClickCloseAquaListBtn")
      .Field("m_CloseAquaListBtn", &ClickCloseAquaListBtn::m_CloseAquaListBtn);
  ComponentRegistry::Register<Clickhavest>("Clickhavest");
  ComponentRegistry::Register<ClickhavestAll>("ClickhavestAll");
  ComponentRegistry::Register<ClickNoFullHavest>("ClickNoFullHavest");
  ComponentRegistry::Register<ControlAquaGoldEffect>("ControlAquaGoldEffect");
  ComponentRegistry::Register<SetBaseAqua>("SetBaseAqua");
  ComponentRegistry::Register<SellAquarium>("SellAquarium");
  ComponentRegistry::Register<ReallySellAquariumPopup>("ReallySellAquariumPopup");
  ComponentRegistry::Register<ReallySellAquarium>("ReallySellAquarium");
  ComponentRegistry::Register<ClickMoveAquarium>("ClickMoveAquarium");
  ComponentRegistry::Register<ClickFishAquaTrans>("ClickFishAquaTrans");
  ComponentRegistry::Register<SellFish>("SellFish");
  ComponentRegistry::Register<ClickAquariumShop>("ClickAquariumShop")
      .Field("m_PopUpShop", &ClickAquariumShop::m_PopUpShop);
  ComponentRegistry::Register<ClickAquariumShopClose>("ClickAquariumShopClose")
      .Field("m_PupUpCloseBtn", &ClickAquariumShopClose::m_PupUpCloseBtn);
  ComponentRegistry::Register<ClickAquaBuyBtn>("ClickAquaBuyBtn");
  ComponentRegistry::Register<CloseAquaFailPopup>("CloseAquaFailPopup");
  ComponentRegistry::Register<SellFishExit>("SellFishExit");
  RegisterEventAquaComponents();
}

void InstallAquarium() {
  RegisterAquariumComponents();
  catchanswers::Bind();
  aquariumlistanswers::Bind();
  tankactionanswers::Bind();
  aquariumshopanswers::Bind();
  eventaquaanswers::Bind();
  Subsystems::Install<IAquarium>(std::make_shared<AquariumServices>());
}

void ResetAquariumState() {
  AquariumManager::pathlist.clear();
  aquanumbers::ResetLog();
  WaitingFish::ResetForTests();
  (void)SellFish::TakeAquariumPrice();
}
