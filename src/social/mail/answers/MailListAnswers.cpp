/*
 * Rebuilds the mailbox grid from the gift and note list answers. Both handlers take the same path:
 * ClearedGrid empties "MailUIGrid", ListOf picks the array, and each object entry becomes a row
 * from a template with a MailComp, whose seq the take, read and delete handlers later send back.
 * The two lists share one grid, so the answer handled last decides which rows are shown.
 */
#include "social/mail/answers/MailListAnswers.h"

#include <array>
#include <string>
#include <string_view>

#include "core/globalfunc/GlobalFunc.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/Log.h"
#include "platform/NetText.h"
#include "platform/Scenes.h"
#include "platform/UILayout.h"
#include "platform/UIWidgets.h"
#include "social/mail/actions/FastGetMailItem.h"
#include "social/mail/scene/MailBoxObj.h"
#include "social/mail/scene/MailComp.h"

using engine::GameObject;

namespace maillistanswers {
namespace {

constexpr const char* kGiftRow = "2D/Prefebs/mailbox_gift";
constexpr const char* kNoteRow = "2D/Prefebs/mailbox_mail";
// The grey between an attachment's name and its quantity.
constexpr const char* kQuantitySeparator = "[999999] X ";
// AddGiftRow puts a take handler on all ten, because the kind of gift decides which icon carries
// the picture.
constexpr std::array<const char*, 10> kIconChildren = {
    "ItemAccessory", "ItemBait", "ItemCoupon", "ItemFishinggut", "ItemFloat",
    "ItemGbait",     "ItemHair", "ItemPants",  "ItemRod",        "ItemUpper"};

std::string ServerText(const std::string& key) { return LocalHelper::GetLangServer(key).txt; }

// The mailbox's grid emptied and shown again, with both tab badges hidden; null when the mailbox
// was left before the answer came (ordinary play: the list is dropped).
GameObject* ClearedGrid(MailBoxObj*& box, std::string_view resId) {
  // Set for the caller as well: a non-null grid implies a non-null box, so the handlers test only
  // the grid.
  box = MailBoxObj::Find();
  if (!box) {
    engine::Log::Debug(std::string(resId) + ": the mailbox was left before its answer; the list is dropped");
    return nullptr;
  }
  GameObject* grid = scenelookup::Required("MailUIGrid");
  if (!grid) return nullptr;
  engine::DestroyChildren(grid);
  grid->SetActive(false);
  grid->SetActive(true);
  // Both badges go, and the handler then shows only its own count, and only when that is above
  // zero.
  box->HideTabBadges();
  return grid;
}

// The answer's list; an answer without one is read as an empty list.
const nlohmann::json& ListOf(const PacketReply& r, const char* key) {
  // Static because a reference to it is returned; the other return refers into the answer's JSON
  // and is valid only as long as that is.
  static const nlohmann::json kEmpty = nlohmann::json::array();
  const auto it = r.Json().find(key);
  if (it != r.Json().end() && it->is_array()) return *it;
  engine::Log::Warning(r.res_id + ": no list \"" + key + "\"; read as empty");
  return kEmpty;
}

// Scale and position are set under the grid, so each row starts unscaled at its origin until
// Reposition places it.
GameObject* MakeRow(const engine::Template& tmpl, GameObject& grid, const std::string& name) {
  GameObject* row = engine::Instantiate(tmpl, &grid, name);
  if (!row) return nullptr;
  row->transform.SetLocalScale({1, 1, 1});
  row->transform.SetLocalPosition({0, 0, 0});
  return row;
}

// Gold and cash get a fixed sprite on the coupon child, while the other known types choose their
// icon by attach_id through GlobalFunc::SetIcon.
void ShowCoinIcon(GameObject& row, const char* sprite) {
  GameObject* icon = scenelookup::Required(row, "ItemCoupon");
  if (!icon) return;
  icon->SetActive(true);
  if (auto* s = scenelookup::RequiredComponent<engine::UISprite>(*icon, "UISprite")) s->spriteName = sprite;
}

// A gold gift with quantity 500 reads as the text of key "65" followed by "[999999] X 500". A type
// outside the five handled here leaves the template's label and icons untouched.
void FillAttachment(GameObject& row, const nlohmann::json& gift) {
  const std::string type = JsonText(gift, "attach_type");
  const std::string quantity = kQuantitySeparator + JsonText(gift, "attach_qty");
  if (type == "gold" || type == "cash") {
    scenelookup::SetLabel(row, "Label_id", CConvertKorean::GetText(type == "gold" ? "65" : "66") + quantity);
    ShowCoinIcon(row, type == "gold" ? "itemicon_gold" : "itemicon_cash");
  } else if (type == "item" || type == "supply" || type == "coupon") {
    scenelookup::SetLabel(row, "Label_id", ServerText(JsonText(gift, "attach_nm")) + quantity);
    GlobalFunc::SetIcon(&row, JsonText(gift, "attach_id"), "0");
  }
}

// The sender goes into the literal "{0}" only: a server text with other braces shows as written.
std::string GiftText(const nlohmann::json& gift) {
  const std::string text = ServerText(JsonText(gift, "contents"));
  const std::string sender = JsonText(gift, "fr_char_id");
  // A gift without a sender keeps its text unchanged, so nothing takes the place of "{0}".
  return sender.empty() ? text : engine::ReplaceArg0(text, sender);
}

void AddGiftRow(const engine::Template& tmpl, GameObject& grid, const nlohmann::json& gift) {
  const std::string seq = JsonText(gift, "gift_seq");
  GameObject* row = MakeRow(tmpl, grid, seq);
  if (!row) return;
  // MailAllGift reads this seq by grid index, FastGetMailItem through the row.
  row->AddComponent<MailComp>()->seq = seq;
  // The click lands on an icon but the seq sits on the row, hence the reference back to the row.
  for (const char* name : kIconChildren) {
    if (GameObject* icon = scenelookup::Required(*row, name))
      icon->AddComponent<FastGetMailItem>()->m_MailParent = row;
  }
  FillAttachment(*row, gift);
  scenelookup::SetLabel(*row, "Label_text", GiftText(gift));
}

// Returns whether the note is unread.
bool AddNoteRow(const engine::Template& tmpl, GameObject& grid, const nlohmann::json& note) {
  const std::string seq = JsonText(note, "note_seq");
  GameObject* row = MakeRow(tmpl, grid, seq);
  // A row that could not be made reports false, so the badge counts only notes that are in the
  // grid.
  if (!row) return false;
  auto* comp = row->AddComponent<MailComp>();
  comp->seq = seq;
  // MailDetailInfo fills the detail panel from ID and contents without another request.
  comp->ID = JsonText(note, "fr_char_id");
  comp->contents = JsonText(note, "contents");
  scenelookup::SetLabel(*row, "Label_id", comp->ID);
  scenelookup::SetLabel(*row, "Label_text", comp->contents);
  scenelookup::SetLabel(*row, "Label_date", JsonText(note, "send_date"));
  const bool unread = JsonText(note, "read_yn") == "N";
  scenelookup::SetActive(*row, "Sprite (bg_newmail)", unread);
  return unread;
}

void Reposition(GameObject& grid) {
  if (auto* layout = scenelookup::RequiredComponent<engine::UIWidgetContainer>(grid, "UIGrid"))
    layout->Reposition();
}

}  // namespace

void RecvMailGiftListOK(const PacketReply& r) {
  MailBoxObj* box = nullptr;
  GameObject* grid = ClearedGrid(box, r.res_id);
  if (!grid) return;
  const nlohmann::json& gifts = ListOf(r, "mail_gift_list");
  if (!gifts.empty()) MailBoxObj::ShowCount(box->GiftCount, "GiftCount", static_cast<int>(gifts.size()));
  MailBoxObj::SetNoMailPicture(gifts.empty());
  // With gifts in the list the panel is left as it is, so this answer does not end the loading
  // display of a take-all run.
  if (gifts.empty()) MailBoxObj::SetLoadPanel(false);
  if (!gifts.empty()) {
    // Loaded only when there are rows to make; an empty list still goes on to the layout and
    // scroll reset.
    const engine::Template tmpl = engine::LoadTemplate(kGiftRow);
    if (!tmpl) return;
    for (const nlohmann::json& gift : gifts) {
      if (gift.is_object()) AddGiftRow(tmpl, *grid, gift);
    }
  }
  SharedObject2::GetInstance()->ResetGrid(grid);
  Reposition(*grid);
  // Started last, once the rows exist and have been laid out.
  r.analyzer.StartCoroutine(r.analyzer.ResetScrollViewPosition(grid));
}

void RecvMailNoteListOK(const PacketReply& r) {
  MailBoxObj* box = nullptr;
  GameObject* grid = ClearedGrid(box, r.res_id);
  if (!grid) return;
  const nlohmann::json& notes = ListOf(r, "mail_note_list");
  MailBoxObj::SetNoMailPicture(notes.empty());
  // Counts unread notes, unlike the gift badge, which shows the size of the list: notes with
  // read_yn "N", "Y", "N" give 2.
  int unread = 0;
  if (!notes.empty()) {
    const engine::Template tmpl = engine::LoadTemplate(kNoteRow);
    if (!tmpl) return;
    for (const nlohmann::json& note : notes) {
      // The object test comes first, so AddNoteRow never gets a non-object entry. Read notes get
      // their row too; only the count depends on the result.
      if (note.is_object() && AddNoteRow(tmpl, *grid, note)) ++unread;
    }
  }
  if (unread > 0) MailBoxObj::ShowCount(box->NoteCount, "NoteCount", unread);
  Reposition(*grid);
}

void Bind() {
  DispatchTable::Bind("RecvMailGiftListOK", RecvMailGiftListOK);
  DispatchTable::Bind("RecvMailNoteListOK", RecvMailNoteListOK);
}

}  // namespace maillistanswers
