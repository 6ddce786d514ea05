#pragma once
// Process-wide session and UI state: what every screen, click handler, request builder
// and response handler reads and writes directly. A bag of public fields with their
// start values and a few small operations.
//
// Each group names the library that owns it, which writes it. A write from another library
// is on scripts/check-state-allow.txt, so the coupling is seen; scripts/check-state checks it.
//
// Text that "starts absent" is an engine::OptString and stays apart from the empty
// text. Scene objects are weak handles that read as absent once destroyed. Objects of
// later subsystems are held by reference and only declared here.
#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/records/AniInfo.h"
#include "core/records/BaitInfo.h"
#include "core/records/BodyPart.h"
#include "core/records/CostumeInfo.h"
#include "core/records/EquipInfo.h"
#include "core/records/IconAndCate.h"
#include "core/records/LANDINGFAIL.h"
#include "core/records/PacketData.h"
#include "core/records/SkillInfo.h"
#include "core/records/TotalInfo.h"
#include "core/records/UseInfo.h"
#include "core/records/eFightingFishState.h"
#include "core/records/eScene.h"
#include "core/records/eSellFish.h"
#include "core/resources/ResourceManagementScheme.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/OptString.h"

// Records and components of later subsystems, held by reference.
struct cFishInfo;
class CheckFishingState;
class GiftBtn;
class KakaoFriendData;
struct AquariumInfo;
struct CompQuestInfo;
struct JustEquipItem;
struct LoadingFish;
struct NextMaxGrowItemData;

// Enumerations of later subsystems, held by value; each owner defines its members
// as `enum class X : int { ... }`.
enum class eLuckTapNum : int;
enum class AquaKind : int;
enum class AquaEvent : int;

class SharedObject2 {
 public:
  /// Stack of scene objects; the top is back().
  using ObjectStack = std::vector<engine::Weak<engine::GameObject>>;
  /// Id map of an item table: id text to the decimal text of a list position.
  using TextTable = std::unordered_map<std::string, std::string>;

  /// The single instance, created with the start values on first use (thread-safe).
  static SharedObject2* GetInstance();

  SharedObject2() = default;
  SharedObject2(const SharedObject2&) = delete;
  SharedObject2& operator=(const SharedObject2&) = delete;
  /// Puts the single instance back to its start values, at the same address (tests).
  static void ResetForTests();

  /// Where documents and models come from (the field resourceManagement).
  ResourceManagementScheme ResourceScheme() const { return resourceManagement; }
  void SetResourceScheme(ResourceManagementScheme scheme) { resourceManagement = scheme; }

  /// Asks for the scroll view holding `grid` to be reset on the next CheckGrid.
  /// An absent grid is ignored and leaves an earlier request in place.
  void ResetGrid(engine::GameObject* grid);
  /// Per frame: runs a pending scroll reset once, then forgets it.
  void CheckGrid();
  /// The animation file named `filename` if the animation list holds it, else "".
  std::string GetAnimationFileCheck(const std::string& filename) const;
  /// Puts the tutorial back to its start so the next account begins it afresh.
  void InitAllFlags();

  // Process-wide fields (owner: net). The receive path bumps recvcount and reads
  // ShowNetworkPacket on network threads.
  static inline int sendcount = 1;
  static inline std::atomic<int> recvcount{1};
  static inline int recvcheck = 1;

  std::vector<PacketData> m_SendPacketList;
  std::atomic<bool> ShowNetworkPacket{true};

  // The aquarium shown (owner: aquarium).
  static inline std::string curAquarium;

  // Requests, packet log and the waiting indicator (owner: net).
  bool m_IsSendPacket = false;
  bool m_ShowIndicator = true;
  bool PacketTimeLog = false;
  bool g_RecordPacketTime = true;
  bool NetErrorCasting = false;
  std::string m_PacketData;
  float m_PacketWaitTime = 0;
  eScene SendScene = eScene::SCENE_DEFAULT;

  // The store purchase in flight (owner: shop).
  std::string purchase_id;
  std::string currentIapId;
  bool IsOneTouch = false;  ///< a cash purchase is under way

