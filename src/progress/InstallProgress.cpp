/*
 * Connects the quest, tutorial, attendance, collection and raid code to the rest of the program
 * along two separate paths. InstallProgress runs the Bind function of each answer module, then
 * installs one shared object behind each of five interfaces. RegisterProgressComponents takes the
 * other path and ties component types, and chosen members of some, to name strings, once per
 * process. Neither path calls the other, so whoever starts the program has to call both.
 * ResetProgressState restores only the state held by QuestInfos and leaves bindings, installed
 * objects and registrations alone.
 */
#include "progress/InstallProgress.h"

#include <memory>

#include "core/interfaces/Subsystems.h"
#include "platform/ComponentRegistry.h"
#include "progress/attendance/AttendanceAnswers.h"
#include "progress/attendance/csPanel_Attendance.h"
#include "progress/collection/CollectionAnswers.h"
#include "progress/collection/CollectionBook.h"
#include "progress/collection/book/ClickRewardBtn.h"
#include "progress/collection/book/IndexBookBaseInfo.h"
#include "progress/collection/book/SelectIndex.h"
#include "progress/collection/book/SelectIndexInfo.h"
#include "progress/collection/book/SendIndexBookFishs.h"
#include "progress/collection/book/indexComp.h"
#include "progress/collection/book/indexbook.h"
#include "progress/collection/detail/Detail_IndexBook.h"
#include "progress/collection/detail/IndexBookAniInit.h"
#include "progress/collection/detail/SelectFishInfo.h"
#include "progress/collection/detail/indexFishDetail.h"
#include "progress/collection/fishlist/ClickStageIndexBook.h"
#include "progress/collection/fishlist/IndexBookSetFish.h"
#include "progress/collection/fishlist/indexFishComp.h"
#include "progress/quest/GlobalQuest.h"
#include "progress/quest/Quest.h"
#include "progress/quest/QuestAnswers.h"
#include "progress/quest/QuestComp.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/QuestSubsystem.h"
#include "progress/quest/RewardPopups.h"
#include "progress/quest/buttons/IconQuestShow.h"
#include "progress/quest/buttons/MainQuestIconComp.h"
#include "progress/quest/buttons/SubQuestIconComp.h"
#include "progress/quest/panel/ListItemChange.h"
#include "progress/quest/panel/MoveToStageSelect.h"
#include "progress/quest/panel/QuestBtn.h"
#include "progress/quest/panel/QuestTabs.h"
#include "progress/quest/panel/WorldChange.h"
#include "progress/quest/popup/QuestClaims.h"
#include "progress/quest/popup/QuestPopupExits.h"
#include "progress/quest/popup/QuestPopupOpeners.h"
#include "progress/quest/popup/questpopup.h"
#include "progress/quest/popups/GlobalQuestPopup.h"
#include "progress/raid/ClickGoRaid.h"
#include "progress/raid/ClickRaidBait.h"
#include "progress/raid/ClickRaidFishListBtn.h"
#include "progress/raid/ClickReward.h"
#include "progress/raid/RaidAnswers.h"
#include "progress/raid/RaidData.h"
#include "progress/raid/RaidRecordAnswers.h"
#include "progress/raid/RaidSubsystem.h"
#include "progress/raid/SuperRaidRecordList.h"
#include "progress/tutorial/ClickTutorialCom.h"
#include "progress/tutorial/ClickTutorialNext.h"
#include "progress/tutorial/TutorialAnswers.h"
#include "progress/tutorial/TutorialItemAnswers.h"
#include "progress/tutorial/TutorialSubsystem.h"
#include "progress/tutorial/guides/Active_guide_casting2.h"
#include "progress/tutorial/guides/CastingGuide2.h"
#include "progress/tutorial/guides/CheckEnchantQuest.h"
#include "progress/tutorial/guides/ClickOverDistance.h"
#include "progress/tutorial/guides/ClickTensionHigh.h"
#include "progress/tutorial/guides/ClickTensionLow.h"
#include "progress/tutorial/guides/TabTest.h"
#include "progress/tutorial/replay/ClickTutorialBtn.h"
#include "progress/tutorial/replay/ClickTutorialFinishBtn.h"
#include "progress/tutorial/replay/ClickTutorialPenal.h"
#include "progress/tutorial/replay/ClickTutorialRe.h"
#include "progress/tutorial/replay/ClickTutorialSkipAndContinue.h"
#include "progress/tutorial/replay/TutorialListAnswer.h"

