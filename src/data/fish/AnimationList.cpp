/*
 * Appends the usable file names of the animation document to the list in SharedObject2, which is
 * not emptied first, so a second start adds them again.
 */
#include "data/fish/AnimationList.h"

#include <memory>
#include <string>

#include "core/state/SharedObject2.h"
#include "data/csv/GameTable.h"
#include "platform/Log.h"

void AnimationList::Start() {
  auto& list = SharedObject2::GetInstance()->AnimationList;
  gametable::Read(reader, "animation_list");
  gametable::ForEachRow(reader, 1, [&](const CSVRow& c) {
    const engine::OptString& file = c[2];
    // Absence is tested first because the other two checks read the string.
    if (!file || file->empty() || *file == "NULL") return;
    auto info = std::make_shared<AniInfo>();
    info->filename = file;
    list.push_back(std::move(info));
  });
  engine::Log::Debug("aa " + std::to_string(list.size()));
}