  // Scenes and loading (owner: app).
  std::string NextScene;
  std::string m_BeforScene;
  std::string currentScene;
  std::string LoadingBackName;
  std::string m_LoadingTipIndex;
  bool IsSceneMove = false;
  bool showwaitloadingback = false;
  bool waitforloading = false;
  bool FakeLoadingDone = false;
  bool FakeLoadingDone2 = false;
  bool g_LoadingFlag = false;
  bool g_FakeLoadingFlag = false;
  bool ResetUIFlag = true;
  bool m_AllRefresh = false;
  int loadingidx = 1;
  float waitforloadingtime = 0;
  float FakeLoadingTime = 0;
  engine::Weak<engine::GameObject> FakeLoadingFish;
  engine::Weak<engine::GameObject> g_LoadingFishObj;
  std::shared_ptr<LoadingFish> g_LoadingFish;
  ResourceManagementScheme resourceManagement = ResourceManagementScheme::RESOURCES;

  // The animation list, filled by its table loader (owner: data).
  std::vector<std::shared_ptr<AniInfo>> AnimationList;  ///< rows of the animation list table

  // Entering the fishing scene and its camera (owner: fishing/session).
  std::string m_CameraAniScene;
  bool FirstEnterIngame = false;
  bool InGameScreen = false;

  // Screen geometry and list scrolling (owner: core).
  int m_HeightValue = 480;
  int m_OriPhoneWidth = 0;
  int m_OriPhoneHeight = 0;
  bool m_FullScreen = false;
  bool GridReset = false;
  float m_ViewPortX = 0;
  float m_ViewPortY = 0;
  engine::Weak<engine::GameObject> SelectGrid;

  // The direct-buy offer's atlas (owner: app).
  engine::Weak<engine::GameObject> obj_directBuyAtlas;
  bool directBuyAtlasDone = false;  ///< the atlas request has ended, found or not: stop waiting

  // Options and push preferences (owner: app).
  bool m_StateVib = false;
  bool m_FishStateChange = true;
  bool g_OptionKakaoMyServer = false;
  float m_StateVibTime = 0;
  float m_VibTimeTemp = 0;
  std::string m_StateVibIndex;
  std::string g_PushNotice;
  std::string g_PushMail;
  std::string g_KakaoMessageBlock;
  std::string g_PushFriendReq;
  std::string g_PushSuperRaid;
  std::string g_PushNibble;

  // Options read from the settings (owner: core).
  bool m_EffectSoundMute = true;
  bool m_BgmSoundMute = true;
  bool m_VibFlage = true;
  bool g_OptionFirst = true;
  bool g_OptingSecond = true;

  // Account, login and character creation (owner: app).
  std::string UserID;
  std::string CompanyID;
  std::string g_PCAccount;  ///< from the guest-check answer; no account is built in
  std::string g_ClientRedirectURL = ClientRedirectURL();  ///< from the setting "kakao.app_key"; "" without it
  std::string g_AppleReqYN;
  std::string ChangeNickName;
  std::string CharacterGender;
  bool g_GuestLogin = false;
  bool g_LogOut = false;
  bool g_AlreadyLogin = false;
  bool g_KakaoLogOut = false;
  bool g_ChangeGuestKakao = false;
  bool g_KakaoSupportedDevice = false;
  bool IsCharacterCreate = false;
  bool _16_10 = false;

  // Character model and parts being shown (owner: character).
  bool SetParts = false;
  bool m_HairAndAccessory = false;
  std::string rod_ID;
  std::string hair_ID;
  std::string upper_ID;
  std::string pants_ID;
  std::string m_HairAcc;
  std::string m_EqupRodId;
  std::string m_FloatId;
  std::string m_FreeViewItemPartsNum = "-1";
  BodyPart selectBodyPart = BodyPart::Rod;
  engine::Weak<engine::GameObject> ins_actor;
  engine::Vector3 m_CurCharPos;

  // Item tables filled by the table loaders (owner: data).
  std::vector<EquipInfo> equipList;
  std::vector<CostumeInfo> costumeList;
  std::vector<UseInfo> useList;
  std::vector<BaitInfo> baitList;
  std::vector<SkillInfo> skillList;
  std::vector<TotalInfo> equipListEx;
  std::vector<TotalInfo> costumeListEx;
  std::vector<TotalInfo> supplyListEx;
  std::vector<IconAndCate> LIconCate;
  TextTable HashTableEquip;
  TextTable HashEquipShop;
  TextTable HashTableCos;
  TextTable HashCosShop;
  TextTable HashTableUse;
  TextTable HashUseShop;
  TextTable HashTableBait;
  TextTable HashBaitShop;
  TextTable HashTableSkill;
  TextTable HashSkillShop;
  TextTable HashEquipEx;
  TextTable HashCostumeEx;
  TextTable HashSupplyEx;
  TextTable HashProdIDIcon;

