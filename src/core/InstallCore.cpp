/*
 * Registers components under the names scene files use, with the fields those files may set, and
 * resets the subsystem's process-wide state. InstallCore registers once per process, partly by
 * itself and partly through four grouped helpers. A Register call ties a name string to a type,
 * and a chained Field call ties a field name to a member pointer. ResetCoreState calls the
 * holders' own resets and does not clear the flag that guards InstallCore, so an InstallCore call
 * after a reset registers nothing again.
 */
#include "core/InstallCore.h"

#include <string>

#include "core/display/AlarmPause.h"
#include "core/display/ChildOptimize.h"
#include "core/display/ClickCustomer.h"
#include "core/display/ClickMyInfo.h"
#include "core/display/ClickPenalExit.h"
#include "core/display/DelayComponentActive.h"
#include "core/display/DeviceCover.h"
#include "core/display/DragLuncherFish.h"
#include "core/display/Effect.h"
#include "core/display/EventComponentActive.h"
#include "core/display/EventIosMask.h"
#include "core/display/IosMask.h"
#include "core/display/LevelUpStageCheck.h"
#include "core/display/NotiCount.h"
#include "core/display/NotiEvent.h"
#include "core/display/NotiValue.h"
#include "core/display/Refresh.h"
#include "core/display/ResetAni.h"
#include "core/display/ResetCameraRect.h"
#include "core/display/SceneLog.h"
#include "core/display/ScrollViewResetPosition.h"
#include "core/display/ShowLodingTip.h"
#include "core/display/StringEnterTest.h"
#include "core/display/TouchSkill.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/ImageLocaleTranslator.h"
#include "core/language/LocalHelper.h"
#include "core/language/LocalTableList.h"
#include "core/language/Panel_LanguageSelect.h"
#include "core/language/SavedLanguage.h"
#include "core/language/UILabelTranslator.h"
#include "core/options/ReadSetting.h"
#include "core/options/SaveOption.h"
#include "core/options/User.h"
#include "core/options/UserData.h"
#include "core/popups/ClickExtandInven.h"
#include "core/popups/PopupAfter.h"
#include "core/popups/PopupAfterBtn.h"
#include "core/popups/PopupBasic.h"
#include "core/popups/PopupListControl.h"
#include "core/popups/PopupObj.h"
#include "core/popups/PopupUiPosition.h"
#include "core/popups/SetBackBtnPopup.h"
#include "core/popups/ShowBackBtnObj.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/records/SkillDataInfo.h"
#include "core/records/SkillEnchantPrice.h"
#include "core/resources/AssetBundleManager.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/sound/ActiveSound.h"
#include "core/sound/SoundScript.h"
#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/ClickTimer.h"
#include "core/ui/Command.h"
#include "core/ui/Fx_RenderQueue.h"
#include "core/ui/MoneyComma.h"
#include "core/ui/NewItemPenalData.h"
#include "core/ui/SceneLookup.h"
#include "core/ui/csClickExitButton.h"
#include "core/widgets/ChangeBtnImg.h"
#include "core/widgets/SkyboxPanner.h"
#include "core/widgets/UIAnimationSprite.h"
#include "core/widgets/UICenterOnChildEx.h"
#include "core/widgets/UICritical.h"
#include "core/widgets/UIDamage.h"
#include "core/widgets/UISpriteAnimationEx.h"
#include "core/widgets/cFade.h"
#include "platform/ComponentRegistry.h"