// Binds the answer handlers first and creates the subsystem objects afterwards. There is no guard
// as in RegisterProgressComponents, so a second call would run every Bind again and install five
// new objects.
void InstallProgress() {
  questanswers::Bind();
  tutorialanswers::Bind();
  tutorialitemanswers::Bind();
  tutoriallistanswer::Bind();
  collectionanswers::Bind();
  // Binds RecvAttendanceInfoOK and RecvHottimeInfo. Attendance has no interface among the installs
  // below, so this call is its only link in this function.
  attendanceanswers::Bind();
  raidanswers::Bind();
  raidrecordanswers::Bind();
  // The object is created here and handed over as a shared pointer under its interface type, so
  // the concrete class has to derive from the interface in the angle brackets. Users then ask for
  // the interface, as csPanel_Attendance does with Subsystems::Get for IScenes.
  Subsystems::Install<IQuests>(std::make_shared<QuestSubsystem>());
  // IRewards gets an object of its own although RewardPopups lives among the quest sources, so
  // swapping QuestSubsystem for another class leaves this one in place.
  Subsystems::Install<IRewards>(std::make_shared<RewardPopups>());
  Subsystems::Install<ITutorial>(std::make_shared<TutorialSubsystem>());
  Subsystems::Install<IRaids>(std::make_shared<RaidSubsystem>());
  Subsystems::Install<ICollectionBook>(std::make_shared<CollectionBook>());
}

// A new process-wide holder in this subsystem needs its own call here to be reset. The flag inside
// RegisterProgressComponents is local to that function and cannot be cleared from here, so
// components are not registered again after a reset.
void ResetProgressState() { QuestInfos::Reset(); }

namespace {

// Has no guard of its own and relies on RegisterProgressComponents to call it behind the done
// flag. A call from elsewhere would register these names a second time.
void RegisterCollectionComponents() {
  using engine::ComponentRegistry;
  // The string repeats the type's spelling, lower case included. The compiler checks the type but
  // not the string, so renaming the class does not change the registered name.
  ComponentRegistry::Register<indexbook>("indexbook");
  // Field pairs a member's name with a pointer to that member. Removing or renaming the member
  // stops the build here, while a misspelled string would still compile.
  ComponentRegistry::Register<IndexBookBaseInfo>("IndexBookBaseInfo")
      .Field("m_IndexUserDataPenal", &IndexBookBaseInfo::m_IndexUserDataPenal);
  // The names now and max are lower case here, but GlobalQuestPopup registers Now and Max. The two
  // sets of strings are not interchangeable.
  ComponentRegistry::Register<SelectIndexInfo>("SelectIndexInfo")
      .Field("Name", &SelectIndexInfo::Name)
      .Field("Desc", &SelectIndexInfo::Desc)
      .Field("now", &SelectIndexInfo::now)
      .Field("max", &SelectIndexInfo::max)
      .Field("gold", &SelectIndexInfo::gold)
      .Field("exp", &SelectIndexInfo::exp)
      .Field("item", &SelectIndexInfo::item)
      .Field("cash", &SelectIndexInfo::cash)
      .Field("icon", &SelectIndexInfo::icon);
  // With no Field call, only the type's name is registered. A member that has to be reachable by
  // name needs its own Field entry, as in SelectIndexInfo above.
  ComponentRegistry::Register<indexComp>("indexComp");
  ComponentRegistry::Register<SelectIndex>("SelectIndex");
  ComponentRegistry::Register<ClickRewardBtn>("ClickRewardBtn");
  ComponentRegistry::Register<SendIndexBookFishs>("SendIndexBookFishs");
  ComponentRegistry::Register<IndexBookSetFish>("IndexBookSetFish");
  ComponentRegistry::Register<indexFishComp>("indexFishComp");
  ComponentRegistry::Register<ClickStageIndexBook>("ClickStageIndexBook");
  ComponentRegistry::Register<indexFishDetail>("indexFishDetail");
  // myMaxHeight and curFishMaxHeight are easy to confuse. Each string must stay beside its own
  // member pointer, because exchanging the two strings would still compile.
  ComponentRegistry::Register<SelectFishInfo>("SelectFishInfo")
      .Field("rarity", &SelectFishInfo::rarity)
      .Field("place", &SelectFishInfo::place)
      .Field("bait", &SelectFishInfo::bait)
      .Field("supply", &SelectFishInfo::supply)
      .Field("desc", &SelectFishInfo::desc)
      .Field("myMaxHeight", &SelectFishInfo::myMaxHeight)
      .Field("curFishFirstUser", &SelectFishInfo::curFishFirstUser)
      .Field("curFishMaxHeight", &SelectFishInfo::curFishMaxHeight);
  ComponentRegistry::Register<Detail_IndexBook>("Detail_IndexBook")
      .Field("m_Parent", &Detail_IndexBook::m_Parent);
  ComponentRegistry::Register<IndexBookAniInit>("IndexBookAniInit");
}

}  // namespace

