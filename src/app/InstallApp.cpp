/*
 * Connects this part of the program to the engine and to the lower layers. The Register functions
 * list component classes under text names together with the fields that can be reached by name,
 * and RegisterAppComponents runs them once per process. InstallApp adds the interface
 * implementations and the handlers for server replies on top. The names are plain text: the
 * compiler checks the member pointers beside them, but not the strings, so renaming a class or
 * member does not rename its entry.
 */
#include "app/InstallApp.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "app/GameSaver.h"
#include "app/account/AccountExit.h"
#include "app/account/ClickSecede.h"
#include "app/account/ClickUnregist.h"
#include "app/account/LogOutBtn.h"
#include "app/account/LogOutOK.h"
#include "app/account/PushSettings.h"
#include "app/account/SecedeGame.h"
#include "app/account/Unregist.h"
#include "app/assets/AssetLoad.h"
#include "app/assets/AssetLoading.h"
#include "app/assets/LoadMainStageGround.h"
#include "app/assets/PlayAssetBundleAnimation.h"
#include "app/backkey/BackBtn.h"
#include "app/backkey/BackBtnObjDecrease.h"
#include "app/backkey/BackBtnPress.h"
#include "app/launcher/Launcher.h"
#include "app/launcher/OnAppQuit.h"
#include "app/launcher/OnMoveToStore.h"
#include "app/launcher/OnWifiRecomend.h"
#include "app/launcher/WebNetTest.h"
#include "app/loading/AsyncLoading.h"
#include "app/loading/FakeLoading.h"
#include "app/loading/LoadingBG.h"
#include "app/loading/LuncherTip.h"
#include "app/login/CreateCharacter.h"
#include "app/login/CreateCharacterInvoke.h"
#include "app/login/GuestLoginBtn.h"
#include "app/login/HideFreeBtn.h"
#include "app/login/Login.h"
#include "app/login/LoginInvoke.h"
#include "app/login/LoginReplies.h"
#include "app/login/Title.h"
#include "app/login/UITems.h"
#include "app/mainmenu/Cafe.h"
#include "app/mainmenu/MainMenu.h"
#include "app/mainmenu/MainMenuInvoke.h"
#include "app/mainmenu/MainSceneInfo.h"
#include "app/mainmenu/ServerProperty.h"
#include "app/mainmenu/TopUI.h"
#include "app/navigation/AppQuit.h"
#include "app/navigation/Logo.h"
#include "app/navigation/MainScene.h"
#include "app/navigation/MovePlayStore.h"
#include "app/navigation/MoveStageBtn.h"
#include "app/navigation/MoveToFriendAquaFishing.h"
#include "app/navigation/MoveToFriendInfo.h"
#include "app/navigation/SceneMoveButton.h"
#include "app/platform/AndroidComBase.h"
#include "app/platform/Auth_Behaviour.h"
#include "app/platform/DeviceFeedback.h"
#include "app/platform/FBManager.h"
#include "app/platform/ForceVib.h"
#include "app/platform/NGCM.h"
#include "app/platform/NPluginController.h"
#include "app/scenes/SceneChanges.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/Touch_Block_Check.h"
#include "app/settings/ClickRatioBtn.h"
#include "app/settings/ClickSettingBtn.h"
#include "app/settings/SettingSound.h"
#include "core/interfaces/Subsystems.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/ComponentRegistry.h"

