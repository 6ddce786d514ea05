// The attendance panel's fill on one answer: "item_master" of 100, 1,000 and 10,000 rows parsed
// and the ten slots of the panel (made from its template) filled from it and "attend_gift".
// Target: linear, the 1,000 case under 2 ms.
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "data/csv/CSVReader.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "progress/attendance/csPanel_Attendance.h"

namespace {

constexpr int kSizes[] = {100, 1000, 10000};

// One level of ten rewards: five items spread over the table (the last at its end), and the
// special ids.
std::string Gifts(int n) {
  std::string text = "AttendLevel,Day,Desc,M,F,Qty,Cat\n";
  const std::string ids[] = {
      "gold",    "item_" + std::to_string(n / 5), "cash",    "item_" + std::to_string(n / 2),
      "gacha_0", "item_" + std::to_string(n - 1), "enchant", "item_7",
      "gacha_1", "item_" + std::to_string(n / 3)};
  for (int k = 0; k < 10; ++k)
    text += "1," + std::to_string(k + 1) + ",," + ids[k] + "," + ids[k] + ",1," + std::to_string(k) + "\n";
  return text;
}

// `n` items of 45 columns, the icon last.
std::string Items(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    text += "item_" + std::to_string(i) + ",Item " + std::to_string(i) + ",,1,0,0," + std::to_string(i % 4);
    for (int c = 7; c < 44; ++c) text += ",0";
    text += ",icon_" + std::to_string(i) + "\n";
  }
  return text;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(13);
  engine::GameObject* anchor = engine::GameObject::Create("UI");
  engine::GameObject* made = engine::Instantiate(engine::LoadTemplate("2D/Prefebs/Panel_Attendance"), anchor);
  auto* panel = made ? made->GetComponent<csPanel_Attendance>() : nullptr;
  if (!panel) {
    std::printf("the panel template did not load\n");
    return 1;
  }
  panel->SetObject();
  std::printf("Attendance panel: item table of n rows parsed, ten slots filled (best of 5)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per row");
  double prev = 0;
  for (int n : kSizes) {
    const std::string gifts = Gifts(n);
    const std::string items = Items(n);
    const double us = bench::Measure(5, nullptr, [&] {
      CSVReader giftTable, itemTable;
      giftTable.parse(gifts, false);
      itemTable.parse(items, false);
      panel->FillSlots(giftTable, itemTable);
    });
    bench::PrintScalingRow(n, us, prev);
  }
  return 0;
}
