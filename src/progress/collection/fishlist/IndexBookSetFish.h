#pragma once
// On the book's "IndexBookSetFish": places the loaded models of the fish list and of the fish
// information popup, starts the listed fish swimming, and keeps their scale at 1.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "progress/collection/fishlist/FishData.h"

class IndexBookSetFish : public engine::Component {
 public:
  /// The component in the open book; null when the book is not open.
  static IndexBookSetFish* Find();

  engine::Weak<engine::GameObject> m_Fish2;   ///< the row being filled
  std::vector<FishData> m_IndexBookFishList;  ///< in load order

  /// The book opens on the first collection.
  void Start() override;
  /// Puts back to 1 the scale of a listed model that is not exactly 1.
  void Update() override;

  /// Places one loaded model at 0-based `collectionIndex` of the fish list: rows of two, the
  /// name or the secret text, black when not caught, the cell's fish id.
  void SetIndexBookFish(engine::GameObject& indexBookFish, int collectionIndex, const std::string& fishName,
                        const std::string& collected, const std::string& fishID);
  void ResetIndexBookFishList() { m_IndexBookFishList.clear(); }
  /// Plays "<file name>_fishswim" on every listed model.
  void PlayAnimationIndexBookFish();
  /// Places the information popup's model, hidden until the loader shows it from its slot.
  void SetIndexBookDetailFish(const std::string& fishName, engine::GameObject& fishObj);
};
