#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/InstallApp.h"
#include "character/InstallCharacter.h"
#include "core/InstallCore.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "data/InstallData.h"
#include "main/ClientRoot.h"
#include "net/InstallNet.h"
#include "net/dispatch/DispatchTable.h"
#include "net/transport/NetworkManager.h"
#include "platform/Log.h"
#include "support/ClientTest.h"

namespace {

class ClientRoot : public testenv::ClientTest {
 protected:
  static bool Installed(int subsystem) {
    const auto installed = InstalledSubsystems();
    return std::find(installed.begin(), installed.end(), subsystem) != installed.end();
  }
};

TEST_F(ClientRoot, InstallsTheSubsystemsLowestFirstAndRecordsThem) {
  InstallClient();
  const std::vector<int> installed = InstalledSubsystems();
  ASSERT_FALSE(installed.empty());
  EXPECT_TRUE(std::is_sorted(installed.begin(), installed.end()));
  // Every layer up to the my-info screen is there.
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(Installed(n)) << n;

  UninstallClient();
  EXPECT_TRUE(InstalledSubsystems().empty());
  // Rows that name no handler are left out, since uninstalling has nothing to unbind for them.
  for (const DispatchRow& row : DispatchTable::Rows())
    if (!row.handler.empty()) {
      EXPECT_FALSE(DispatchTable::IsRowBound(row)) << row.id;
    }

  // The argument is the highest subsystem to install, so 2 gives exactly 1 and 2.
  InstallClient(2);
  EXPECT_EQ(InstalledSubsystems(), (std::vector<int>{1, 2}));
}

TEST_F(ClientRoot, EveryRowOfAnInstalledSubsystemIsBound) {
  InstallClient();
  for (const DispatchRow& row : DispatchTable::Rows()) {
    // Rows owned by a subsystem that is not installed may stay unbound.
    if (!Installed(row.owner)) continue;
    EXPECT_TRUE(DispatchTable::IsRowBound(row))
        << row.id << " (" << row.handler << ", owner " << row.owner << ")";
    // The steps before and after a handler are bound by name in the same table; an empty name
    // means the row has no such step.
    for (std::string_view step : {row.before, row.after}) {
      if (!step.empty()) {
        EXPECT_TRUE(DispatchTable::IsBound(step)) << row.id << " step " << step;
      }
    }
  }
}

TEST_F(ClientRoot, TheTableHasNoDuplicateId) {
  std::set<std::string_view> ids;
  // insert returns false in second when the id is already in the set, so the failure names the
  // repeated id.
  for (const DispatchRow& row : DispatchTable::Rows()) EXPECT_TRUE(ids.insert(row.id).second) << row.id;
}

TEST_F(ClientRoot, StartUpWritesOneDebugLinePerUnboundRowAndInterface) {
  // The capture has to exist before the install, which writes the lines counted below.
  engine::LogCapture log;
  InstallClient();
  int unboundRows = 0;
  for (const DispatchRow& row : DispatchTable::Rows()) {
    if (!DispatchTable::IsRowBound(row)) {
      ++unboundRows;
      // The space after the id ends it. Without it, an id that begins another id would count the
      // other row's line too.
      EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Unbound dispatch row: " + std::string(row.id) + " "), 1)
          << row.id;
    }
  }
  // Counting by the bare prefix catches what the loop cannot: a line written for a row that is
  // bound.
  EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Unbound dispatch row: "), unboundRows);
  EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Unbound interface: "),
            static_cast<int>(Subsystems::Unbound().size()));
  EXPECT_EQ(log.Count("Unbound interface: " + std::string(IScenes::kName)), 0);
}

// Subsystems 1-4 as the client has them, and a subsystem 5 that does only part of its wiring.
std::vector<SubsystemEntry> WithCharacter(void (*install)()) {
  // Only the install step of subsystem 5 is replaced. It keeps its real reset, so what a partial
  // install leaves behind can still be cleared.
  return {{1, InstallCore, ResetCoreState},
          {2, InstallData, ResetDataState},
          {3, InstallNet, ResetNetState},
          {4, InstallApp, ResetAppState},
          {5, install, ResetCharacterState}};
}

