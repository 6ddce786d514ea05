/*
 * Reports the DEFAULT language and stores nothing.
 */
#include "core/interfaces/ISavedLanguage.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForSavedLanguage final : public ISavedLanguage {
 public:
  LOCAL_LANGUAGE SavedLanguage() override {
    Subsystems::LogUnboundCall("ISavedLanguage.SavedLanguage");
    return LOCAL_LANGUAGE::DEFAULT;
  }
  // The language is discarded, so a SavedLanguage call made right after this one still returns
  // LOCAL_LANGUAGE::DEFAULT, whatever was passed in.
  void SetSavedLanguage(LOCAL_LANGUAGE) override {
    Subsystems::LogUnboundCall("ISavedLanguage.SetSavedLanguage");
  }
};

}  // namespace

ISavedLanguage& ISavedLanguage::StandIn() {
  static StandInForSavedLanguage standIn;
  return standIn;
}