  // Back-button stacks, popup queue and other queues (owner: core).
  ObjectStack BackBtnUsePopupStack;
  ObjectStack BackBtnHideObjStack;
  ObjectStack BackBtnShowObjStack;
  std::vector<std::string> m_PopupList;
  int m_PopupListIndex = 0;
  bool blockmessageonce = false;
  std::string g_CurPopupType;

  // Bought items waiting to be worn (owner: character).
  std::deque<std::shared_ptr<JustEquipItem>> JustEquipQue;

  // Completed quests waiting to be reported (owner: progress).
  std::vector<std::shared_ptr<CompQuestInfo>> compQuestQue;
  bool QuestCompPopup = false;
  bool g_QuestComPupUp = false;

  // Tutorial and guides (owner: progress).
  bool TutorialReelBlock = false;
  bool m_IsTutorial = true;
  bool m_StopIngame = true;
  bool m_TutorialHp = true;
  bool m_TutorialReel = true;
  bool m_TutorialAquaBtn = false;
  bool m_TutorialSkillAct = false;
  bool g_TutorialRetry = true;
  bool g_SimiTutorial = false;
  bool g_TutorialFloat = false;
  bool g_MyRoomTutorial = false;
  bool g_MyRoomEnchantTutorial = false;
  bool g_MyRoomTutorialEnchant5 = false;
  bool g_MyRoomEnchantYN = false;
  bool g_MyRoomSkillEnchantTutorial = false;
  bool g_MyRoomSkillEnchantDone = false;
  bool g_MyRoomSkillTutorialYN = false;
  bool g_CheckTutorial_5 = false;
  bool g_TutorialQuestShow = false;
  bool g_TutorialCompPupUp = false;
  bool g_ItemTutorial = false;
  bool g_Tutorial8 = false;
  bool g_TutorialReRe = false;
  bool g_TutorialNoReward = false;
  bool g_LastTutorialQuestPupUpBtn = false;
  bool g_TutorialNoBaitFlage = false;
  bool g_TuturialStopFlage = false;
  bool g_Tutorial67 = false;
  bool isCheckedTuto8Bait = false;
  bool autobaittutorialEquip = false;
  bool ShowHelpOnce = false;
  bool ShowFishHelpTxt = false;
  bool g_AutoGuide = false;
  bool g_GbaitGuide = false;
  bool g_AutoGuideStart = false;
  bool g_GBaitGuideStart = false;
  bool g_SuperRaidGuide = false;
  bool g_SuperRaidGuideFighting = false;
  bool g_SuperRaidGuideAppear = false;
  bool g_SuperRaidGuideCasting1 = true;
  std::string m_TutorialIndex;
  std::string m_TutorialFish = "f109_08_06";
  std::string g_TutorialNum = "0";
  std::string g_TutorialType;
  std::string g_CurTutorialIndex;
  std::string g_TutorialNibbleIndex;
  float ShowFishHelpTime = 0;

  // Stage, casting and float (owner: fishing/session).
  int current_region = 0;
  int m_FishsingCnt = 0;
  std::string g_CurStageIndex;
  std::string g_CurRegionIndex;
  std::string stageback;
  std::string stageground;
  std::string strWaterName;
  std::string SelectFloatName;
  std::string g_NibbleStageID;
  std::string g_NibbleRegionID;
  bool FirstStageShowPopup = false;
  bool FloatSink = false;
  bool bCasting = false;
  bool bCastingSound = false;
  bool bNiceCasting = false;
  bool bNiceCastingWait = false;
  bool m_CastingBtn = false;
  bool m_CastingFlage = true;
  bool m_CastingPacketDone = false;
  bool m_StartFlyFloatFlage = true;
  bool m_StartDropFloatFlage = true;
  bool m_DropFloat = false;
  bool g_DoubleCasting = true;
  bool g_NiceCasting = false;
  bool g_LuckCasting = false;
  bool m_IsLuckyCasting = false;
  bool g_CasttingFalse = false;
  bool g_CastingFailAniFlage = false;
  bool g_IsNibbleFising = false;
  bool g_ClickAutoNibble = false;
  bool g_FishingNotAuto = false;
  bool m_EquipGBait = false;
  bool g_BasicBaitPopUp = false;
  bool g_BasicBaitCheckBox = false;
  bool LastBait = false;
  bool LastBaitRelease = false;
  float fNiceCastingWaitTime = 0;
  float m_StartFlyFloatTime = 0;
  float m_StartFlyFloatDropTime = 0;
  engine::Weak<engine::GameObject> g_FloatObject;
  std::vector<engine::Weak<engine::GameObject>> m_StageFishObjectList;
  engine::Weak<CheckFishingState> g_CheckFishingState;

