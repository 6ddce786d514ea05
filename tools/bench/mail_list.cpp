// The mailbox's two list answers rebuilt: a gift answer and a note answer of n rows (n = 50, 500,
// 5,000) handled from their text, the old rows removed first; and the take-all button's per-frame
// check while no take is due. Targets: linear in n, 50 rows under 2 ms, and the idle check
// allocates nothing.

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchSupport.h"
#include "ClientSceneBench.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/PacketReply.h"
#include "platform/AnswerDocument.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "social/mail/actions/MailAllGift.h"

namespace {

using nlohmann::json;

constexpr int kSizes[] = {50, 500, 5000};
constexpr const char* kTypes[] = {"gold", "cash", "item", "supply", "coupon"};
constexpr const char* kIds[] = {"", "", "A0999_0_rod_1", "B1000_1_Fishinggut_1", "Gold"};
constexpr const char* kNames[] = {"", "", "item_carbon_rod", "item_line_001", "coupon_gold"};

// The answer handled from its text, as the dispatcher hands it over (its tree built by the handler).
bool Answer(const std::string& resId, const std::string& text) { return bench::HandleAnswer(resId, text); }

std::string GiftAnswer(int n) {
  json gifts = json::array();
  for (int i = 0; i < n; ++i) {
    const int t = i % 5;
    json gift = {{"gift_seq", std::to_string(90000 + i)},
                 {"attach_type", kTypes[t]},
                 {"attach_id", kIds[t]},
                 {"attach_nm", kNames[t]},
                 {"attach_qty", std::to_string(1 + i % 500)},
                 {"contents", i % 2 ? "mail_friend_gift" : "mail_welcome_gift"}};
    if (i % 2) gift["fr_char_id"] = "Harbor";
    gifts.push_back(gift);
  }
  return json{{"category", "Fnd"}, {"res_id", "mail_gift_list_ok"}, {"mail_gift_list", gifts}}.dump();
}

std::string NoteAnswer(int n) {
  json notes = json::array();
  for (int i = 0; i < n; ++i) {
    notes.push_back({{"note_seq", std::to_string(70000 + i)},
                     {"fr_char_id", "Harbor"},
                     {"contents", "See you at the pier at dawn."},
                     {"send_date", "2026-12-30 10:00"},
                     {"read_yn", i % 3 ? "Y" : "N"}});
  }
  return json{{"category", "Fnd"}, {"res_id", "mail_note_list_ok"}, {"mail_note_list", notes}}.dump();
}

bool OpenMailbox() { return bench::OpenClientScene("Scene_Mailbox"); }

bool Table(const char* title, const char* resId, std::string (*answerOf)(int)) {
  std::printf("%s: one answer of n rows handled, the old rows removed (best of 5)\n", title);
  std::printf("%10s %14s %10s %14s %14s\n", "n", "time (ms)", "ratio", "us per row", "allocs per row");
  double prev = 0;
  for (int n : kSizes) {
    const std::string text = answerOf(n);
    bool ok = true;
    const bench::Rebuilt r = bench::MeasureRebuild([&] {
      ok = ok && Answer(resId, text);
      // Sent requests pile up without a server; the rows of the last answer go at the frame's end.
      SharedObject2::GetInstance()->m_SendPacketList.clear();
    });
    if (!ok) {
      std::printf("the answer was not handled\n");
      return false;
    }
    engine::Runtime::Get().Step();
    const double ms = r.us / 1000;
    char ratio[16] = "-";
    if (prev > 0) std::snprintf(ratio, sizeof ratio, "%.2f", ms / prev);
    std::printf("%10d %14.3f %10s %14.2f %14.1f\n", n, ms, ratio, r.us / n,
                static_cast<double>(r.allocs) / n);
    prev = ms;
  }
  return true;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  if (!OpenMailbox()) {
    std::printf("the mailbox did not open\n");
    return 1;
  }
  if (!Table("Gift list", "mail_gift_list_ok", GiftAnswer)) return 1;
  if (!Table("Note list", "mail_note_list_ok", NoteAnswer)) return 1;

  auto* takeAll = engine::GameObject::Find("UI Root (2D)")
                      ->Child("Camera/Anchor/Panel_button/Button_AllGet")
                      ->GetComponent<MailAllGift>();
  if (!takeAll) return 1;
  SharedObject2::GetInstance()->g_MailAllGet = true;  // a run waiting for its take's answer
  SharedObject2::GetInstance()->g_MainAllGet_NextGet = false;
  constexpr int kChecks = 100000;
  const long long before = bench::gAllocations;
  const double us = bench::Measure(1, nullptr, [&] {
    for (int i = 0; i < kChecks; ++i) takeAll->Update();
  });
  std::printf("Take-all check with no take due: %d checks, %.4f us each, %lld allocations\n", kChecks,
              us / kChecks, bench::gAllocations - before);
  return 0;
}
