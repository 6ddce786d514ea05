#pragma once
// Runs the handler a dispatch row names with an answer built from `body`, as the dispatcher
// would hand it over.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "net/dispatch/DispatchTable.h"
#include "platform/AnswerDocument.h"

namespace testenv {

inline testing::AssertionResult CallRowHandler(PacketAnalyzer_fishing& analyzer, const std::string& resId,
                                               nlohmann::json body,
                                               std::optional<eScene> scene = std::nullopt) {
  body["res_id"] = resId;
  const std::string text = body.dump();
  const DispatchRow* row = DispatchTable::Find(resId);
  if (!row) return testing::AssertionFailure() << "no row " << resId;
  std::string error;
  const auto answer = engine::AnswerDocument::Parse(text, error);
  if (!answer) return testing::AssertionFailure() << error;
  PacketReply reply{analyzer, *answer, text, resId, *row, scene};
  if (!DispatchTable::Call(row->handler, reply)) return testing::AssertionFailure() << "unbound " << resId;
  return testing::AssertionSuccess();
}

}  // namespace testenv
