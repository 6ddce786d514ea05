/*
 * Turns the attendance and hot-time answers into what the player sees. An attendance answer finds
 * or creates the panel and passes level and step to csPanel_Attendance::Set; a hot-time answer
 * passes its titles to the main menu. Bind must run before either handler can be reached by name.
 */
#include "progress/attendance/AttendanceAnswers.h"

#include "app/mainmenu/MainMenu.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "progress/attendance/csPanel_Attendance.h"

using engine::GameObject;
using engine::Log;

namespace attendanceanswers {
namespace {

constexpr const char* kTemplate = "2D/Prefebs/Panel_Attendance";

// The panel the last answer made; a later answer refills it instead of stacking another.
engine::Weak<GameObject>& OpenPanel() {
  // The weak handle does not own the panel. Once ClickExitButton has destroyed it, the handle
  // yields null and the next answer creates a new one.
  static engine::Weak<GameObject> panel;
  return panel;
}

void RecvAttendanceInfoOK(const PacketReply& r) {
  const nlohmann::json& info = JsonMember(r.Json(), "attend_info");
  if (!info.is_object()) {
    Log::Error("curr_attend_ok: \"attend_info\" is not an object; no attendance panel");
    return;
  }
  GameObject* panel = OpenPanel().get();
  if (!panel) {
    GameObject* anchor = scenelookup::Required("UI", "Camera/Anchor");
    const engine::Template tmpl = anchor ? engine::LoadTemplate(kTemplate) : engine::Template();
    // A missing anchor also gives an empty template, so both failures leave through this line.
    if (!tmpl) return;
    panel = engine::Instantiate(tmpl, anchor);
    if (!panel) return;
    panel->transform.SetLocalScale(engine::Vector3::One());
    panel->transform.SetLocalPosition({0, 0, -500});
    OpenPanel() = panel;
  }
  // Reuses the component on an open panel, so Set starts over on the same object.
  auto* attendance = panel->GetOrAddComponent<csPanel_Attendance>();
  attendance->Set(JsonText(info, "attend_lvl"), JsonText(info, "attend_step"));
}

void RecvHottimeInfo(const PacketReply& r) {
  const nlohmann::json& tree = r.Json();
  const auto list = tree.find("hottime_list");
  if (list == tree.end() || !list->is_array()) {
    Log::Error("curr_hottime_ok: \"hottime_list\" is not a list; the hot-time ticker is left as it is");
    return;
  }
  GameObject* ui = GameObject::Find("UI");
  MainMenu* menu = ui ? ui->GetComponent<MainMenu>() : nullptr;
  // Logged as debug, not error, because the player may have left the menu before the answer came.
  if (!menu) {
    Log::Debug("curr_hottime_ok: the main menu has gone; no ticker to fill");
    return;
  }
  menu->SetHottime(HottimeTitles(*list));
}

}  // namespace

// Positions are kept: a list holding an object titled A and then the number 5 gives A and an empty
// string.
std::vector<std::string> HottimeTitles(const nlohmann::json& list) {
  std::vector<std::string> titles;
  titles.reserve(list.size());
  for (const nlohmann::json& entry : list)
    titles.push_back(entry.is_object() ? JsonText(entry, "title") : "");
  return titles;
}

void Bind() {
  DispatchTable::Bind("RecvAttendanceInfoOK", RecvAttendanceInfoOK);
  DispatchTable::Bind("RecvHottimeInfo", RecvHottimeInfo);
}

}  // namespace attendanceanswers
