/*
 * Builds a stage-select fish model and seats it under a holder, replacing whatever the holder had.
 * CreateModel is separate from Place because a model may also arrive later from the asset loader.
 */
#include "fishing/session/stageselect/StageFishModel.h"

#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Models.h"

using engine::GameObject;

namespace stagefish {

GameObject* CreateModel(const cFishInfo& fish) {
  return GLOBAL::GetFishPrefabData(fish.m_sFileName.value_or(""),
                                   SharedObject2::GetInstance()->ResourceScheme());
}

void Attach(GameObject& holder, GameObject& model) {
  model.SetParent(&holder, false);
  model.transform.SetLocalRotation(engine::Quaternion());
  model.transform.SetLocalPosition({0, 0, 0});
  model.transform.SetLocalScale({1, 1, 1});
}

void Place(GameObject& holder, GameObject& model, const cFishInfo& fish, const std::string& silhouetteFlag,
           bool playIdleClip) {
  // One file name serves as the prefix of the clip's name and as the name of the body child that
  // Darken looks for.
  const std::string fileName = fish.m_sFileName.value_or("");
  // Emptying has to come before Attach, or the new model would be destroyed with the old one.
  engine::DestroyChildren(&holder);
  Attach(holder, model);
  if (playIdleClip) {
    auto* animation = model.GetComponent<engine::Animation>();
    const auto first = XmlDatabase::GetInstance()->GetFishAnimationInfo(0);
    // With file name "A" and first clip name "B" the clip played is "A_B".
    if (animation && first)
      animation->CrossFade(fileName + "_" + engine::TextOrEmpty(first->m_sAnimationName[0]));
    else
      engine::Log::Warning("stage fish " + fileName + ": no clip to play (" +
                           (animation ? "no fish clip record 0" : "no animation") + ")");
  }
  // Only the exact text "N" darkens; an empty flag leaves the colours as they are.
  if (silhouetteFlag == "N") Darken(model, fileName);
}

void Darken(GameObject& model, const std::string& fileName) {
  GameObject* body = model.FindChild(fileName);
  engine::Renderer* renderer = body ? body->GetComponent<engine::Renderer>() : nullptr;
  if (renderer && renderer->material()) {
    renderer->material()->color = engine::Color{0, 0, 0, 1};
  } else {
    engine::Log::Warning("stage fish " + fileName + ": no body to darken");
  }
}

}  // namespace stagefish
