#pragma once
// The reel-spool loop sound for each band of reeling speed, from "Spool_sounds". Appended to
// when it starts.
#include <string>
#include <vector>

#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct ReelSpoolSoundInfo {
  engine::OptString soundidx;  ///< sound id
  engine::OptString min_dis;   ///< the band's start, included
  engine::OptString max_dis;   ///< the band's end, excluded
};

class ReelSpoolSoundTable : public engine::Component {
 public:
  static constexpr const char* kDefaultSound = "69";
  CSVReader reader;

  void Start() override;
  /// The sound id of the last row whose band holds `speed` (min_dis <= speed < max_dis); "69"
  /// when none does. A band bound that is no number matches no speed.
  static std::string GetCurrentSpeedSound(float speed);
  static const std::vector<ReelSpoolSoundInfo>& SpoolSoundlist() { return rows_; }

  static void ResetForTests() { rows_.clear(); }

 private:
  static inline std::vector<ReelSpoolSoundInfo> rows_;
};