  // Worn bait, line and ground bait (owner: character).
  std::string g_UseGBaitID;
  std::string g_UseGBaitGrade;
  std::string g_UseBaitID;
  std::string g_UseBaitGrade;
  std::string g_LastBaitID;
  std::string g_LastGBaitID;
  std::string g_LastBaitGrade;
  std::string g_LastGBaitGrade;
  std::string g_LastLineID;
  std::string g_LastLineGrade;
  std::string m_LastLineID;
  std::string m_LastBaitID;
  std::string m_EmptySupplyItem;
  std::string currbaitqty;
  std::string SavedBaitID;
  std::string SavedBaitQty;
  std::string g_BeforChumID = "NoChum";
  std::string g_CurrChumID;
  std::string g_GBaitEffectID;
  bool g_UseGBait = false;
  bool g_StageBait = false;
  bool g_UseBait = false;
  bool g_LastBait = false;
  bool g_LastGBait = false;
  bool g_LastBaitFlage = false;
  bool g_LastGBaitFlage = false;
  bool g_LastLineFlage = false;
  bool IngameBaitChange = false;
  bool RecvLastBait = false;
  bool g_ChumOnFlage = true;
  bool g_ChumEmptyFlage = false;
  bool g_FastGBait = false;
  bool m_GBaitUnWear = false;

  // Auto fishing (owner: fishing/session).
  bool IsAutoCasting = false;
  bool AutoNeedle = false;
  bool AutoNeedleFighting = false;
  bool AutoLandingSuccess = false;
  bool AutoRelease = false;
  bool AutoPopupStart = false;
  bool AutoResultNumberCount = false;
  bool bAutoCastingBar = false;
  bool bAutoCatchWait = false;
  bool bAutoCatchWait2 = false;
  bool waitAutoFishingPopup = false;
  bool currentAuto = false;
  bool superraidautocancel = false;
  bool bAutoRetry = false;
  int AutoPopupCount = 0;
  double AutoResultNumberCountTime = 0;  ///< engine time of the result countdown's start
  float AutoCastingBarTime = 0;
  float AutoCatchWaitTime = 0;
  float AutoCatchWaitTime2 = 0;

  // The fishing scene's auto-bait shop (owner: shop).
  bool g_AutoBaitShop = false;
  std::string g_AutoBaitShopPrice;
  std::string g_AutoBaitShopCurrency;
  std::string g_AutoBaitShopProdID;

  // Fight (owner: fishing/fight).
  bool bReelRoll = false;
  bool g_ReleaseFish = false;
  bool BigTension = false;
  bool m_Skill1 = false;
  bool m_Skill1Use = false;
  bool m_Skill2 = false;
  bool m_Skill2Use = false;
  bool m_Skill3 = false;
  bool m_Skill3Use = false;
  bool m_UseSkill1 = false;
  bool m_UseSkill2 = false;
  bool m_UseSkill3 = false;
  bool m_Holding = false;
  bool comboDamage_X2 = false;
  bool comboDamage_X3 = false;
  bool comboDamage_X4 = false;
  bool comboDamage_X5 = false;
  bool comboDamage_X6 = false;
  bool comboDamage_X7 = false;
  bool comboDamage_X8 = false;
  bool comboDamage_X9 = false;
  bool comboDamage_X10 = false;
  bool comboDamage_X11 = false;
  bool comboDamage_X12 = false;
  bool comboDamage_X13 = false;
  bool comboDamage_X14 = false;
  bool comboDamage_X15 = false;
  bool comboDamage_X16 = false;
  bool comboDamage_X17 = false;
  bool comboDamage_X18 = false;
  bool comboDamage_X19 = false;
  bool comboDamage_X20 = false;
  bool g_IsHeightTensionDamage = false;
  bool g_IsCacthDamage = false;
  bool g_SkillAniPlaying = false;
  bool TargetFishFail = false;
  bool GreadFishFail = false;
  float FightingFishX = 0;
  float m_CurTensionValue = 0;
  float m_CurFishDistance = 0;
  float m_FinalTensionGrowValue = 0;
  int perfact = 0;
  int great = 0;
  int nice = 0;
  int normal = 0;
  eFightingFishState m_BeforFishState = eFightingFishState::eFightingFishState_None;

