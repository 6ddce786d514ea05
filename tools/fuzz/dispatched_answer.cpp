// Arbitrary text as an answer from the game server, dispatched inside the real "SceneManager"
// scene with every subsystem installed, then one frame run for what the handlers started.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/requests/PacketSender.h"
#include "net/transport/NetworkManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/Settings.h"

namespace {

PacketAnalyzer_fishing* Start() {
  engine::Log::SetConsoleEnabled(false);
  engine::Settings::Set("paths.persistent_data", "/tmp/tw-fuzz-dispatch");
  engine::Settings::Set("prefs.folder", "/tmp/tw-fuzz-dispatch/prefs");
  SharedObject2::GetInstance()->ShowNetworkPacket = false;
  InstallClient();
  for (int i = 0; i < kResourceIdxCount; ++i) {
    const auto idx = static_cast<RESOURCE_IDX>(i);
    ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
  }
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  auto op = engine::Scenes::LoadSceneAsync("SceneManager");
  for (int i = 0; i < 10 && !op->isDone; ++i) engine::Runtime::Get().StepFrames(1);
  if (!op->succeeded) __builtin_trap();
  engine::Runtime::Get().StepFrames(1);
  engine::GameObject* host = engine::GameObject::Find("SceneManager/PacketAnalyzer");
  auto* analyzer = host ? host->GetComponent<PacketAnalyzer_fishing>() : nullptr;
  if (!analyzer) __builtin_trap();
  return analyzer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static PacketAnalyzer_fishing* const analyzer = Start();
  // Only the sign-in and withdrawal requests, the stage entry and the round's requests wait (in
  // the round's phase now), so the answers that act only when asked are reached too; the wait
  // starts afresh, so no reply time-out or server-status check starts.
  SharedObject2* so = SharedObject2::GetInstance();
  so->m_SendPacketList.clear();
  for (const char* id : {"guest_check", "login", "signup", "secede", "enter_stage", "giveup_nibble",
                         "casting", "super_raid_casting", "retry", "fishing_done", "super_raid_deal"})
    so->m_SendPacketList.push_back(PacketData{id, "{}", true, std::nullopt, PacketSender::RoundPhaseNow()});
  so->m_PacketWaitTime = 0;
  NetworkManager::GetInstance()->m_PacketList->Add(std::string(reinterpret_cast<const char*>(data), size));
  engine::Runtime::Get().StepFrames(1);  // the analyzer's frame dispatches it
  (void)analyzer;
  return 0;
}