namespace {

using engine::ComponentRegistry;

// Registers one component type per row of kNavigationRows, under the button name in that row. The
// fold over the comma operator repeats the statement for each index: with three rows, Row is 0, 1
// and 2, giving SceneMoveButtonOf<0>, <1> and <2>, each with its own name. The two fields belong
// to the base SceneMoveButton, so their member pointers are cast to the row's own type. The cast
// to void discards each chain's result, so no overloaded comma operator can step in.
template <std::size_t... Row>
void RegisterNavigationRows(std::index_sequence<Row...>) {
  ((void)ComponentRegistry::Register<SceneMoveButtonOf<Row>>(std::string(kNavigationRows[Row].button))
       .Field("IsMission", static_cast<bool SceneMoveButtonOf<Row>::*>(&SceneMoveButton::IsMission))
       .Field("AutoShopMove", static_cast<bool SceneMoveButtonOf<Row>::*>(&SceneMoveButton::AutoShopMove)),
   ...);
}

// The component name "SceneManager" is separate from the game object of the same name.
// AppSubsystem::CurLevel searches for that object and then asks it for BackBtnPress, which is
// registered here.
void RegisterScenesAndBackKey() {
  ComponentRegistry::Register<SceneManager>("SceneManager").Field("m_bLog", &SceneManager::m_bLog);
  ComponentRegistry::Register<Touch_Block_Check>("Touch_Block_Check");
  ComponentRegistry::Register<BackBtnPress>("BackBtnPress");
  // Field calls chain on the result of Register, so each applies to the component named at the
  // head of its chain. A semicolon in the wrong place would cut the remaining fields off.
  ComponentRegistry::Register<BackBtn>("BackBtn")
      .Field("object1", &BackBtn::object1)
      .Field("object2", &BackBtn::object2)
      .Field("object3", &BackBtn::object3);
  ComponentRegistry::Register<BackBtnObjDecrease>("BackBtnObjDecrease");
}

void RegisterLoadingScreens() {
  ComponentRegistry::Register<FakeLoading>("FakeLoading")
      .Field("RandomCount", &FakeLoading::RandomCount)
      .Field("Tips", &FakeLoading::Tips);
  ComponentRegistry::Register<LoadingBG>("LoadingBG");
  // The spelling "LuncherTip" is the registered name. Scene data that uses it has to change
  // together with the string.
  ComponentRegistry::Register<LuncherTip>("LuncherTip")
      .Field("_tip", &LuncherTip::_tip)
      .Field("_fileInfo", &LuncherTip::_fileInfo)
      .Field("_verInfo", &LuncherTip::_verInfo);
  ComponentRegistry::Register<AsyncLoading>("AsyncLoading").Field("obj", &AsyncLoading::obj);
}

void RegisterNavigation() {
  // The count comes from the table at compile time, so a row added to kNavigationRows is
  // registered without a change here.
  RegisterNavigationRows(std::make_index_sequence<kNavigationRows.size()>());
  ComponentRegistry::Register<MoveStageBtn>("MoveStageBtn");
  ComponentRegistry::Register<MovePlayStore>("MovePlayStore");
  ComponentRegistry::Register<MoveToFriendAquaFishing>("MoveToFriendAquaFishing");
  ComponentRegistry::Register<MoveToFriendInfo>("MoveToFriendInfo")
      .Field("m_FirendShipState", &MoveToFriendInfo::m_FirendShipState);
  ComponentRegistry::Register<AppQuit>("AppQuit");
  ComponentRegistry::Register<MainScene>("MainScene");
  ComponentRegistry::Register<Logo>("Logo");
}

void RegisterAssetLoaders() {
  // AppSubsystem::SetCoroutineFuntion depends on finding this component at run time. Registering
  // makes the type known by name but places no instance in a scene.
  ComponentRegistry::Register<AssetLoad>("AssetLoad");
  ComponentRegistry::Register<LoadMainStageGround>("LoadMainStageGround")
      .Field("stagename", &LoadMainStageGround::stagename);
  ComponentRegistry::Register<PlayAssetBundleAnimation>("PlayAssetBundleAnimation")
      .Field("_actorname", &PlayAssetBundleAnimation::_actorname);
}

void RegisterPlatformServices() {
  ComponentRegistry::Register<AndroidComBase>("AndroidComBase");
  ComponentRegistry::Register<NGCM>("NGCM");
  ComponentRegistry::Register<Auth_Behaviour>("Auth_Behaviour")
      .Field("globalDelayedTime", &Auth_Behaviour::globalDelayedTime);
  // "NGCM" appears twice with different meanings: above as a component type, here as a member of
  // NPluginController that shares the type's name. Changing one does not change the other.
  ComponentRegistry::Register<NPluginController>("NPluginController")
      .Field("NGCM", &NPluginController::NGCM)
      .Field("auth_Behaviour", &NPluginController::auth_Behaviour);
  ComponentRegistry::Register<ForceVib>("ForceVib").Field("vibID", &ForceVib::vibID);
}

void RegisterMainMenuAndAccount() {
  // Each string repeats its member's name exactly, prefix and case included. Keep the pairs
  // aligned when adding a field: a pointer to the wrong member of a suitable type still compiles.
  ComponentRegistry::Register<MainMenu>("MainMenu")
      .Field("Male", &MainMenu::Male)
      .Field("Female", &MainMenu::Female)
      .Field("m_PanelMainButton", &MainMenu::m_PanelMainButton)
      .Field("m_PanelOtherBtn", &MainMenu::m_PanelOtherBtn)
      .Field("m_PanelTop", &MainMenu::m_PanelTop)
      .Field("m_PanelUserData", &MainMenu::m_PanelUserData)
      .Field("m_PanelQuest", &MainMenu::m_PanelQuest)
      .Field("m_Cloude", &MainMenu::m_Cloude)
      .Field("Obj_Hottime_Bg", &MainMenu::Obj_Hottime_Bg)
      .Field("Obj_Hottime", &MainMenu::Obj_Hottime)
      .Field("naverBtn", &MainMenu::naverBtn)
      .Field("facebookBtn", &MainMenu::facebookBtn)
      .Field("screenShotBtn", &MainMenu::screenShotBtn)
      .Field("attendanceBtn", &MainMenu::attendanceBtn)
      .Field("eventBtn", &MainMenu::eventBtn)
      .Field("languageBtn", &MainMenu::languageBtn)
      .Field("optionPanel", &MainMenu::optionPanel)
      .Field("languagePanel", &MainMenu::languagePanel)
      .Field("loginErrorPopup", &MainMenu::loginErrorPopup);
  ComponentRegistry::Register<MainMenuInvoke>("MainMenuInvoke").Field("trigger", &MainMenuInvoke::trigger);
  ComponentRegistry::Register<TopUI>("TopUI").Field("iLevel", &TopUI::iLevel);
  ComponentRegistry::Register<Cafe>("Cafe");
  ComponentRegistry::Register<LogOutBtn>("LogOutBtn");
  ComponentRegistry::Register<SecedeGame>("SecedeGame");
  // ClickUnregist and ClickSecede only open a confirmation popup. The server's answer to a
  // withdrawal arrives separately, through the "RecvSecedeOK" binding in BindHandlers.
  ComponentRegistry::Register<ClickUnregist>("ClickUnregist");
  ComponentRegistry::Register<Unregist>("Unregist");
  ComponentRegistry::Register<ClickSecede>("ClickSecede");
  ComponentRegistry::Register<LogOutOK>("LogOutOK");
}

void RegisterSettingsPopup() {
  ComponentRegistry::Register<ClickSettingBtn>("ClickSettingBtn")
      .Field("m_OptionPanel", &ClickSettingBtn::m_OptionPanel);
  ComponentRegistry::Register<SettingSound>("SettingSound")
      .Field("m_SliderBGM", &SettingSound::m_SliderBGM)
      .Field("m_SliderEffect", &SettingSound::m_SliderEffect)
      .Field("m_SliderVib", &SettingSound::m_SliderVib)
      .Field("m_SliderPush", &SettingSound::m_SliderPush);
  ComponentRegistry::Register<ClickRatioBtn>("ClickRatioBtn");
}

// Ties reply names to the functions that handle them. "RecvSecedeOK" completes what
// AccountExit::Withdraw starts: Withdraw changes no local account data, so without this binding
// the account would stay remembered and the progress indicator would not be hidden by the reply.
// The bindings are kept out of RegisterAppComponents, so registering components alone leaves the
// dispatch table untouched.
void BindHandlers() {
  DispatchTable::Bind("RecvSecedeOK", &AccountExit::RecvSecedeOK);
  DispatchTable::Bind("RecvConfigInfo", &PushSettings::RecvConfigInfo);
  DispatchTable::Bind("RecvMainSceneInfoOk", &MainSceneInfo::RecvMainSceneInfoOk);
  serverproperty::Bind();
}

// The fields include both language inputs, the scheme and the manual choice. Under the MANUAL
// scheme ChooseStartLanguage overwrites the stored language on each call, so a value set in scene
// data can outlast a player's own choice.
void RegisterLauncher() {
  ComponentRegistry::Register<Launcher>("Launcher")
      .Field("clean_cache", &Launcher::clean_cache)
      .Field("clean_playerprefs", &Launcher::clean_playerprefs)
      .Field("_JoinServer", &Launcher::_JoinServer)
      .Field("progressBar", &Launcher::progressBar)
      .Field("updateNumber", &Launcher::updateNumber)
      .Field("luncherTip", &Launcher::luncherTip)
      .Field("resourceScheme", &Launcher::resourceScheme)
      .Field("languageConfigBy", &Launcher::languageConfigBy)
      .Field("languageOnManual", &Launcher::languageOnManual)
      .Field("checkExtraConditionForSceneLoad", &Launcher::checkExtraConditionForSceneLoad);
  ComponentRegistry::Register<OnWifiRecomend>("OnWifiRecomend");
  ComponentRegistry::Register<OnMoveToStore>("OnMoveToStore");
  ComponentRegistry::Register<OnAppQuit>("OnAppQuit");
  ComponentRegistry::Register<WebNetTest>("WebNetTest");
}

void RegisterLoginScreens() {
  ComponentRegistry::Register<Title>("Title")
      .Field("_TouchButton", &Title::_TouchButton)
      .Field("_GoogleLoginButton", &Title::_GoogleLoginButton)
      .Field("_GameCenterLoginButton", &Title::_GameCenterLoginButton)
      .Field("_GuestLoginButton", &Title::_GuestLoginButton)
      .Field("_GuestPopup", &Title::_GuestPopup)
      .Field("_Tems", &Title::_Tems)
      .Field("titieBtn", &Title::titieBtn)
      .Field("guestBtn", &Title::guestBtn)
      .Field("googleBtn", &Title::googleBtn)
      .Field("gamecenterBtn", &Title::gamecenterBtn);
  // "_RidhtCheckSprite" here and "titieBtn" above match their members letter for letter.
  // Correcting only the string or only the scene data would break the match between them.
  ComponentRegistry::Register<UITems>("UITems")
      .Field("_leftCheckSprite", &UITems::_leftCheckSprite)
      .Field("_RidhtCheckSprite", &UITems::_RidhtCheckSprite)
      .Field("_LText", &UITems::_LText)
      .Field("_RText", &UITems::_RText);
  ComponentRegistry::Register<GuestLoginBtn>("GuestLoginBtn");
  ComponentRegistry::Register<HideFreeBtn>("HideFreeBtn").Field("freebtn", &HideFreeBtn::freebtn);
  ComponentRegistry::Register<CreateCharacter>("CreateCharacter")
      .Field("m_F_label", &CreateCharacter::m_F_label)
      .Field("m_M_label", &CreateCharacter::m_M_label)
      .Field("m_Mask", &CreateCharacter::m_Mask);
  // The field name "trigger" is also used by LoginInvoke and MainMenuInvoke. There is no clash,
  // since each is given on its own component's chain.
  ComponentRegistry::Register<CreateCharacterInvoke>("CreateCharacterInvoke")
      .Field("trigger", &CreateCharacterInvoke::trigger);
  ComponentRegistry::Register<Login>("Login").Field("m_oJoinPopup", &Login::m_oJoinPopup);
  ComponentRegistry::Register<LoginInvoke>("LoginInvoke").Field("trigger", &LoginInvoke::trigger);
}

}  // namespace

