#pragma once
// The size bands that turn a fish's measured size into the scale of its model: "fish_size" for the
// landing, release and model screens, "fish_size_Aqua" for the aquariums. Loaded once, when the
// component starts.
#include <string>
#include <vector>

#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct FishSize {
  engine::OptString min;
  engine::OptString max;
  engine::OptString render_min;
  engine::OptString render_max;
};

class FishSizeTable : public engine::Component {
 public:
  static inline std::vector<FishSize> FishSizelist;
  static inline std::vector<FishSize> m_FishSizeAquaList;

  CSVReader fishsize_script;
  CSVReader fishsizeAqua_script;
  CSVReader* m_Script = nullptr;  ///< the reader in use

  void Start() override;
  /// render_min + (h - min) / (max - min) x (render_max - render_min) of the first band with
  /// min <= h <= max; 1 (with a log line) when no band holds h. A band whose bounds are not
  /// numbers holds nothing; a band with min equal to max gives render_min.
  static float GetFishScale(float h);
  /// The same over the aquarium bands.
  static float GetFishAquaScale(float h);

  static void ResetForTests() {
    FishSizelist.clear();
    m_FishSizeAquaList.clear();
  }
};
