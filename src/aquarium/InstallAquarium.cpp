/*
 * Connects the aquarium to the rest of the program: it registers the component types under the
 * names scene data uses, binds the handlers for server answers and installs the service behind
 * IAquarium. InstallAquarium runs the whole sequence, while RegisterAquariumComponents can be
 * called alone and does its work once per process. The tables for the event and friend aquariums
 * are split into helpers that it calls last. ResetAquariumState clears state held outside the
 * scene objects but leaves registrations, bindings and the installed service in place.
 */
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
#include "aquarium/friend/ClickFriendAquaList.h"
#include "aquarium/friend/ClickFriendAquaListBtn.h"
#include "aquarium/friend/EnterFriendAquarium.h"
#include "aquarium/friend/FriendAquariumAnswers.h"
#include "aquarium/friend/FriendAquariumManager.h"
#include "aquarium/friend/FriendFishingPopup.h"
#include "aquarium/friend/IngameFriendFishList.h"
#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/AquaFishAdd.h"
#include "aquarium/scene/AquaFishInfo.h"
#include "aquarium/scene/AquaListBtn.h"
#include "aquarium/scene/AquaPopup.h"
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

// The references both controllers on "AquaManager" take from their scene files.
template <class T>
engine::ComponentTypeBuilder<T> SharedManagerFields(engine::ComponentTypeBuilder<T> b) {
  using R = AquaManagerBase::Ref;
  // `template` is required before Field because the type of b depends on T; without it the
  // compiler would read `<` as less-than. The value type is spelled out on each call: a single
  // reference for most fields, a vector of references for aquaBackgrounds. A reference that both
  // managers need belongs in this list, while one that only AquariumManager has would not compile
  // here for FriendAquariumManager.
  b.template Field<R>("AquaUICamera", &T::AquaUICamera)
      .template Field<R>("FishGrid", &T::FishGrid)
      .template Field<R>("EventFishGrid", &T::EventFishGrid)
      .template Field<R>("AquariumGrid", &T::AquariumGrid)
      .template Field<R>("MoveAquaGrid", &T::MoveAquaGrid)
      .template Field<R>("AquaShopGrid", &T::AquaShopGrid)
      .template Field<R>("EventRewardShowGrid", &T::EventRewardShowGrid)
      .template Field<R>("EventMyCollectGoalGrid", &T::EventMyCollectGoalGrid)
      .template Field<R>("EventFriendCollectGoalGrid", &T::EventFriendCollectGoalGrid)
      .template Field<R>("MoveAquaPopup", &T::MoveAquaPopup)
      .template Field<R>("AquaShopPopup", &T::AquaShopPopup)
      .template Field<R>("AquaBuyPopup", &T::AquaBuyPopup)
      .template Field<R>("AquaSellPopup", &T::AquaSellPopup)
      .template Field<R>("AquaSell2Popup", &T::AquaSell2Popup)
      .template Field<R>("FishExistPopup", &T::FishExistPopup)
      .template Field<R>("BaseAquaPopup", &T::BaseAquaPopup)
      .template Field<R>("EventRewardPopup", &T::EventRewardPopup)
      .template Field<R>("FishInfo", &T::FishInfo)
      .template Field<R>("MyGoalPanelInfo", &T::MyGoalPanelInfo)
      .template Field<R>("FriendGoalPanelInfo", &T::FriendGoalPanelInfo)
      .template Field<R>("MyCurrAccumPoint", &T::MyCurrAccumPoint)
      .template Field<R>("FriendCurrAccumPoint", &T::FriendCurrAccumPoint)
      .template Field<R>("CurrAccumPoint2", &T::CurrAccumPoint2)
      .template Field<R>("EventMyRank", &T::EventMyRank)
      .template Field<R>("normalAquaFishTop", &T::normalAquaFishTop)
      .template Field<R>("eventAquaFishTop", &T::eventAquaFishTop)
      .template Field<R>("friendeventFishnum", &T::friendeventFishnum)
      .template Field<R>("m_FishCrowd", &T::m_FishCrowd)
      .template Field<std::vector<R>>("aquaBackgrounds", &T::aquaBackgrounds);
  // Returning the builder lets the caller chain fields of its own after the shared ones, as the
  // AquariumManager registration does.
  return b;
}

// Runs only through RegisterAquariumComponents, whose guard keeps these types from being
// registered twice.
void RegisterFriendAquaComponents() {
  using engine::ComponentRegistry;
  // The string is the name scene data uses for the type, and it is independent of the C++
  // identifier. Renaming the class is harmless as long as the string stays; changing the string
  // breaks the link to existing scenes.
  ComponentRegistry::Register<EnterFriendAquarium>("EnterFriendAquarium");
  ComponentRegistry::Register<ClickFriendAquaListBtn>("ClickFriendAquaListBtn");
  // A Field call ties a name in the scene data to a member. A new member that scenes should fill
  // needs its own call here, otherwise it keeps the default from its class.
  ComponentRegistry::Register<ClickFriendAquaList>("ClickFriendAquaList")
      .Field("m_ClickAquaSeq", &ClickFriendAquaList::m_ClickAquaSeq);
  ComponentRegistry::Register<IngameFriendFishList>("IngameFriendFishList")
      .Field("fish_list", &IngameFriendFishList::fish_list)
      .Field("once", &IngameFriendFishList::once);
  ComponentRegistry::Register<FriendFishingPopup>("FriendFishingPopup")
      .Field("SelectObj", &FriendFishingPopup::SelectObj);
  ComponentRegistry::Register<AquaPopup>("AquaPopup").Field("InGameQuestion", &AquaPopup::InGameQuestion);
}