namespace {

// Types with no Field call, such as PopupAfterBtn, are registered by name alone. The compiler
// checks the member pointers but not the strings: after renaming a member, change the pointer and
// keep the string, because scene files refer to the string.
void RegisterPopupComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<SetBackBtnPopup>("SetBackBtnPopup");
  ComponentRegistry::Register<ShowBackBtnObj>("ShowBackBtnObj").Field("ShowObj", &ShowBackBtnObj::ShowObj);
  ComponentRegistry::Register<PopupListControl>("PopupListControl");
  ComponentRegistry::Register<PopupAfter>("PopupAfter").Field("res_id", &PopupAfter::res_id);
  ComponentRegistry::Register<PopupAfterBtn>("PopupAfterBtn");
  ComponentRegistry::Register<ClickExtandInven>("ClickExtandInven");
  ComponentRegistry::Register<PopupBasic>("PopupBasic")
      .Field("CameraObj", &PopupBasic::CameraObj)
      .Field("title", &PopupBasic::title)
      .Field("txt", &PopupBasic::txt)
      .Field("BuyBtn", &PopupBasic::BuyBtn);
  // The numbers in the names are not consecutive: they go from 1 to 31 in steps of six and then
  // jump to 101. Each field is therefore listed by hand instead of being built from a counter.
  ComponentRegistry::Register<PopupObj>("PopupObj")
      .Field("popup1", &PopupObj::popup1)
      .Field("popup7", &PopupObj::popup7)
      .Field("popup13", &PopupObj::popup13)
      .Field("popup19", &PopupObj::popup19)
      .Field("popup25", &PopupObj::popup25)
      .Field("popup31", &PopupObj::popup31)
      .Field("popup101", &PopupObj::popup101);
  // The strings repeat the members letter for letter, unusual spellings such as m_PopupReword
  // included. Tidying a string alone would leave scene files that use the present spelling without
  // a matching field.
  ComponentRegistry::Register<PopupUiPosition>("PopupUiPosition")
      .Field("m_PopupA_1", &PopupUiPosition::m_PopupA_1)
      .Field("m_PopupBuyCash", &PopupUiPosition::m_PopupBuyCash)
      .Field("m_PopupBuyGold", &PopupUiPosition::m_PopupBuyGold)
      .Field("m_PopupExit", &PopupUiPosition::m_PopupExit)
      .Field("m_PopupEnChantSuccess", &PopupUiPosition::m_PopupEnChantSuccess)
      .Field("m_PopupLvUP", &PopupUiPosition::m_PopupLvUP)
      .Field("m_PopupNetError", &PopupUiPosition::m_PopupNetError)
      .Field("m_PopupNewItem", &PopupUiPosition::m_PopupNewItem)
      .Field("m_PopupQuest", &PopupUiPosition::m_PopupQuest)
      .Field("m_PopupReword", &PopupUiPosition::m_PopupReword)
      .Field("m_PopupTutorial", &PopupUiPosition::m_PopupTutorial)
      .Field("m_HeightValue", &PopupUiPosition::m_HeightValue);
}

void RegisterDisplayComponents() {
  using engine::ComponentRegistry;
  // Just the pause length is open to scene data. bWait, waitTime and bFrameReset are run-time
  // state that Start and Update manage, so they stay out of the list. DelayTime starts at 0 in the
  // class, and the pause then ends at the first waiting Update whose clock is past waitTime.
  ComponentRegistry::Register<DelayComponentActive>("DelayComponentActive")
      .Field("DelayTime", &DelayComponentActive::DelayTime);
  ComponentRegistry::Register<EventComponentActive>("EventComponentActive")
      .Field("DelayTime", &EventComponentActive::DelayTime);
  // No fields are needed, since DeviceCover finds its two panels by child name when it starts.
  ComponentRegistry::Register<DeviceCover>("DeviceCover");
  ComponentRegistry::Register<IosMask>("IosMask").Field("mask", &IosMask::mask);
  ComponentRegistry::Register<EventIosMask>("EventIosMask");
  // These are the resting angles that SetFish applies, so they have to be filled in before SetFish
  // is called. The fish itself arrives through that call, and m_RotX and m_RotY are filled by
  // Start, so none of those three is registered.
  ComponentRegistry::Register<DragLuncherFish>("DragLuncherFish")
      .Field("m_FishOriRotY", &DragLuncherFish::m_FishOriRotY)
      .Field("m_FishOriRotZ", &DragLuncherFish::m_FishOriRotZ);
  ComponentRegistry::Register<Effect>("Effect")
      .Field("bgeffect_fog", &Effect::bgeffect_fog)
      .Field("bgeffect_gull", &Effect::bgeffect_gull)
      .Field("bgeffect_ship", &Effect::bgeffect_ship)
      .Field("bgeffect_lighthouse", &Effect::bgeffect_lighthouse)
      .Field("breaker", &Effect::breaker)
      .Field("waterwave", &Effect::waterwave)
      .Field("waterwave_landing", &Effect::waterwave_landing)
      .Field("effect_normalcasting1", &Effect::effect_normalcasting1)
      .Field("effect_normalcasting2", &Effect::effect_normalcasting2);
  // The first three handlers here have nothing to configure: AlarmPause looks its panel up by path
  // on each click, while ClickCustomer and ClickMyInfo pass the click on to GLOBAL and IScenes.
  ComponentRegistry::Register<AlarmPause>("AlarmPause");
  ComponentRegistry::Register<ClickCustomer>("ClickCustomer");
  ComponentRegistry::Register<ClickMyInfo>("ClickMyInfo");
  ComponentRegistry::Register<ClickPenalExit>("ClickPenalExit");
  // Parent is a weak reference, so a link set from a scene does not make this component an owner
  // of the object.
  ComponentRegistry::Register<ChildOptimize>("ChildOptimize").Field("Parent", &ChildOptimize::Parent);
  ComponentRegistry::Register<LevelUpStageCheck>("LevelUpStageCheck");
  ComponentRegistry::Register<StringEnterTest>("StringEnterTest").Field("label", &StringEnterTest::label);
  ComponentRegistry::Register<TouchSkill>("TouchSkill");
  ComponentRegistry::Register<Refresh>("Refresh").Field("RefreshtPanel", &Refresh::RefreshtPanel);
  ComponentRegistry::Register<ResetAni>("ResetAni");
  ComponentRegistry::Register<ResetCameraRect>("ResetCameraRect")
      .Field("isActive", &ResetCameraRect::isActive);
  ComponentRegistry::Register<ScrollViewResetPosition>("ScrollViewResetPosition");
  ComponentRegistry::Register<SceneLog>("SceneLog").Field("show", &SceneLog::show);
  ComponentRegistry::Register<NotiCount>("NotiCount")
      .Field("unreadcount", &NotiCount::unreadcount)
      .Field("questcount", &NotiCount::questcount)
      .Field("friendReqcount", &NotiCount::friendReqcount)
      .Field("AquaFishfull", &NotiCount::AquaFishfull)
      .Field("AquaGoldFull", &NotiCount::AquaGoldFull);
  ComponentRegistry::Register<NotiEvent>("NotiEvent");
  ComponentRegistry::Register<NotiValue>("NotiValue")
      .Field("Title", &NotiValue::Title)
      .Field("UserInfo", &NotiValue::UserInfo)
      .Field("Msg", &NotiValue::Msg)
      .Field("ChangeValue1", &NotiValue::ChangeValue1);
  ComponentRegistry::Register<ShowLodingTip>("ShowLodingTip")
      .Field("m_LoadingTipPenal", &ShowLodingTip::m_LoadingTipPenal);
}