// Returns the error's message, or an empty string when start-up went through. Exceptions of other
// kinds pass on to the test.
std::string StartUpError(void (*install)()) {
  try {
    InstallSubsystems(WithCharacter(install), 5);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST_F(ClientRoot, StartUpRefusesAnInstalledSubsystemThatLeavesAGap) {
  // Its handlers bound, its interface not filled.
  const std::string noInterface = StartUpError([] {
    // Binds every name used by the rows of subsystem 5, steps included, to a handler that does
    // nothing, so the interface is the only gap left.
    for (const DispatchRow& row : DispatchTable::Rows()) {
      if (row.owner != 5) continue;
      for (std::string_view name : {row.handler, row.before, row.after})
        if (!name.empty()) DispatchTable::Bind(name, [](const PacketReply&) {});
    }
  });
  EXPECT_NE(noInterface.find("subsystem 5 is installed and left unfilled: interface ICharacterRequests"),
            std::string::npos)
      << noInterface;
  EXPECT_EQ(noInterface.find("dispatch row"), std::string::npos) << noInterface;
  // The refused subsystem is not recorded, while the four before it stay installed.
  EXPECT_EQ(InstalledSubsystems(), (std::vector<int>{1, 2, 3, 4}));

  // Subsystems 1 to 4 remain from the refused start, so they are cleared before the second
  // attempt.
  ResetClientState();
  // Its interface filled, its handlers not bound.
  const std::string noRows = StartUpError([] {
    // Installs fully and then drops the bindings. The order matters: the interface stays filled
    // and the rows become the gap.
    InstallCharacter();
    DispatchTable::UnbindAll();
  });
  EXPECT_NE(noRows.find("dispatch row equip_info_ok (RecvMyEquipOK)"), std::string::npos) << noRows;
  EXPECT_NE(noRows.find("subsystem 5 is installed and left unfilled: dispatch row "), std::string::npos);
  EXPECT_EQ(noRows.find("interface"), std::string::npos) << noRows;
}

TEST_F(ClientRoot, AStandInAnswersOnlyWhileItsSubsystemIsNotInstalled) {
  InstallClient(4);
  EXPECT_EQ(&Subsystems::Get<ICharacterRequests>(), &ICharacterRequests::StandIn());
  Subsystems::MarkInstalled(ICharacterRequests::kSubsystem);
  EXPECT_THROW(Subsystems::Get<ICharacterRequests>(), std::logic_error);
}

TEST_F(ClientRoot, StartUpWarnsOnceOfWhatStaysUnfilledAndTheStandInsCountTheirCalls) {
  engine::LogCapture log;
  InstallClient();
  // The space after the number keeps 1 from also matching 10 and 11.
  for (int installed = 1; installed <= 11; ++installed)
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, "Unfilled until subsystem " + std::to_string(installed) + " "),
        0)
        << installed;
  for (const DispatchRow& row : DispatchTable::Rows()) {
    if (!DispatchTable::IsRowBound(row)) {
      // The opening bracket ends the id here, as the space does in the debug lines.
      EXPECT_EQ(log.Count(engine::LogLevel::Warning, "dispatch row " + std::string(row.id) + " ("), 1)
          << row.id;
    }
  }

  // Drops the start-up lines so that only the calls below are counted.
  log.Clear();
  // Three calls give a single debug line, which keeps a call made every frame from flooding the
  // log. The total of 3 appears only when LogStandInCalls writes it, as one warning.
  for (int frame = 0; frame < 3; ++frame) Subsystems::LogUnboundCall("IQuests.CheckCompQuest");
  EXPECT_EQ(log.Count(engine::LogLevel::Debug, "IQuests.CheckCompQuest: not available yet; skipped"), 1);
  Subsystems::LogStandInCalls();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "IQuests.CheckCompQuest: answered by a stand-in 3 times"),
            1);
}

TEST_F(ClientRoot, ResetPutsEveryHolderBackAtItsStart) {
  InstallClient();
  SharedObject2* so = SharedObject2::GetInstance();
  // Each value set here differs from its start value, so a holder the reset misses shows up below.
  so->NextScene = "Scene_main";
  so->m_SendPacketList.push_back(PacketData{"login", "{}", true});
  so->m_ShowIndicator = false;
  GameDataObject::GetInstance()->m_sLastPlayID = "42";
  GLOBAL::isCloseServer = true;
  GLOBAL::strMarketType = "A";
  LocalHelper::langIDX = RESOURCE_IDX::DOC_KR;
  CConvertKorean::KoreaHashTable["1"] = "one";
  ResourceMgrEx::Instance().AddResourceBundle(RESOURCE_IDX::FISH_MODEL, "Fish/");
  NetworkManager::GetInstance()->m_PacketList->Add("{}");

  ResetClientState();

  EXPECT_EQ(so, SharedObject2::GetInstance());  // same holder, fresh values
  EXPECT_TRUE(so->NextScene.empty());
  EXPECT_TRUE(so->m_SendPacketList.empty());
  // Start values are not all empty or false: the indicator starts on, the market type is G and the
  // language is DOC_EN.
  EXPECT_TRUE(so->m_ShowIndicator);
  EXPECT_TRUE(GameDataObject::GetInstance()->m_sLastPlayID.empty());
  EXPECT_FALSE(GLOBAL::isCloseServer);
  EXPECT_EQ(GLOBAL::strMarketType, "G");
  EXPECT_EQ(LocalHelper::langIDX, RESOURCE_IDX::DOC_EN);
  EXPECT_TRUE(CConvertKorean::KoreaHashTable.empty());
  EXPECT_FALSE(ResourceMgrEx::Instance().ContainsKey(RESOURCE_IDX::FISH_MODEL));
  EXPECT_EQ(NetworkManager::GetInstance()->m_PacketList->Size(), 0u);
  EXPECT_FALSE(Subsystems::IsInstalled<IScenes>());
  EXPECT_TRUE(InstalledSubsystems().empty());
  for (const DispatchRow& row : DispatchTable::Rows())
    if (!row.handler.empty()) {
      EXPECT_FALSE(DispatchTable::IsRowBound(row)) << row.id;
    }
}

}  // namespace
