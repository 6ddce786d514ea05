#pragma once
// The synthesis screen's two requests. Each appends its pending record and stores nothing else.
#include <string>

class SynthPackets {
 public:
  /// "synth_info" for the main item.
  static void SendSynthInfo(const std::string& issueSeq);
  /// "synth_exec": the main item and the material it consumes.
  static void SendSynthStart(const std::string& mainSeq, const std::string& prodSeq);
};
