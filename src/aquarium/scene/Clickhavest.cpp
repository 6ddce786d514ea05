#include "aquarium/scene/Clickhavest.h"

#include "app/mainmenu/MainMenuPackets.h"
#include "aquarium/requests/AquariumPackets.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"

void Clickhavest::OnClick() {
  if (_check_delayTime()) return;
  const std::string& seq = SharedObject2::GetInstance()->m_CurAquaSeq;
  if (seq.empty()) {
    // An empty seq would ask the server for a tank that does not exist.
    engine::Log::Warning("Clickhavest: no tank was chosen in the tank list; nothing is harvested");
    return;
  }
  AquariumPackets::SendAquaHavest(seq);
  MainMenuPackets::SendMainSceneInfo(eScene::SCENE_MAIN_MENU);
}