// Safe to reach from several start-up paths in turn: the first call registers everything and later
// ones return at once. A new component of this subsystem belongs below the guard or in
// RegisterCollectionComponents.
void RegisterProgressComponents() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a nested call made during registration would return instead of
  // registering names twice.
  done = true;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ClickTutorialNext>("ClickTutorialNext");
  ComponentRegistry::Register<ClickTutorialCom>("ClickTutorialCom");
  ComponentRegistry::Register<ClickTutorialBtn>("ClickTutorialBtn");
  ComponentRegistry::Register<ClickTutorialPenal>("ClickTutorialPenal")
      .Field("m_RewardCnt", &ClickTutorialPenal::m_RewardCnt)
      .Field("m_MaxCnt", &ClickTutorialPenal::m_MaxCnt);
  // This is a pointer to a member, not the address of a value, so it needs no ClickTutorialRe
  // object to exist yet and can be applied to whichever instance is at hand.
  ComponentRegistry::Register<ClickTutorialRe>("ClickTutorialRe")
      .Field("m_TutorialIndex", &ClickTutorialRe::m_TutorialIndex);
  ComponentRegistry::Register<ClickTutorialSkipAndContinue>("ClickTutorialSkipAndContinue");
  ComponentRegistry::Register<ClickTutorialFinishBtn>("ClickTutorialFinishBtn");
  // Registered as a component like the others, yet its Reset is called on the class itself by
  // ResetProgressState, without an instance.
  ComponentRegistry::Register<QuestInfos>("QuestInfos");
  // The field questpopup is a member of Quest. The component type questpopup, registered further
  // down, is a separate entry that happens to share the string, so changing one does not change
  // the other.
  ComponentRegistry::Register<Quest>("Quest")
      .Field("BG", &Quest::BG)
      .Field("WorldQuestList", &Quest::WorldQuestList)
      .Field("WorldQuestGrid", &Quest::WorldQuestGrid)
      .Field("StageQuestList", &Quest::StageQuestList)
      .Field("StageQuestGrid", &Quest::StageQuestGrid)
      .Field("DailyQuest", &Quest::DailyQuest)
      .Field("questpopup", &Quest::questpopup)
      .Field("StageQuestName", &Quest::StageQuestName)
      .Field("Panel_money", &Quest::Panel_money);
  // The component name and its field differ only in letter case: GlobalQuest is the type,
  // globalquest the member.
  ComponentRegistry::Register<GlobalQuest>("GlobalQuest").Field("globalquest", &GlobalQuest::globalquest);
  // Panel_money is also a field of Quest. Each Field call belongs to the Register call that starts
  // its chain, so the two entries stay apart. The spelling of m_SkilValue has to match the member
  // in the pointer, and the string repeats it.
  ComponentRegistry::Register<GlobalQuestPopup>("GlobalQuestPopup")
      .Field("Title", &GlobalQuestPopup::Title)
      .Field("Desc", &GlobalQuestPopup::Desc)
      .Field("Icon", &GlobalQuestPopup::Icon)
      .Field("Condition", &GlobalQuestPopup::Condition)
      .Field("Now", &GlobalQuestPopup::Now)
      .Field("Max", &GlobalQuestPopup::Max)
      .Field("Gold", &GlobalQuestPopup::Gold)
      .Field("Exp", &GlobalQuestPopup::Exp)
      .Field("Item", &GlobalQuestPopup::Item)
      .Field("m_SkipCash", &GlobalQuestPopup::m_SkipCash)
      .Field("Btn_reward", &GlobalQuestPopup::Btn_reward)
      .Field("Btn_skip", &GlobalQuestPopup::Btn_skip)
      .Field("m_SkilValue", &GlobalQuestPopup::m_SkilValue)
      .Field("Npc", &GlobalQuestPopup::Npc)
      .Field("Panel_money", &GlobalQuestPopup::Panel_money)
      .Field("GradeBack", &GlobalQuestPopup::GradeBack)
      .Field("Etc", &GlobalQuestPopup::Etc);
  ComponentRegistry::Register<IconQuestShow>("IconQuestShow");
  ComponentRegistry::Register<MainQuestIconComp>("MainQuestIconComp");
  ComponentRegistry::Register<SubQuestIconComp>("SubQuestIconComp");
  ComponentRegistry::Register<QuestBtn>("QuestBtn");
  // TapMainQuest and TapDailyQuest have no include named after them. Register needs the type to be
  // declared, so check the grouped headers before dropping an include that looks unused.
  ComponentRegistry::Register<TapMainQuest>("TapMainQuest");
  ComponentRegistry::Register<TapDailyQuest>("TapDailyQuest");
  ComponentRegistry::Register<MoveToStageSelect>("MoveToStageSelect");
  // Left and right are two component types rather than one type with a direction field, so each
  // needs its own entry.
  ComponentRegistry::Register<WorldChangeLeft>("WorldChangeLeft");
  ComponentRegistry::Register<WorldChangeRight>("WorldChangeRight");
  ComponentRegistry::Register<ListItemChange>("ListItemChange");
  ComponentRegistry::Register<QuestComp>("QuestComp");
  ComponentRegistry::Register<SelectQuestPopup>("SelectQuestPopup");
  ComponentRegistry::Register<DailyQuestPopup>("DailyQuestPopup");
  // The spelling SendReword is shared by the type and its registered name. Correcting only one
  // side would leave the two different.
  ComponentRegistry::Register<SendReword>("SendReword");
  ComponentRegistry::Register<PopupQuestSkip>("PopupQuestSkip");
  ComponentRegistry::Register<SendQuestSkip>("SendQuestSkip");
  ComponentRegistry::Register<SubQuestExit>("SubQuestExit");
  // The four fields are members of SelectPopupExit alone. SubQuestExit and QuestCompExit beside it
  // register no fields.
  ComponentRegistry::Register<SelectPopupExit>("SelectPopupExit")
      .Field("back", &SelectPopupExit::back)
      .Field("main", &SelectPopupExit::main)
      .Field("daily", &SelectPopupExit::daily)
      .Field("panel", &SelectPopupExit::panel);
  ComponentRegistry::Register<QuestCompExit>("QuestCompExit");
  ComponentRegistry::Register<questpopup>("questpopup")
      .Field("skip", &questpopup::skip)
      .Field("reward", &questpopup::reward);
  ComponentRegistry::Register<ClickTensionHigh>("ClickTensionHigh");
  ComponentRegistry::Register<ClickTensionLow>("ClickTensionLow");
  ComponentRegistry::Register<ClickOverDistance>("ClickOverDistance");
  ComponentRegistry::Register<Active_guide_casting2>("Active_guide_casting2");
  ComponentRegistry::Register<TabTest>("TabTest");
  ComponentRegistry::Register<CheckEnchantQuest>("CheckEnchantQuest");
  ComponentRegistry::Register<CastingGuide2>("CastingGuide2");
  // Registers no fields because the panel finds its widgets itself, by path, in SetObject each
  // time Set runs.
  ComponentRegistry::Register<csPanel_Attendance>("csPanel_Attendance");
  ComponentRegistry::Register<ClickRaidFishListBtn>("ClickRaidFishListBtn")
      .Field("m_RaidInfoParentObj", &ClickRaidFishListBtn::m_RaidInfoParentObj)
      .Field("m_RaidListFake", &ClickRaidFishListBtn::m_RaidListFake);
  ComponentRegistry::Register<RaidData>("RaidData");
  ComponentRegistry::Register<ClickGoRaid>("ClickGoRaid");
  ComponentRegistry::Register<ClickReward>("ClickReward").Field("m_RaidFishSeq", &ClickReward::m_RaidFishSeq);
  ComponentRegistry::Register<SuperRaidRecordList>("SuperRaidRecordList")
      .Field("m_RankObjParent", &SuperRaidRecordList::m_RankObjParent)
      .Field("m_RewardObjParent", &SuperRaidRecordList::m_RewardObjParent);
  ComponentRegistry::Register<ClickRaidBait>("ClickRaidBait")
      .Field("m_BaitListParent", &ClickRaidBait::m_BaitListParent);
  // Runs last but still behind the done flag, which is what keeps the collection names from being
  // registered twice.
  RegisterCollectionComponents();
}
