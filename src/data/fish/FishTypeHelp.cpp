/*
 * Reloads the help texts into three static lists by fish type, clearing them first so that no text
 * of the former language stays after a reload.
 */
#include "data/fish/FishTypeHelp.h"

#include "data/csv/GameTable.h"

void FishTypeHelp::SetTabel() {
  Type1FishInfolist.clear();
  Type2FishInfolist.clear();
  Type3FishInfolist.clear();
  gametable::Read(reader, "Fish_Type_Comment");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    FishTypeHelpInfo info{c[0], c[1]};
    // List numbers run one below the idx: a row with idx "3" goes to Type2FishInfolist.
    if (info.idx == "2") {
      Type1FishInfolist.push_back(std::move(info));
    } else if (info.idx == "3") {
      Type2FishInfolist.push_back(std::move(info));
    } else if (info.idx == "4") {
      Type3FishInfolist.push_back(std::move(info));
    }
  });
}
