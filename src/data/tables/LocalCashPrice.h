#pragma once
// The store prices of the cash products, by product index, from "Price_Table"; loaded once.
#include <memory>
#include <string>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct LocalCashInfo {
  engine::OptString idx;  ///< cash product index
  engine::OptString ioscash;
  engine::OptString iosprice;
  engine::OptString googlecash;
  engine::OptString googleprice;
  engine::OptString nstorecash;
  engine::OptString nstoreprice;
};

class LocalCashPrice : public engine::Component {
 public:
  CSVReader reader;

  void Start() override;
  /// The price of the first row whose idx equals `cash`; "" when none does.
  static std::string GetiOSPrice(const std::string& cash);
  static std::string GetGooglePrice(const std::string& cash);
  static std::string GetNstorePrice(const std::string& cash);
  static std::shared_ptr<const std::vector<LocalCashInfo>> LocalCashlist() { return rows_.rows(); }

  static void ResetForTests() { rows_.Clear(); }

 private:
  static inline KeyedRows<LocalCashInfo, engine::OptString> rows_{&LocalCashInfo::idx};
};