// The flag is set before the work starts, so a second or nested call returns at once. It is a
// plain bool without a lock, so calls must come from one thread. A new Register group takes effect
// only once it is called from here; no group uses a result of another, so its place in the list is
// free.
void RegisterAppComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterPlatformServices();
  RegisterAssetLoaders();
  RegisterScenesAndBackKey();
  RegisterLoadingScreens();
  RegisterNavigation();
  RegisterMainMenuAndAccount();
  RegisterSettingsPopup();
  RegisterLauncher();
  RegisterLoginScreens();
}

// Reply handlers are bound last because they use the interfaces: RecvSecedeOK, for example,
// reaches IScenes through Subsystems to return to the title. On a second call the component step
// is skipped by its flag, while the interfaces are installed with new objects and the handlers are
// bound again.
void InstallApp() {
  RegisterAppComponents();
  Subsystems::Install<IScenes>(std::make_shared<SceneChanges>());
  Subsystems::Install<IAssetLoading>(std::make_shared<AssetLoading>());
  Subsystems::Install<IFeedback>(std::make_shared<DeviceFeedback>());
  // The object carries no settings itself. Its methods use GameSaver's static record, so calls
  // through ISavedLanguage and direct static calls see the same language.
  Subsystems::Install<ISavedLanguage>(std::make_shared<GameSaver>());
  BindHandlers();
  BindLoginReplies();
}

// Clears process-wide holders only. Registered components, installed interfaces and bound handlers
// stay, and the flag in RegisterAppComponents remains set. GameSaver loses its cache but not the
// stored text, so a test that needs default settings must also empty the preferences store.
void ResetAppState() {
  GameSaver::ResetForTests();
  AssetLoad::ResetForTests();
  FBManager::ResetForTests();
}
