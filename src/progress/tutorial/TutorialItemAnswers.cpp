/*
 * Turns the answer to an item request into the next tutorial step. Success, and the two failures
 * that mean the items aren't needed or exist already, lead to ITutorial::StartTutorial with the id
 * armed in g_CurTutorialIndex. A full inventory instead opens a popup and, for the later
 * tutorials, brings the next-quest popup back. The handlers take effect only once Bind has run.
 */
#include "progress/tutorial/TutorialItemAnswers.h"

#include <string>

#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using engine::GameObject;
using engine::Log;

namespace tutorialitemanswers {
namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

/// The guided tutorial step in the fishing scene, which must be there.
void StartTutorialInFishing() {
  if (scenelookup::Required("Ingame"))
    Subsystems::Get<ITutorial>().StartTutorial(Session().g_CurTutorialIndex);
}

void FailTutorialItem(const PacketReply& r) {
  SharedObject2& so = Session();
  const std::string code = r.Str("code");
  if (code == "not_require_tutorial_item_create" || code == "already_exists_tutorial_item") {
    StartTutorialInFishing();
  } else if (code == "not_enough_inventory_field1") {
    if (GameObject* camera = scenelookup::Required("Popup_Inven_Full", "Camera")) {
      camera->SetActive(true);
      scenelookup::SetLabel(*camera, "Anchor/popup_a-2/text", CConvertKorean::GetText("178"));
    }
    Log::Warning("tutorial_item_create_fail.SharedObject2.GetInstance().g_TutorialNum:" + so.g_TutorialNum);
    Log::Warning("tutorial_item_create_fail.SharedObject2.GetInstance().g_CurTutorialIndex:" +
                 so.g_CurTutorialIndex);
    Log::Warning(std::string("tutorial_item_create_fail.SharedObject2.GetInstance().g_Tutorial8:") +
                 (so.g_Tutorial8 ? "True" : "False"));
    // Ids "6" to "8" give way to the next quest: the emptied marks let the fishing scene open its
    // popup again. "4" and "5" get only the notice and the log lines.
    if (so.g_CurTutorialIndex == "6" || so.g_CurTutorialIndex == "7" || so.g_CurTutorialIndex == "8") {
      so.g_NewQuestPopUp = true;
      so.g_BeforQuestRegionID.clear();
      so.g_BeforQuestStageID.clear();
      so.g_BeforQuestNum.clear();
    }
  }
}

}  // namespace

void Bind() {
  DispatchTable::Bind("tutorial_item_create_ok", [](const PacketReply&) {
    // Find comes first, so an answer that arrives outside the fishing scene is dropped before the
    // Required lookup.
    if (GameObject::Find("Ingame")) StartTutorialInFishing();
  });
  DispatchTable::Bind("tutorial_item_create_fail", FailTutorialItem);
}

}  // namespace tutorialitemanswers
