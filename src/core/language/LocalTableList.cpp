#include "core/language/LocalTableList.h"

#include "core/language/LocalTableSetter.h"

namespace {

LocalTableList& StandIn() {
  static LocalTableList list;
  return list;
}

LocalTableList*& Installed() {
  static LocalTableList* list = nullptr;
  return list;
}

}  // namespace

void LocalTableList::SetLocalTabel() {
  // A reload may register a loader; index so the new entries are reached without a dangling
  // iterator.
  for (std::size_t i = 0; i < loaders_.size(); ++i) {
    if (LocalTableSetter* loader = loaders_[i].get()) loader->SetTabel();
  }
}

LocalTableList& LocalTableList::Active() {
  LocalTableList* list = Installed();
  return list ? *list : StandIn();
}

void LocalTableList::SetActive(LocalTableList* list) { Installed() = list; }

void LocalTableList::ResetForTests() {
  Installed() = nullptr;
  StandIn() = LocalTableList{};
}