  // The hooked fish, as the bite's answer gives it (owner: fishing/session).
  bool bFight = false;
  bool bWaitFightFail = false;
  bool g_ChangeFishPatten = false;
  bool ClickCatch = false;
  engine::OptString curFishID;
  engine::OptString curFishSeq;
  engine::OptString strHeight;
  engine::OptString curFishSellCost;
  engine::OptString curFishRetryCost;
  engine::OptString curFishType;
  engine::OptString GoldPerHour;
  engine::OptString time_limit;
  engine::OptString m_CurFishLife;
  std::string g_CurFishName;
  std::string g_CurFishGrade;
  std::string g_FishClass;
  float curFishHeight = 0;
  float curFishWeight = 0;
  float curFisHp = 0;
  float g_RaidFishCurHP = 0;
  float m_FishFactor = 0;
  float curFishMaxHP = 0;
  float m_CurFishStrength = 0;
  float m_CurFishBasicMoveValue = 0;
  float m_CurFishMaxTension = 0;
  float m_PlayerCurTension = 0;
  float m_CurReelingSpeed = 0;
  float m_TensionRecovery = 0;
  float m_BasicTensionGrow = 0;
  int curFishRarity = 0;
  int curFishGrade = 0;
  std::shared_ptr<cFishInfo> m_FishInfo;

  // Fish models loading into the fishing scene (owner: app).
  bool IsInGameLoadingFish1 = false;
  bool IsInGameLoadingFish2 = false;
  engine::Weak<engine::GameObject> m_CurLoadFishObject;
  engine::Weak<engine::GameObject> InGameLoadingFish1;
  engine::Weak<engine::GameObject> InGameLoadingFish2;

  // Landing, result, sale and experience (owner: fishing/session).
  engine::OptString curAddExp;
  engine::OptString curQuestExp;
  engine::OptString topUserID;
  engine::OptString topUserFishHeight;
  engine::OptString topUserGrade;
  engine::OptString g_UserRankPoint;
  engine::OptString FishingDoneSuccess;
  std::string m_SellCost = "0";
  std::string g_CurExp;
  std::string g_MaxExp;
  bool levelUp = false;
  bool m_FishDone = false;
  bool bNewFish = false;
  bool bNewRecord = false;
  bool bCatch = false;
  bool bCatchfailWait = true;
  bool bRetry = false;
  bool g_Retry = false;
  bool g_RetryBtnClick = false;
  bool m_FishgSuccess = false;
  bool m_LandingX = false;
  bool m_SellCostEffect = false;
  bool g_FishLanding = false;
  bool g_LandingPacketDone = false;
  bool g_MainInfoIngameDone = false;
  bool raidFishItemGet = false;
  bool g_ExpBonus = false;
  bool g_GoldBonus = false;
  float fWaitCameraTime = 0;
  float fCatchFailTime = 0;
  eSellFish status_SellFish{};

  // The failed landing and the landed fish's result (owner: fishing/fight).
  int CurLandingFishGrade = 0;
  std::shared_ptr<cFishInfo> CurLandingFish;
  LANDINGFAIL LandingFail{};

  // A landed fish kept in or sold from an aquarium (owner: aquarium).
  std::string g_SumSellCost;
  std::string AddToAquaFailFish;
  std::string AddToAquaFailFishName;
  std::string AddToAquaFailFishCost;
  bool AddToAquaFail = false;
  bool AuariumInSell = false;