/// The scene-file fields both sprite animations share.
template <class T>
engine::ComponentTypeBuilder<T> AnimationFields(engine::ComponentTypeBuilder<T> builder) {
  // Taking the address of an inherited member gives a pointer typed for the base class that
  // declares it. The casts turn such a pointer into one for T, which is what a builder for T works
  // with, and they fail to compile if a member stops being an int, a string or a bool. Returning
  // the builder lets the caller add fields of its own.
  return builder.Field("mFPS", static_cast<int T::*>(&T::mFPS))
      .Field("mPrefix", static_cast<std::string T::*>(&T::mPrefix))
      .Field("mLoop", static_cast<bool T::*>(&T::mLoop));
}

void RegisterWidgetExtensions() {
  using engine::ComponentRegistry;
  // The helper hands back a builder for UIAnimationSprite, so mSnap can be chained after the three
  // shared fields.
  AnimationFields(ComponentRegistry::Register<UIAnimationSprite>("UIAnimationSprite"))
      .Field("mSnap", &UIAnimationSprite::mSnap);
  // This animation registers the shared fields and nothing more. A field added to AnimationFields
  // reaches both types, so it must exist in both.
  AnimationFields(ComponentRegistry::Register<UISpriteAnimationEx>("UISpriteAnimationEx"));
  ComponentRegistry::Register<UICenterOnChildEx>("UICenterOnChildEx")
      .Field("startidx", &UICenterOnChildEx::startidx);
  ComponentRegistry::Register<ChangeBtnImg>("ChangeBtnImg");
  ComponentRegistry::Register<cFade>("cFade").Field("fadeSpeed", &cFade::fadeSpeed);
  ComponentRegistry::Register<UICritical>("UICritical");
  ComponentRegistry::Register<UIDamage>("UIDamage");
  ComponentRegistry::Register<SkyboxPanner>("SkyboxPanner")
      .Field("speedMultiplier", &SkyboxPanner::speedMultiplier);
  ComponentRegistry::Register<NewItemPenalData>("NewItemPenalData")
      .Field("m_NewItemNamePenal", &NewItemPenalData::m_NewItemNamePenal)
      .Field("m_NewGoldCashNamePenal", &NewItemPenalData::m_NewGoldCashNamePenal);
}

