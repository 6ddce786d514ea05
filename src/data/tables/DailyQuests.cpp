/*
 * Rebuilds the static quest list on each call, so a language change replaces the rows instead of
 * doubling them.
 */
#include "data/tables/DailyQuests.h"

#include <utility>

#include "data/csv/GameTable.h"

void DailyQuests::SetTabel() {
  Questlist.Clear();
  gametable::Read(reader, "dailyquest");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    QuestInfo q;
    q.idx = c[0];
    q.name = c[1];
    q.npcname = c[2];
    // BC alone goes through WithLineBreaks; the other columns are stored as read.
    q.BC = gametable::WithLineBreaks(c[3]);
    q.condition = c[4];
    q.level = c[5];
    q.comp_type = c[6];
    q.comp_cond = c[7];
    q.comp_num = c[8];
    q.exp = c[9];
    q.gold = c[10];
    q.cash = c[11];
    q.skip_price = c[12];
    q.condition_icon = c[13];
    Questlist.Add(std::move(q));
  });
}