  // Raids (owner: fishing/session).
  bool g_IsRaidFish = false;
  bool g_RaidAlarmFlage = false;
  bool g_RaidGiveUpBtn = false;
  bool g_RaidBtnSetFlage = false;
  bool g_RaidGoBtn = false;
  bool g_RaidStart = false;
  bool g_IsSuperRaid = false;
  bool g_SuperRaidInvite = false;
  bool g_SuperRaidFishUIResetFlage = false;
  bool g_SuperRaidClickOrCasting = false;
  std::string m_RaidLife;
  std::string g_FriendRaidFishSeq;
  float m_RaidFishFullLife = 0;
  int g_FriendRaidAccumulateDamage = 0;
  engine::Weak<engine::GameObject> g_RaidList;

  // The raid list and the raid record window (owner: progress).
  std::string g_RaidMaxHP;
  std::string g_RaidCurHP;
  std::string g_SuperRaidFishID;
  std::string g_CurClickRaidFishGrade;

  // Item selection, inventory and repair (owner: inventory).
  engine::OptString SelectMyItemSeq;
  engine::OptString SelectMyItemCtg;
  engine::OptString SelectMyItemIcon;
  engine::OptString SelectMyItemEnchantLv;
  engine::OptString m_SelectMyItemName;
  engine::OptString m_SelectMyITemID;
  engine::OptString g_SlecetMyItemGrade;
  engine::OptString m_EquipMyItemRodGreade;
  engine::OptString m_EquipMyItemLineGreade;
  engine::OptString m_EquipMyItemFloatGreade;
  engine::OptString m_EquipMyItemBaitGreade;
  engine::OptString m_EquipMyItemGBaitGreade;
  engine::OptString m_EquipMyItemUpperGreade;
  engine::OptString m_EquipMyItemPantsGreade;
  engine::OptString m_EquipMyItemHairGreade;
  engine::OptString m_EquipMyItemAccessoryGreade;
  std::string ItemSlotCtg = "-1";
  std::string SelectItemCtg = "-1";
  std::string SelectItemID = "-1";
  std::string SelectItemSeq = "-1";
  std::string SelectItemIcon;
  std::string selectItem3DPrefab;
  std::string selectItemNowCount;
  std::string selectItemMaxCount;
  std::string SelectItemRepairCash;
  std::string SelectItemQty;
  std::string SelectItemSlot;
  std::string m_ExtandInvenCtg;
  std::string g_ExtandInvenCtg;
  std::string g_BasicRodSeq;
  int m_SelectMyItemType = 0;
  int LastEquipEmptySlotNum = 0;
  int LastUseEmptySlotNum = 0;
  int LastCosEmptySlotNum = 0;
  int m_MyRoomClickMenuIndex = 0;
  bool m_ItemExpandBtn = true;
  bool m_ItemListLoading = false;
  bool m_AllRepariEquip = false;
  bool m_AllRepqriAcc = false;
  bool g_RepairInGame = false;
  bool g_ClickInventoryEmpty = false;
  bool IsGetItem = false;
  bool m_NeedLevPupup = true;
  engine::Weak<engine::GameObject> m_IngameInvenObj;

  // The item last worn (owner: character).
  std::string prevEquipItemCtg = "-1";
  std::string prevEquipItemGrade = "-1";
  std::string prevEquipItemName = "-1";

  // The shop's item being shown (owner: shop).
  std::string currentItemGender;
  std::string currentItemCtg;
  std::string currentItemID;
  std::string current3drender;
  std::string currentItemQty;
  std::string g_ClickPeanlName;
  std::string g_ItemReqLev;

  // Enchant, synthesis and growth (owner: upgrade).
  std::string m_ItemCurInchantLev;
  std::string m_CurSkillName;
  std::string g_EnchantSkillKorName;
  std::string g_EnchantSkillIcon;
  std::string g_CurMyEnchantCuponCnt;
  int synthState = 0;
  bool m_ItemGread = true;
  bool m_ItemEnchant = true;
  bool m_ItemEnchanting = false;
  bool m_ItemEnchantSuccess = false;
  bool m_EnchantStart = false;
  bool m_EnchantFlage = false;
  bool m_IsSkillEnchant = false;
  bool m_ClickSkillEnchant = false;
  bool m_IsItemEnchant = false;
  bool m_ClickItemEnchant = false;
  bool m_GrowItemExistence = false;
  std::shared_ptr<NextMaxGrowItemData> g_NextGrowItemData;
  std::shared_ptr<NextMaxGrowItemData> g_MaxGrowItemData;

