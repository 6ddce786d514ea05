#pragma once
// The "balance" document: bite times, casting rotation, grade values, the fight patterns and the
// fight's correction factors, limits and angles. Elements are matched by exact name anywhere in
// the tree; their attributes are read by position.
#include <pugixml.hpp>

class XmlDatabase;
class GameDataObject;

class BalanceDocument {
 public:
  /// Walks the tree under `root` depth first and writes every known element's values. A
  /// repeated element writes its fields again; each "Pattern" adds the next pattern.
  static void Read(pugi::xml_node root, XmlDatabase& db, GameDataObject& data);
};