void RegisterSoundAndOptionComponents() {
  using engine::ComponentRegistry;
  // The builder is kept in a variable because its fields come from a table, not from a fixed
  // chain. Slots() pairs a name with a member pointer, and the loop adds one field for each pair,
  // so a new sound belongs in that table and needs no edit here.
  auto sound = ComponentRegistry::Register<SoundScript>("SoundScript");
  for (const SoundScript::Slot& slot : SoundScript::Slots()) sound.Field(slot.name, slot.field);
  ComponentRegistry::Register<ActiveSound>("ActiveSound").Field("Sound", &ActiveSound::Sound);
  ComponentRegistry::Register<ReadSetting>("ReadSetting");
  ComponentRegistry::Register<SaveOption>("SaveOption");
  ComponentRegistry::Register<UserData>("UserData").Field("Panel_userdata", &UserData::Panel_userdata);
  // These are fields of a single User component. The state that User shares across the process is
  // put back separately, by User::ResetForTests in ResetCoreState.
  ComponentRegistry::Register<User>("User")
      .Field("m_InviteRewardObjParent", &User::m_InviteRewardObjParent)
      .Field("m_FriendLoadingLeftObj", &User::m_FriendLoadingLeftObj)
      .Field("m_InviteRewardObj", &User::m_InviteRewardObj);
}

}  // namespace

// The static flag lasts as long as the process and makes a repeated call return before it
// registers anything. It is a plain bool without locking, so the first call belongs on one thread,
// before scenes are loaded.
void InstallCore() {
  static bool done = false;
  if (done) return;
  // Set ahead of the registrations, so a nested call made while they run returns at once instead
  // of registering the same names twice.
  done = true;
  engine::ComponentRegistry::Register<ClickTimer>("ClickTimer");
  engine::ComponentRegistry::Register<Command>("Command");
  engine::ComponentRegistry::Register<csClickExitButton>("csClickExitButton")
      .Field("targetObject", &csClickExitButton::targetObject);
  engine::ComponentRegistry::Register<Fx_RenderQueue>("Fx_RenderQueue")
      .Field("m_RenderQueue", &Fx_RenderQueue::m_RenderQueue);
  engine::ComponentRegistry::Register<MoneyComma>("MoneyComma").Field("m_Money", &MoneyComma::m_Money);
  engine::ComponentRegistry::Register<Panel_LanguageSelect>("Panel_LanguageSelect")
      .Field("toggle", &Panel_LanguageSelect::toggle)
      .Field("confirmBtn", &Panel_LanguageSelect::confirmBtn)
      .Field("settingPopup", &Panel_LanguageSelect::settingPopup);
  // isLocalLang selects the lookup in UILabelTranslator::Translate: LocalString when true, the
  // title from GetLangUI when false.
  engine::ComponentRegistry::Register<UILabelTranslator>("UILabelTranslator")
      .Field("isLocalLang", &UILabelTranslator::isLocalLang);
  // width and height count only while isFixedSize is true. Otherwise OnEnable passes no size, and
  // the sprite takes its own pixel size.
  engine::ComponentRegistry::Register<ImageLocaleTranslator>("ImageLocaleTranslator")
      .Field("isFixedSize", &ImageLocaleTranslator::isFixedSize)
      .Field("width", &ImageLocaleTranslator::width)
      .Field("height", &ImageLocaleTranslator::height);
  // No component name occurs in more than one group or in the list above. Keep it so when adding a
  // type, and put it in one group only.
  RegisterPopupComponents();
  RegisterDisplayComponents();
  RegisterWidgetExtensions();
  RegisterSoundAndOptionComponents();
}

// A new process-wide holder in this subsystem needs a line here, or what one test case leaves in
// it carries over into the next.
void ResetCoreState() {
  // Interfaces installed by a test go with this call, so a case that exercises code such as
  // ClickMyInfo has to install its IScenes after the reset, not before.
  Subsystems::Reset();
  scenelookup::ResetForTests();
  SharedObject2::ResetForTests();
  GameDataObject::ResetForTests();
  GLOBAL::ResetForTests();
  LocalHelper::ResetForTests();
  LocalTableList::ResetForTests();
  // This drops the installed getter and setter too, so SavedLanguage::Get returns
  // LOCAL_LANGUAGE::DEFAULT until Install or Set is called again.
  SavedLanguage::ResetForTests();
  // Reset through the instance, since the folder map is an ordinary member of that one object and
  // not a static. Folders must be added again before GetResourceBundle can find them.
  ResourceMgrEx::Instance().ResetForTests();
  AssetBundleManager::ResetForTests();
  User::ResetForTests();
  CMyItemDetailInfo::ResetForTests();
  SkillDataInfo::Reset();
  SkillEnchantPrice::Reset();
}