  // Shops, packages and coupons (owner: shop).
  int shopitem_ctg = 0;
  int shopitemCount = 0;
  int m_LevShopIndex = -1;
  bool shopitemReset = false;
  bool PackCountCheck = false;
  bool PackItemCountSolo = false;
  bool m_LevUpShop = false;
  bool m_ShowLevShop = false;
  bool g_IsPackage = false;
  bool g_BuyGold = false;
  bool g_PackageItemBuy = false;
  bool g_PackagePupUp = false;
  bool g_ClickPackageItemList = false;
  bool g_ClickPackageItemDetailList = false;
  bool g_PackageShopFirstAccect = true;
  bool m_reCoupon = false;
  engine::OptString prod_id;
  engine::OptString g_Currency;
  std::string SelectItemPrice;
  std::string g_SelectItemName;
  std::string g_SelectCouponDesc;
  std::string SelectItemGradeBg;
  std::string g_CurrItemName;
  std::string g_CurrItemPrice;
  std::string g_CurrItemPriceType;
  std::string g_CurrItemGrade;
  std::string g_CurrItemID;
  std::string GlobalShopCtg;
  std::string m_ProdID;
  std::string m_SalePer;
  std::string m_BeforPrice;
  std::string m_AfterPrice;
  std::string m_Currency;
  std::string g_ShopItemID;
  std::string g_ShopItemName;
  std::string g_ShopItemGrade;
  std::string g_ShopDetailItemID;
  std::string g_ShopDetailItemKName;
  std::string g_ShopDetailItemGrade;
  std::string g_PackageProdID;
  std::string g_PackageName;
  std::string g_PackagePrice;
  std::string g_PackageGrade;
  std::string m_CuponItemID;
  std::string p_coupon_qty;
  std::string n_coupon_qty;
  std::string TreasureItemID;

  // Money display (owner: character).
  bool g_ReflashMoney = false;
  std::string g_CurrGoldValue;
  std::string g_CurrCashValue;

  // Lucky machine (owner: shop).
  eLuckTapNum TapNum{};
  int m_TakeItemIndex = 0;
  int m_LuckPlayTime = 0;
  bool m_LuckPlayFlage = false;
  bool m_LuckBallCreateFlage = false;
  bool m_PlayLuck = false;
  bool g_GachaFlage = false;
  bool g_GachaCuponUse = false;
  float m_LuckPower = 0;
  std::string m_LuckCnt = "-1";
  std::string m_LuckTapNum;
  std::string m_LuckType;
  std::string m_LuckTypeCnt;
  std::string g_GachaCurrency;
  std::string g_GachaPrice;

  // Aquariums (owner: aquarium).
  std::string FriendAquaID;
  std::string CurrMissionPointLimitIndex;
  engine::OptString TargetID;
  engine::OptString TargetLv;
  engine::OptString TargetTime;
  std::string eventFishpt;
  std::string prevAquaBack;
  std::string EventAquaMyRank;
  std::string curAccumPoint;
  std::string aquaEventType;
  std::string baseAquaSeq;
  std::string selectAquaSeq;
  std::string buyAquaid;
  std::string m_CurClickFishID;
  std::string m_CurClickAquaSeq;
  std::string m_CurAquaSeq;
  std::string m_AquaListType;
  engine::OptString LastAccess;
  engine::OptString m_TargetLev;
  std::string m_FriendAquaSeqNum;
  std::string g_EventAquaRank;
  std::string CurfriendAquaSeq;
  std::string selectfriendfishName;
  std::string g_AlarmAquaGold;
  std::string g_AlarmAquaFish;
  bool MissionAquaGoalFish = false;
  bool MissionAquaFishSelect = false;
  bool AquaFishSelect = false;
  bool AquaFishLoading = false;
  bool AquaFishTotalLoading = false;
  bool IsMissionAqua = false;
  bool IsFriendAqurium = false;
  bool ClearFishList = true;
  bool FriendAquaBaseInfoSetFlag = true;
  bool g_IsAquarium = false;
  bool g_AquaHavist = false;
  bool g_AddAqua = false;
  bool g_AddEventAqua = false;
  bool bFriendAqua = false;
  int AquaFishLoadingCount = 0;
  int AquaStart = 0;
  int m_CurAquaIndex = 0;
  int m_AquaFishCnt = 0;
  int selectfriendfishseq = -1;
  engine::Weak<engine::GameObject> MissionAquacollectGoal;
  engine::Weak<engine::GameObject> prevSelectAqua;
  engine::Weak<engine::GameObject> baseAqua;
  std::vector<engine::Weak<engine::GameObject>> MissionAquaGoalDummyList;
  AquaKind currAquaKind{};
  AquaEvent currAquaEvent{};
  std::shared_ptr<AquariumInfo> prevSelectAquaInfo;
  std::shared_ptr<AquariumInfo> baseAquaInfo;

