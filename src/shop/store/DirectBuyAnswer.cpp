/*
 * Decides whether an answer opens the direct-buy popup, and builds it. The checks run from the
 * list, through the shown flag on CharacterInfoEx, to the two enable marks; only after them is the
 * template loaded and handed its two packages.
 */
#include "shop/store/DirectBuyAnswer.h"

#include "character/basic/CharacterInfoEx.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "shop/store/csPanel_DirectBuy.h"

using engine::GameObject;
using engine::Log;

namespace directbuyanswer {

void RecvDirectBuyInfoOK(const PacketReply& r) {
  const nlohmann::json& list = JsonMember(r.Json(), "pkg_list");
  // A missing or non-array list counts as 0 and ends the handler below, so list[0] is read only
  // when it exists.
  const std::size_t count = list.is_array() ? list.size() : 0;
  Log::Debug("RecvDirectBuyInfoOK : " + r.text + " count : " + std::to_string(count));
  if (count == 0) {
    Log::Debug("Direct Buy ===> Nothing !!!");
    return;
  }
  CharacterInfoEx* info = CharacterInfoEx::Find();
  if (!info) return;
  const std::string left = JsonText(list[0], "enable_yn");
  const std::string right = count > 1 ? JsonText(list[1], "enable_yn") : std::string();
  Log::Debug(std::string("isDirectBuyShown : ") + (info->isDirectBuyShown ? "True" : "False") +
             " left : " + left + " right : " + right);
  if (info->isDirectBuyShown) return;
  // The offer is two packages side by side; with one the popup would offer an empty side.
  if (count < 2) {
    Log::Debug("Direct Buy ===> one package only; no offer");
    return;
  }
  // One "Y" is enough: "Y" and "N" open the popup, "N" and "N" do not.
  if (left != "Y" && right != "Y") return;
  GameObject* anchor = scenelookup::Required("UI/Camera/Anchor");
  if (!anchor) return;
  const engine::Template tmpl = engine::LoadTemplate(kTemplate);
  GameObject* popup = tmpl ? engine::Instantiate(tmpl, anchor) : nullptr;
  if (!popup) return;
  // Set only once the popup exists, so a missing anchor or template leaves the offer open for a
  // later answer.
  info->isDirectBuyShown = true;
  popup->transform.SetLocalScale({1, 1, 1});
  popup->transform.SetLocalPosition({0, 0, -330});
  popup->GetOrAddComponent<csPanel_DirectBuy>()->Set(JsonText(list[0], "iap_id"), left,
                                                     JsonText(list[1], "iap_id"), right);
}

void Bind() { DispatchTable::Bind("RecvDirectBuyInfoOK", RecvDirectBuyInfoOK); }

}  // namespace directbuyanswer
