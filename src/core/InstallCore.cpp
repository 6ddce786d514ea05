#include "core/InstallCore.h"

#include "core/language/ImageLocaleTranslator.h"
#include "core/language/Panel_LanguageSelect.h"
#include "core/language/UILabelTranslator.h"
#include "core/options/ReadSetting.h"
#include "core/options/SaveOption.h"
#include "core/options/User.h"
#include "core/options/UserData.h"
#include "core/popups/PopupAfter.h"
#include "core/popups/PopupAfterBtn.h"
#include "core/popups/PopupBasic.h"
#include "core/popups/PopupListControl.h"
#include "core/popups/PopupObj.h"
#include "core/popups/PopupUiPosition.h"
#include "core/popups/SetBackBtnPopup.h"
#include "core/popups/ShowBackBtnObj.h"
#include "core/sound/ActiveSound.h"
#include "core/sound/SoundScript.h"
#include "core/ui/ClickTimer.h"
#include "core/ui/Command.h"
#include "core/ui/Fx_RenderQueue.h"
#include "core/ui/MoneyComma.h"
#include "platform/ComponentRegistry.h"

namespace {

void RegisterPopupComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<SetBackBtnPopup>("SetBackBtnPopup");
  ComponentRegistry::Register<ShowBackBtnObj>("ShowBackBtnObj").Field("ShowObj", &ShowBackBtnObj::ShowObj);
  ComponentRegistry::Register<PopupListControl>("PopupListControl");
  ComponentRegistry::Register<PopupAfter>("PopupAfter").Field("res_id", &PopupAfter::res_id);
  ComponentRegistry::Register<PopupAfterBtn>("PopupAfterBtn");
  ComponentRegistry::Register<PopupBasic>("PopupBasic")
      .Field("CameraObj", &PopupBasic::CameraObj)
      .Field("title", &PopupBasic::title)
      .Field("txt", &PopupBasic::txt)
      .Field("BuyBtn", &PopupBasic::BuyBtn);
  ComponentRegistry::Register<PopupObj>("PopupObj")
      .Field("popup1", &PopupObj::popup1)
      .Field("popup7", &PopupObj::popup7)
      .Field("popup13", &PopupObj::popup13)
      .Field("popup19", &PopupObj::popup19)
      .Field("popup25", &PopupObj::popup25)
      .Field("popup31", &PopupObj::popup31)
      .Field("popup101", &PopupObj::popup101);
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

void RegisterSoundAndOptionComponents() {
  using engine::ComponentRegistry;
  auto sound = ComponentRegistry::Register<SoundScript>("SoundScript");
  for (const SoundScript::Slot& slot : SoundScript::Slots()) sound.Field(slot.name, slot.field);
  ComponentRegistry::Register<ActiveSound>("ActiveSound").Field("Sound", &ActiveSound::Sound);
  ComponentRegistry::Register<ReadSetting>("ReadSetting");
  ComponentRegistry::Register<SaveOption>("SaveOption");
  ComponentRegistry::Register<UserData>("UserData").Field("Panel_userdata", &UserData::Panel_userdata);
  ComponentRegistry::Register<User>("User")
      .Field("m_InviteRewardObjParent", &User::m_InviteRewardObjParent)
      .Field("m_FriendLoadingLeftObj", &User::m_FriendLoadingLeftObj)
      .Field("m_InviteRewardObj", &User::m_InviteRewardObj);
}

}  // namespace

void InstallCore() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<ClickTimer>("ClickTimer");
  engine::ComponentRegistry::Register<Command>("Command");
  engine::ComponentRegistry::Register<Fx_RenderQueue>("Fx_RenderQueue")
      .Field("m_RenderQueue", &Fx_RenderQueue::m_RenderQueue);
  engine::ComponentRegistry::Register<MoneyComma>("MoneyComma").Field("m_Money", &MoneyComma::m_Money);
  engine::ComponentRegistry::Register<Panel_LanguageSelect>("Panel_LanguageSelect")
      .Field("toggle", &Panel_LanguageSelect::toggle)
      .Field("confirmBtn", &Panel_LanguageSelect::confirmBtn)
      .Field("settingPopup", &Panel_LanguageSelect::settingPopup);
  engine::ComponentRegistry::Register<UILabelTranslator>("UILabelTranslator")
      .Field("isLocalLang", &UILabelTranslator::isLocalLang);
  engine::ComponentRegistry::Register<ImageLocaleTranslator>("ImageLocaleTranslator")
      .Field("isFixedSize", &ImageLocaleTranslator::isFixedSize)
      .Field("width", &ImageLocaleTranslator::width)
      .Field("height", &ImageLocaleTranslator::height);
  RegisterPopupComponents();
  RegisterSoundAndOptionComponents();
}