  // Friends, mail, rankings and notices (owner: social).
  std::string SelectFriend;
  std::string selectmailseq;
  std::string RecvMailSeq;
  std::string RecvMailItemSeq;
  std::string MailDetailUserName;
  std::string SendRankType;
  std::string g_FollowFriendID;
  std::string g_VisiteFriendCharID;
  std::string m_SelectFirendState;
  std::string g_FriendIDGlobal;
  std::string g_KakaoFriendString;
  std::string g_InviteKakaoAccount;
  std::string g_GiftKakaoFriendAccount;
  std::string g_GiftKakaoFriendAccountToServer;
  std::string g_InviteCount = "0";
  bool g_MailAllGet = false;
  bool g_MainAllGet_NextGet = false;
  bool g_AllMailTakeBtn = false;
  bool g_FollowFrinedFlage = false;
  bool g_EventAquaRanking = false;  ///< the event ranking popup waits for its previous-reward answer
  bool g_VisiteFlage = false;
  bool g_LodingKakaoList = true;
  bool g_InviteKakaoFriend = false;
  bool g_GiftKakaoFriend = false;
  bool NotiRead = false;
  bool ShowNoti = false;
  engine::Weak<engine::GameObject> g_InviteOff;
  engine::Weak<engine::GameObject> g_InviteOn;
  engine::Weak<engine::GameObject> g_GiftOff;
  engine::Weak<engine::GameObject> g_GiftOn;
  engine::Weak<GiftBtn> g_CurGiftBtnScript;
  engine::Weak<KakaoFriendData> g_KakaoFriendData;

  // Quests and the collection book (owner: progress).
  int iQuestMain = 0;
  int iQuestSub = 0;
  int curSelectWorldIdx = 0;  ///< the quest panel's chosen world and stage
  int curSelectStageIdx = 0;
  int maxWorldIdx = 0;  ///< the last world the panel's paging reaches
  int m_CollectionFishCnt = 0;
  int g_StageIndexBookFishCnt = 0;
  int g_AlarmCollection = 0;
  engine::OptString prevQuestList;
  std::string SelectedQuestID = "-1";
  std::string SelectedQuestSeq = "-1";
  std::string g_CompQuestRegionID;
  std::string g_CompQuestStageID;
  std::string g_CompQuestNum;
  std::string g_QuestRewardItemGrade;
  std::string g_BeforQuestRegionID;
  std::string g_BeforQuestStageID;
  std::string g_BeforQuestNum;
  std::string m_NewQuest = "N";
  std::string m_MainQuest = "N";
  std::string IndexBookSelectObj;
  std::string m_IndexBookName;
  std::string m_InStageIndexBooxName;
  std::string m_IndexNum;
  std::string g_CollectionID;
  std::string g_Collected;
  std::string g_IndexBookDetailCollected;
  std::string g_IndexBookDetailFishName;
  bool bStageQuestRecv = false;
  bool g_NewQuestPopUp = false;
  bool g_NextQuestShowFlage = false;
  bool g_ClickQuestExitBtn = false;
  bool g_MainMenuQuestProgressPacketDone = false;
  bool g_MainMenuQuestStagePacketDone = false;
  bool IsIndexBookDetailLoadingFish1 = false;
  bool IsIndexBookDetailLoadingFish2 = false;
  bool g_IndexBookDetail = false;
  bool g_StageIndexBook = false;
  float fCooltimeStart = 0;
  float fCooltime = 0;
  engine::Weak<engine::GameObject> m_StatePenal;
  engine::Weak<engine::GameObject> IndexBookDetailLoadingFish1;
  engine::Weak<engine::GameObject> IndexBookDetailLoadingFish2;
  engine::Weak<engine::GameObject> g_CollectionFishGrid;
  engine::Weak<engine::GameObject> g_StageIndexBookFishGrid;

 private:
  static std::string ClientRedirectURL();
};