void RegisterEventAquaComponents() {
  using engine::ComponentRegistry;
  using N = NormalAquaUI;
  // Field names are matched as text, so their spelling is part of the data format: "havest" and
  // "havestback" must stay as they are unless the scene data changes with them.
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
  // Types listed without Field calls take no values from scene data through this table; they are
  // registered so that their names can be resolved.
  ComponentRegistry::Register<EventAquaBtn>("EventAquaBtn");
  ComponentRegistry::Register<NormalAquaBtn>("NormalAquaBtn");
  ComponentRegistry::Register<MissionAquaFishInfo>("MissionAquaFishInfo");
  ComponentRegistry::Register<EventAquaAddFish>("EventAquaAddFish");
  ComponentRegistry::Register<CollectGoal>("CollectGoal");
  ComponentRegistry::Register<WeekMission>("WeekMission");
  ComponentRegistry::Register<ShowReward>("ShowReward");
  ComponentRegistry::Register<MissionGoalBg>("MissionGoalBg");
  // Both values come from the scene, so several objects can share this one type and differ only by
  // their index and point.
  ComponentRegistry::Register<MissionReward>("MissionReward")
      .Field("index", &MissionReward::index)
      .Field("point", &MissionReward::point);
}

}  // namespace

// Safe to call repeatedly: the first call fills the registry and later ones return at once. It can
// run without InstallAquarium when only the component types are needed, for example to load a
// scene without answers or services.
void RegisterAquariumComponents() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a nested call would return instead of registering everything
  // again. Nothing clears the flag, ResetAquariumState included.
  done = true;
  using engine::ComponentRegistry;
  using M = AquariumManager;
  // The shared references come first, then the three that only the player's own aquarium uses.
  // "fishLIstScrollView" keeps its unusual capitals because the name is matched as text.
  SharedManagerFields(ComponentRegistry::Register<AquariumManager>("AquariumManager"))
      .Field("fishlistupperbtn", &M::fishlistupperbtn)
      .Field("fishLIstScrollView", &M::fishLIstScrollView)
      .Field("fishButton", &M::fishButton);
  // The friend's manager takes exactly the shared set, so a field added in SharedManagerFields
  // reaches it with no change here.
  SharedManagerFields(ComponentRegistry::Register<FriendAquariumManager>("FriendAquariumManager"));
  using O = AquariumObj;
  // The twelve slots are separate members, not an array, so each has its own entry; a thirteenth
  // would need both a member and a line here.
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
  // The tank row's sequence and gold values are exposed under the members' own names, so a renamed
  // member needs its old string kept here.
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
  // The string "m_PupUpCloseBtn" differs in spelling from "m_PopUpShop" above; each must match its
  // own scene entry, so do not align them.
  ComponentRegistry::Register<ClickAquariumShopClose>("ClickAquariumShopClose")
      .Field("m_PupUpCloseBtn", &ClickAquariumShopClose::m_PupUpCloseBtn);
  ComponentRegistry::Register<ClickAquaBuyBtn>("ClickAquaBuyBtn");
  ComponentRegistry::Register<CloseAquaFailPopup>("CloseAquaFailPopup");
  ComponentRegistry::Register<SellFishExit>("SellFishExit");
  // The helpers sit behind the same guard as the rest, so one call covers the own, event and
  // friend aquariums.
  RegisterEventAquaComponents();
  RegisterFriendAquaComponents();
}

// Components are registered first, so their names are known before any answer handler is bound.
void InstallAquarium() {
  RegisterAquariumComponents();
  // The once-only guard covers just the component registration. A second InstallAquarium would run
  // every Bind again and create another AquariumServices.
  catchanswers::Bind();
  aquariumlistanswers::Bind();
  tankactionanswers::Bind();
  aquariumshopanswers::Bind();
  eventaquaanswers::Bind();
  friendaquariumanswers::Bind();
  // Installed under the interface type, so other subsystems reach it through IAquarium without
  // including aquarium headers. The shared pointer hands ownership over; no reference is kept
  // here.
  Subsystems::Install<IAquarium>(std::make_shared<AquariumServices>());
}

void ResetAquariumState() {
  // The path lists are static members, so they outlive the managers of a closed scene and have to
  // be emptied explicitly.
  AquariumManager::pathlist.clear();
  FriendAquariumManager::pathlist.clear();
  // After this a text that was already reported as unreadable is logged again the next time it
  // turns up.
  aquanumbers::ResetLog();
  // Clears the remembered sequence of the last fish sent, which Refused falls back on when a
  // refusal names no fish. The waiting state itself, AddToAquaFail and AddToAquaFailFish, lives in
  // SharedObject2 and is not touched here.
  WaitingFish::ResetForTests();
  (void)SellFish::TakeAquariumPrice();
}
