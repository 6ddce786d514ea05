#pragma once
// Dresses another player's model from a part record. The caller chooses, shows and animates the
// gendered model and fills m_PartsData first.
#include <string>

#include "platform/GameObject.h"

/// Item ids of a character's parts; an empty one means none.
struct PartsData {
  std::string m_Sex;  ///< "M" or "F"; the caller has already chosen the model by it
  std::string m_Rod;
  std::string m_Hair;
  std::string m_Top;
  std::string m_Pants;
};

class Set3DCharParts {
 public:
  static inline PartsData m_PartsData;

  /// Loads the parts of m_PartsData onto `actor` in the order rod, hair, pants, top. A null actor
  /// logs "acotr null" and loads nothing.
  static void Create3DCharParts(engine::GameObject* actor);

  static void Reset() { m_PartsData = {}; }
};
