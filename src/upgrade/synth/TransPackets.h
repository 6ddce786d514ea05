#pragma once
// The transcendence screen's two requests. Each appends its pending record and stores nothing else.
#include <string>

class TransPackets {
 public:
  /// "trans_info" for the main item.
  static void SendTransInfo(const std::string& issueSeq);
  /// "trans_exec": the main item and the material it consumes.
  static void SendTransStart(const std::string& mainSeq, const std::string& prodSeq);
};
