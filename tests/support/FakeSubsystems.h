/*
 * Gives tests of the lower layers subsystems they can steer and watch. InstallFake puts a fake
 * into its interface's slot and returns a reference: the test sets hooks and reads records through
 * it, while the code under test calls the same object through the interface. Overrides forward to
 * a std::function member, read or change a plain field, or append to a record. Hooks are looked up
 * at the time of the call, so a test can set or swap them after installing. SendQuestExec alone
 * writes to shared client state.
 */
#pragma once
// Fakes of the higher subsystems' interfaces for tests of the lower layers: each operation
// calls the function a test sets, or does nothing (a query answers its default).
//
//   auto& character = testenv::InstallFake<FakeCharacter>();
//   character.sendMainInfo = [&](eScene s) { ... };
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/IApp.h"
#include "core/interfaces/IAquarium.h"
#include "core/interfaces/ICharacter.h"
#include "core/interfaces/IFight.h"
#include "core/interfaces/IFishingSession.h"
#include "core/interfaces/IGameData.h"
#include "core/interfaces/IInventory.h"
#include "core/interfaces/IProgress.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/ISocial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"

namespace testenv {

/// Installs a fresh `Fake` in its interface's slot and returns it; the slot must be empty.
template <class Fake>
Fake& InstallFake() {
  // The slot takes ownership below, so the reference is taken first: `fake` is null after the
  // move. The object itself stays where it is on the heap, and the reference is valid for as long
  // as the slot keeps it. Tests must not delete it or use it after the slot is cleared.
  auto fake = std::make_unique<Fake>();
  Fake& ref = *fake;
  // The interface is named explicitly because the pointer's own type would give the concrete fake.
  // With FakeApp, for example, the slot filled is the one for IApp. A new fake therefore needs its
  // `Interface` alias before it can be installed.
  Subsystems::Install<typename Fake::Interface>(std::move(fake));
  return ref;
}

// Calls a hook if the test set one and otherwise returns the result type's default: an empty
// string, 0, false or a null pointer. It also serves void hooks, because `void{}` is a valid
// expression to return. A hook's result type must be default-constructible for this to compile.
template <class F, class... Args>
auto CallIfSet(const std::function<F>& fn, Args&&... args) {
  using R = typename std::function<F>::result_type;
  // Forwarding keeps references as references, so a hook that takes a GameObject& works on the
  // caller's own object and can change it.
  if (fn) return fn(std::forward<Args>(args)...);
  return R{};
}

// Holds no data of its own. Without hooks its text queries answer with empty strings and
// LoadingTipCount with 0, so a test whose code needs a name, an equipment id or a tip has to set
// the matching hook first.
struct FakeGameData final : IGameData {
  using Interface = IGameData;
  std::function<void()> loadFishInfoXml;
  std::function<std::string(int)> fishFileName;
  std::function<std::string(const std::string&)> numberedText;
  std::function<std::string(const std::string&)> get3DEquip;
  std::function<std::string(const std::string&)> get3DCostume;
  std::function<std::string(const std::string&)> loadingTip;
  std::function<int()> loadingTipCount;
  std::string FishFileName(int fishIndex) override { return CallIfSet(fishFileName, fishIndex); }
  void LoadFishInfoXml() override { CallIfSet(loadFishInfoXml); }
  std::string NumberedText(const std::string& number) override { return CallIfSet(numberedText, number); }
  std::string Get3DEquip(const std::string& itemId) override { return CallIfSet(get3DEquip, itemId); }
  std::string Get3DCostume(const std::string& itemId) override { return CallIfSet(get3DCostume, itemId); }
  std::string LoadingTip(const std::string& index) override { return CallIfSet(loadingTip, index); }
  int LoadingTipCount() override { return CallIfSet(loadingTipCount); }
};

// Mixes hooks with two plain values, the language and the level. The operations that return
// nothing are silent until a test sets their hook.
struct FakeApp final : IApp {
  using Interface = IApp;
  std::function<void(bool)> moveLoadingScene;
  std::function<void(eScene)> sendMainSceneInfo;
  std::function<void(const std::string&)> setVibrator;
  std::function<void()> stopVibe;
  std::function<void(int)> playEffectSound;
  // Works like real storage within a test: what SetSavedLanguage writes, SavedLanguage returns. A
  // test can set it beforehand or read it afterwards to see what was saved.
  LOCAL_LANGUAGE savedLanguage = LOCAL_LANGUAGE::DEFAULT;
  void MoveLoadingScene(bool loading) override { CallIfSet(moveLoadingScene, loading); }
  void SendMainSceneInfo(eScene scene) override { CallIfSet(sendMainSceneInfo, scene); }
  void SetVibrator(const std::string& index) override { CallIfSet(setVibrator, index); }
  void StopVibe() override { CallIfSet(stopVibe); }
  void PlayEffectSound(int index) override { CallIfSet(playEffectSound, index); }
  LOCAL_LANGUAGE SavedLanguage() override { return savedLanguage; }
  void SetSavedLanguage(LOCAL_LANGUAGE language) override { savedLanguage = language; }
  // A fixed answer with no setter in the interface; it is 0 until the test assigns it.
  int curLevel = 0;
  int CurLevel() override { return curLevel; }
  std::function<void(const std::string&, const std::string&, int, int)> setCoroutineFuntion;
  void SetCoroutineFuntion(const std::string& functionCtg, const std::string& fileName, int mapIndex,
                           int catchcount) override {
    CallIfSet(setCoroutineFuntion, functionCtg, fileName, mapIndex, catchcount);
  }
};

// The send operations go to hooks, while facts about the character are plain fields. Requests
// therefore go unnoticed unless the test sets a hook, but the fields can be read without any
// setup.
struct FakeCharacter final : ICharacter {
  using Interface = ICharacter;
  std::function<void(eScene)> sendMainInfo;
  std::function<void(eScene, const std::string&)> sendInventoryInfo;
  std::function<void()> initRevisionPenal;
  std::function<void(eScene)> sendMyEquipInfo;
  std::function<void()> sendStatInfo;
  std::function<void(const std::string&, const std::string&, const std::string&)> sendMyItemInfo;
  std::function<void(const std::string&)> sendMyItemSupplyInfo;
  std::function<void(const std::string&)> sendCouponList;
  std::function<void(const std::string&, eScene, const std::string&)> sendMyItemDetailInfo;
  // Receives the body part asked about, so one hook can answer differently for each. When it is
  // unset, every part reports an empty id.
  std::function<std::string(BodyPart)> wornPartId;
  std::function<void()> clearRecvItemList;
  void SendMainInfo(eScene scene) override { CallIfSet(sendMainInfo, scene); }
  void SendInventoryInfo(eScene scene, const std::string& ctg) override {
    CallIfSet(sendInventoryInfo, scene, ctg);
  }
  void InitRevisionPenal() override { CallIfSet(initRevisionPenal); }
  std::function<void(const std::string&)> sendPurchaseInventorySlot;
  void SendPurchaseInventorySlot(const std::string& ctg) override {
    CallIfSet(sendPurchaseInventorySlot, ctg);
  }
  std::function<void()> setParts;
  void SetParts() override { CallIfSet(setParts); }
  void SendMyEquipInfo(eScene scene) override { CallIfSet(sendMyEquipInfo, scene); }
  void SendStatInfo() override { CallIfSet(sendStatInfo); }
  void SendMyItemInfo(const std::string& itemCategory, const std::string& bEquip,
                      const std::string& hairAcc) override {
    CallIfSet(sendMyItemInfo, itemCategory, bEquip, hairAcc);
  }
  void SendMyItemSupplyInfo(const std::string& bEquip) override { CallIfSet(sendMyItemSupplyInfo, bEquip); }
  void SendCouponList(const std::string& couponName) override { CallIfSet(sendCouponList, couponName); }
  void SendMyItemDetailInfo(const std::string& issueSeq, eScene scene, const std::string& slot) override {
    CallIfSet(sendMyItemDetailInfo, issueSeq, scene, slot);
  }
  std::string WornPartId(BodyPart part) override { return CallIfSet(wornPartId, part); }
  void ClearRecvItemList() override { CallIfSet(clearRecvItemList); }
  // BasicInfo returns a copy. A change the test makes here shows at the next query, not in a copy
  // the code has already taken.
  CharacterBasicInfo basicInfo;
  CharacterBasicInfo BasicInfo() override { return basicInfo; }
  // Counts the calls, so a test can tell one creation from several; no character is built here.
  int newMyCharacterCalls = 0;
  void NewMyCharacter() override { ++newMyCharacterCalls; }
  /// The last main-scene facts kept: unread mail, friend requests, current quest.
  std::vector<std::string> mainSceneFacts;
  // Replaces the whole list, so it holds the three values of the latest call and not a history. It
  // is empty until the first call, which lets a test see that no facts were delivered.
  void SetMainSceneFacts(const std::string& unreadMail, const std::string& resFriend,
                         const std::string& currQuest) override {
    mainSceneFacts = {unreadMail, resFriend, currQuest};
  }
  bool directBuyShown = false;
  bool IsDirectBuyShown() override { return directBuyShown; }
};

// Records in two separate ways. The later redraw and popup operations append to `calls`, while the
// rest go to hooks or plain fields and leave no entry there. A test that needs the order between
// the two groups has to let its hooks append to the same list.
struct FakeFishingSession final : IFishingSession {
  using Interface = IFishingSession;
  std::function<bool()> netErrorStageReset;
  std::function<void(int, int, engine::GameObject&)> setStageFish;
  std::function<void(int, const std::string&, const std::string&, engine::GameObject&)> setStageIndexBook;
  std::function<void(engine::GameObject&)> attachFloatAnimation;
  std::function<void()> catchFail;
  std::function<void()> resetIngame;
  std::function<void()> showRepairPopup;
  std::function<void(eIngameState)> setGameState;
  bool NetErrorStageReset() override { return CallIfSet(netErrorStageReset); }
  // Answers GameState and is not changed by SetGameState, which just calls its hook. If the code
  // under test sets a state and reads it back, the test's hook has to assign this field, or the
  // old state is returned.
  eIngameState gameState = eIngameState::eIngameState_Ready;
  std::function<void(const std::string&)> sendSellFish;
  eIngameState GameState() override { return gameState; }
  void SendSellFish(const std::string& fishSeq) override { CallIfSet(sendSellFish, fishSeq); }
  void CatchFail() override { CallIfSet(catchFail); }
  void ResetIngame() override { CallIfSet(resetIngame); }
  void ShowRepairPopup() override { CallIfSet(showRepairPopup); }
  void SetGameState(eIngameState state) override { CallIfSet(setGameState, state); }
  void SetStageFish(int mapIndex, int listIndex, engine::GameObject& fish) override {
    CallIfSet(setStageFish, mapIndex, listIndex, fish);
  }
  void SetStageIndexBook(int collectionIndex, const std::string& fishID, const std::string& collected,
                         engine::GameObject& fish) override {
    CallIfSet(setStageIndexBook, collectionIndex, fishID, collected, fish);
  }
  void AttachFloatAnimation(engine::GameObject& floatObject) override {
    CallIfSet(attachFloatAnimation, floatObject);
  }
  std::function<void()> startCasting;
  std::function<void(const std::string&)> stopTutorial;
  void StartCasting() override { CallIfSet(startCasting); }
  void StopTutorial(const std::string& tutorialIndex) override { CallIfSet(stopTutorial, tutorialIndex); }
  // The check below answers true for exactly this value. With the default 0, a query for 0
  // succeeds and one for 1 fails, so code that asks about step 0 sees a match without any setup.
  int checkFishingState = 0;  ///< the request-side fishing step
  bool CheckFishingStageByStateValue(int value) override { return checkFishingState == value; }
  // Receives the field name asked for, so one hook can serve several objects. When unset it yields
  // null, which lets a test run code against a missing scene object.
  std::function<engine::GameObject*(const std::string&)> ingameObject;
  bool characterIdleTouch = false;
  bool startLanding = false;
  std::function<void()> setQuestIcon;
  std::function<void()> checkNextQuest;
  // Yields an empty shared pointer when unset; a test whose code uses the float must supply one
  // here.
  std::function<std::shared_ptr<cFloat>(int)> createFloat;
  std::function<void(engine::GameObject&)> resetWaitTime;
  engine::GameObject* IngameObject(const std::string& field) override {
    return CallIfSet(ingameObject, field);
  }
  bool IsCharacterIdleTouch() override { return characterIdleTouch; }
  bool IsStartLanding() override { return startLanding; }
  void SetQuestIcon() override { CallIfSet(setQuestIcon); }
  void CheckNextQuest() override { CallIfSet(checkNextQuest); }
  std::shared_ptr<cFloat> CreateFloat(int iIndex) override { return CallIfSet(createFloat, iIndex); }
  void ResetWaitTime(engine::GameObject& floatObject) override { CallIfSet(resetWaitTime, floatObject); }
  /// The redraw, popup and cast operations, in order.
  std::vector<std::string> calls;
  // The flag is part of the recorded text, so comparing the list also checks the argument.
  void SetInventory(bool autoBtnCheck) override {
    calls.push_back(autoBtnCheck ? "SetInventory(true)" : "SetInventory(false)");
  }
  void SetCastingEffect() override { calls.push_back("SetCastingEffect"); }
  void SetStartTension() override { calls.push_back("SetStartTension"); }
  void ResetAutoFishingUI() override { calls.push_back("ResetAutoFishingUI"); }
  void CloseFishPopup(const std::string& popUpType) override {
    calls.push_back("CloseFishPopup(" + popUpType + ")");
  }
  void ShowFishPopup(const std::string& popUpType) override {
    calls.push_back("ShowFishPopup(" + popUpType + ")");
  }
  // Arguments are joined with bare commas and not escaped: a, b, c, d and 5 are recorded as
  // "SetSupplyPupupData(a,b,c,d,5)". A comma inside an argument looks the same as a separator, so
  // expectations are clearest with values that have none.
  void SetSupplyPupupData(const std::string& text1, const std::string& text2, const std::string& itemName,
                          const std::string& itemIcon, const std::string& price) override {
    calls.push_back("SetSupplyPupupData(" + text1 + "," + text2 + "," + itemName + "," + itemIcon + "," +
                    price + ")");
  }
  void SetNoLastSupplyItem(const std::string& text1, const std::string& text2) override {
    calls.push_back("SetNoLastSupplyItem(" + text1 + "," + text2 + ")");
  }
};

// The fish placement operations go to hooks because they pass a live object, which the test may
// want to inspect or change. The operations that answers trigger are recorded as text instead.
struct FakeFight final : IFight {
  using Interface = IFight;
  std::function<void(engine::GameObject&)> setLandingFishX;
  std::function<void(engine::GameObject&)> setReleaseFish;
  std::function<void(engine::GameObject&)> setLandingFish;
  void SetLandingFishX(engine::GameObject& fish) override { CallIfSet(setLandingFishX, fish); }
  void SetReleaseFish(engine::GameObject& fish) override { CallIfSet(setReleaseFish, fish); }
  void SetLandingFish(engine::GameObject& fish) override { CallIfSet(setLandingFish, fish); }
  // One state for all fish: the object passed to GetFishState is ignored, so two fish cannot
  // report different states through this fake.
  eFightingFishState fishState = eFightingFishState::eFightingFishState_Normal;
  eFightingFishState GetFishState(engine::GameObject&) override { return fishState; }
  std::function<void()> showResultExp;
  void ShowResultExp() override { CallIfSet(showResultExp); }
  // Fishing answers: `calls` records them.
  std::vector<std::string> calls;
  // std::to_string prints a float with six decimals, so a tension of 0.5 is recorded as
  // "SetReelStartTension(0.500000)". Expected texts have to be written in that form.
  void SetReelStartTension(float tension) override {
    calls.push_back("SetReelStartTension(" + std::to_string(tension) + ")");
  }
  // Both tables are recorded in full and left unread, so a test can check that the text from an
  // answer arrives unchanged.
  void ReadRageTables(const std::string& rageTable, const std::string& rageValueTable) override {
    calls.push_back("ReadRageTables(" + rageTable + "," + rageValueTable + ")");
  }
  void SetReleaseBtn() override { calls.push_back("SetReleaseBtn"); }
  void StartRetryWait() override { calls.push_back("StartRetryWait"); }
};

/// The my-info screen: `calls` records its redraws and the skill names it is given.
struct FakeAquarium final : IAquarium {
  using Interface = IAquarium;
  // Receives the fish object by reference with everything needed to dress it, so a hook can note
  // the values or alter the object. Without it the fish is left as it was.
  std::function<void(engine::GameObject&, int, const std::string&, const std::string&, const std::string&,
                     int)>
      setAquaFish;
  // Receives the mission flag, so a test can return a different panel for each case. It yields
  // null while unset.
  std::function<engine::GameObject*(bool)> fishInfoPanel;
  void SetAquaFish(engine::GameObject& fish, int index, const std::string& seq, const std::string& height,
                   const std::string& fileName, int pattern) override {
    CallIfSet(setAquaFish, fish, index, seq, height, fileName, pattern);
  }
  engine::GameObject* FishInfoPanel(bool mission) override { return CallIfSet(fishInfoPanel, mission); }
  std::function<void(int)> sendFriendAquaCasting;
  void SendFriendAquaCasting(int fishSeq) override { CallIfSet(sendFriendAquaCasting, fishSeq); }
};

// Just the two panel redraws reach `calls`. The requests and the other operations go to their
// hooks, so an empty list does not mean that the shop was never called.
struct FakeShop final : IShop {
  using Interface = IShop;
  std::function<void()> sendLevShop;
  std::vector<std::string> calls;  ///< the worn-slot redraws, in order
  void SendLevShop() override { CallIfSet(sendLevShop); }
  std::function<void(const std::string&)> sendDirectBuyInfo;
  void SendDirectBuyInfo(const std::string& store) override { CallIfSet(sendDirectBuyInfo, store); }
  std::function<void()> myEquipItemDetailInfo;
  std::string selectCtg;
  void MyEquipItemDetailInfo() override { CallIfSet(myEquipItemDetailInfo); }
  std::string SelectCtg() override { return selectCtg; }
  std::function<void()> setUserInfoData;
  void SetUserInfoData() override { CallIfSet(setUserInfoData); }
  void SetEquipPenal() override { calls.push_back("SetEquipPenal"); }
  void SetSupplyItemPenal() override { calls.push_back("SetSupplyItemPenal"); }
  // Keeps a copy of the list for each call, in order. Its size is the number of set-ups, and one
  // with an empty product list still adds an entry.
  std::vector<std::vector<std::string>> storeInits;  ///< the product lists of each store set-up
  void SingleTonInit(const std::vector<std::string>& iap_ids) override { storeInits.push_back(iap_ids); }
};

// Most operations forward to hooks. The Kakao list is recorded and the viewed hair id is a plain
// field, so those two need no hook to be observed or answered.
struct FakeSocial final : ISocial {
  using Interface = ISocial;
  std::function<void(engine::GameObject&)> resetFriendship;
  void ResetFriendship(engine::GameObject& friendInfoManager) override {
    CallIfSet(resetFriendship, friendInfoManager);
  }
  std::function<void()> sendMailNoteList;
  std::function<void()> sendMailGiftList;
  void SendMailNoteList() override { CallIfSet(sendMailNoteList); }
  void SendMailGiftList() override { CallIfSet(sendMailGiftList); }
  // Passes the category, price and currency as three separate texts, in the order the interface
  // gives them, so a hook can check each one.
  std::function<void(const std::string&, const std::string&, const std::string&)> setMailNoInvenPopup;
  std::function<void(const std::string&)> sendMailItemGet;
  void SetMailNoInvenPopup(const std::string& ctg, const std::string& nextPrice,
                           const std::string& nextCurrency) override {
    CallIfSet(setMailNoInvenPopup, ctg, nextPrice, nextCurrency);
  }
  void SendMailItemGet(const std::string& seq) override { CallIfSet(sendMailItemGet, seq); }
  std::vector<std::string> kakaoFriendLists;  ///< each "friend_kakao" list sent, in order
  void SendKakaoFriend(const std::string& friendList) override { kakaoFriendLists.push_back(friendList); }
  // Returned as it stands and never changed by this fake; it is empty until the test sets it.
  std::string viewedHairSeq;
  std::string ViewedHairSeq() override { return viewedHairSeq; }
};

// Combines hooks, quest data that the test fills in, and one operation that leaves a trace in the
// shared session. The quest lookups work on the vectors below, so a test supplies data for them
// instead of functions.
struct FakeProgress final : IProgress {
  using Interface = IProgress;
  std::function<void(bool)> showLevelPopUp;
  std::function<void(const std::string&, engine::GameObject&)> showTutorial;
  void ShowTutorial(const std::string& tutorialIndex, engine::GameObject& tutorialObj) override {
    CallIfSet(showTutorial, tutorialIndex, tutorialObj);
  }
  std::function<void(const std::string&)> startTutorial;
  std::function<void()> sendIndexBook;
  std::function<void()> playAnimationIndexBookFish;
  void ShowLevelPopUp(bool landing) override { CallIfSet(showLevelPopUp, landing); }
  void StartTutorial(const std::string& tutorialIndex) override { CallIfSet(startTutorial, tutorialIndex); }
  void SendIndexBook() override { CallIfSet(sendIndexBook); }
  std::function<void()> sendAttendanceInfo;
  std::function<void()> sendHottimeInfo;
  void SendAttendanceInfo() override { CallIfSet(sendAttendanceInfo); }
  void SendHottimeInfo() override { CallIfSet(sendHottimeInfo); }
  std::function<void(engine::GameObject&)> setRaidListInMenu;
  void SetRaidListInMenu(engine::GameObject& raidButton) override {
    CallIfSet(setRaidListInMenu, raidButton);
  }
  void PlayAnimationIndexBookFish() override { CallIfSet(playAnimationIndexBookFish); }
  std::function<void(engine::GameObject&, int, const std::string&, const std::string&, const std::string&)>
      setIndexBookFish;
  std::function<void(const std::string&, engine::GameObject&)> setIndexBookDetailFish;
  std::function<void()> checkCompQuest;
  void CheckCompQuest() override { CallIfSet(checkCompQuest); }
  void SetIndexBookFish(engine::GameObject& fish, int index, const std::string& fileName,
                        const std::string& collected, const std::string& fishID) override {
    CallIfSet(setIndexBookFish, fish, index, fileName, collected, fishID);
  }
  void SetIndexBookDetailFish(const std::string& fileName, engine::GameObject& fish) override {
    CallIfSet(setIndexBookDetailFish, fileName, fish);
  }
  std::function<void(const std::string&, const std::string&)> sendTutorialComplete;
  std::function<void(const std::string&)> sendTutorialItemCreate;
  void SendTutorialComplete(const std::string& type, const std::string& tutorialIndex) override {
    CallIfSet(sendTutorialComplete, type, tutorialIndex);
  }
  void SendTutorialItemCreate(const std::string& tutorialIndex) override {
    CallIfSet(sendTutorialItemCreate, tutorialIndex);
  }
  /// The quests in progress and the main-quest table rows the quest lookups answer from.
  std::vector<EnableQuestInfo> enableQuests;
  // Searched by GetMainQuestInfo in this order. The rows are not required to be unique, so among
  // duplicates the earlier one wins.
  std::vector<QuestInfo> mainQuests;
  // Returns a copy, so code that edits the list it receives does not change what later queries
  // answer.
  std::vector<EnableQuestInfo> EnableQuestlist() override { return enableQuests; }
  // World, stage and number must all match, compared as text: "1" does not find a row numbered
  // "01". The first match is returned as a copy, and with no match, or an empty table, the result
  // is nullopt, not a blank quest.
  std::optional<QuestInfo> GetMainQuestInfo(const std::string& world, const std::string& stage,
                                            const std::string& Qnum) override {
    for (const QuestInfo& q : mainQuests)
      if (q.world == world && q.stage == stage && q.num == Qnum) return q;
    return std::nullopt;
  }
  // Like the real report, it leaves its screen in SendScene and a pending "quest_exec" record
  // (whose text is the quest id and the region argument).
  void SendQuestExec(eScene scene, int questid, const std::string& region_stage) override;
  std::vector<std::string> raidInits;  ///< "hp,seq" per "super_raid_init"
  void SendRaidInit(const std::string& fishHP, const std::string& fishSeq) override {
    raidInits.push_back(fishHP + "," + fishSeq);
  }
};

/// Records the my-info and fishing-scene redraws by name, in call order.
struct FakeInventory final : IInventory {
  using Interface = IInventory;
  // These three actions go to hooks and are not added to `calls`; the redraws further down are.
  std::function<void()> sellMyItem;
  std::function<void()> buyInventory;
  std::function<void()> repairOk;
  void SellMyItem() override { CallIfSet(sellMyItem); }
  void BuyInventory() override { CallIfSet(buyInventory); }
  void RepairOk() override { CallIfSet(repairOk); }
  std::vector<std::string> calls;
  void SetMyItemEquip() override { calls.push_back("SetMyItemEquip"); }
  void SetMyItemSupply() override { calls.push_back("SetMyItemSupply"); }
  void SetWornSkillName(const std::string& category, const std::string& itemID) override {
    calls.push_back("SetWornSkillName(" + category + "," + itemID + ")");
  }
  // A stored value that SetSelectedCategory replaces and SelectedCategory returns, so a category
  // chosen by the code is seen by its next query. ResetItemTap is just recorded and does not clear
  // it.
  std::string selectedCategory;
  // Starts as true, unlike the other flags here, which default to false. SetEquipNoEquip stores
  // its `fromGrid` argument in it unchanged.
  bool equipNoEquip = true;
  // Shared with `lastNext` by both create operations and overwritten each time. They show the
  // slots of the latest call, and the last create entry in `calls` tells which operation that was.
  // Before any call they hold default values.
  CurSlotInfo lastSlot;
  NextSlotData lastNext;
  void ResetItemTap() override { calls.push_back("ResetItemTap"); }
  void CreateItemPenal(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) override {
    calls.push_back("CreateItemPenal");
    lastSlot = emptySlot;
    lastNext = nextSlot;
  }
  void CreateSupplyItem(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) override {
    calls.push_back("CreateSupplyItem");
    lastSlot = emptySlot;
    lastNext = nextSlot;
  }
  void CreateCuponItem() override { calls.push_back("CreateCuponItem"); }
  // The panel passed in is not recorded, so the entry shows that the redraw happened but not on
  // which object. The unwear operations below do note their panel.
  void CreateIngameItemPenal(engine::GameObject&) override { calls.push_back("CreateIngameItemPenal"); }
  void CreateIngameSupplyPenal(engine::GameObject&) override { calls.push_back("CreateIngameSupplyPenal"); }
  std::string SelectedCategory() override { return selectedCategory; }
  void SetSelectedCategory(const std::string& category) override { selectedCategory = category; }
  void SetEquipNoEquip(bool fromGrid) override { equipNoEquip = fromGrid; }
  void ShowEquipDetail() override { calls.push_back("ShowEquipDetail"); }
  void ShowCosDetail() override { calls.push_back("ShowCosDetail"); }
  void ShowSkillDetail() override { calls.push_back("ShowSkillDetail"); }
  void ShowUseDetail() override { calls.push_back("ShowUseDetail"); }
  void StatusDiaplay(engine::GameObject&) override { calls.push_back("StatusDiaplay"); }
  bool EquipNoEquip() override { return equipNoEquip; }
  void HideDetailPopup() override { calls.push_back("HideDetailPopup"); }
  // Stores the panel's name and not a pointer, so the entry can still be compared after the panel
  // is destroyed. A panel named "Slot" gives "IngameUnWearAcc(Slot)"; two panels of the same name
  // cannot be told apart.
  void IngameUnWearAcc(engine::GameObject& panel) override {
    calls.push_back("IngameUnWearAcc(" + panel.name() + ")");
  }
  void IngameUnWearGbait(engine::GameObject& panel) override {
    calls.push_back("IngameUnWearGbait(" + panel.name() + ")");
  }
  void GBaitUnWear(engine::GameObject& panel) override {
    calls.push_back("GBaitUnWear(" + panel.name() + ")");
  }
};

// Defined outside the struct and marked `inline`, since several test files can include this header
// and a plain definition would then be duplicated at link time.
inline void FakeProgress::SendQuestExec(eScene scene, int questid, const std::string& region_stage) {
  SharedObject2* so = SharedObject2::GetInstance();
  // Overwrites the scene left by an earlier send, so code that reads SendScene afterwards sees the
  // report's scene.
  so->SendScene = scene;
  // Appended to the list without removing anything, so two reports leave two pending records.
  // Quest 12 with region argument "3_4" is kept as "12 3_4": plain text for a test to compare, not
  // a JSON body.
  so->m_SendPacketList.push_back(PacketData{
      .m_ReqID = "quest_exec", .m_PackData = std::to_string(questid) + " " + region_stage, .m_Scene = scene});
}

}  // namespace testenv
