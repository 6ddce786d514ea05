#pragma once
// The stage of the fishing scene: builds the chosen stage's look when the scene starts and holds
// the phase of the current round. Not a scene component: it outlives its scene and stays
// current until the next fishing-scene start replaces it. The current stage is the one
// GameDataObject::m_MyStage holds, so GetInstance() and that field are one object.
#include <memory>

#include "core/records/eIngameState.h"
#include "fishing/session/stage/cStageBase.h"
#include "platform/Resources.h"

class cStage : public cStageBase, public std::enable_shared_from_this<cStage> {
 public:
  /// The current stage; before the first fishing scene, a blank one (Ready, nothing built) made
  /// current here.
  static cStage& GetInstance();

  /// Builds the stage of the chosen map, stage and weather and makes this stage current. Made
  /// with std::make_shared, as the fishing scene makes each new stage.
  void Initialize();
  void ResetState() { m_eGameState = eIngameState::eIngameState_Ready; }
  /// Sets the scene's sky material (none for null).
  static void SetSkyBox(std::shared_ptr<engine::Material> material);

  eIngameState m_eGameState = eIngameState::eIngameState_Ready;
  /// The phase the auto-fishing driver saw last; only that driver reads and writes it.
  eIngameState m_ePrevGameState = eIngameState::eIngameState_Ready;

 private:
  void MakeCurrent();
};
