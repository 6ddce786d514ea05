#pragma once
// A fresh engine with the built-in folders registered over a private assets folder, and every
// piece of language state back at its start: no tables, English, nothing saved, no loaders.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/language/LocalTableList.h"
#include "core/language/LocalTableSetter.h"
#include "core/language/SavedLanguage.h"
#include "core/resources/ResourceFixture.h"
#include "core/state/SharedObject2.h"
#include "platform/Resources.h"

namespace testenv {

class LanguageTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    UseBuiltinDocuments();
  }
  /// Documents come from the built-in folders.
  static void UseBuiltinDocuments() {
    SharedObject2::GetInstance()->SetResourceScheme(ResourceManagementScheme::RESOURCES);
  }
  /// A private assets folder with every built-in folder registered under it.
  void UseTempFolders() {
    UseTempAssets();
    RegisterBuiltinFolders();
  }
  /// Writes `file` (name with extension) into the document folder of `lang` ("en", "kr", ...).
  void WriteDoc(const std::string& lang, const std::string& file, const std::string& text) {
    WriteAsset("ResourceBundle/doc/" + lang + "/" + file, text);
  }
  /// The four languages of the sample data.
  static constexpr LOCAL_LANGUAGE kSampleLanguages[] = {LOCAL_LANGUAGE::EN, LOCAL_LANGUAGE::KR,
                                                        LOCAL_LANGUAGE::CN, LOCAL_LANGUAGE::JP};
  /// A fresh client reading the built-in sample documents of `language`.
  static void UseSampleLanguage(LOCAL_LANGUAGE language) {
    ResetClientState();
    UseBuiltinDocuments();
    RegisterBuiltinFolders();
    LocalHelper::Init(language);
  }
};

}  // namespace testenv
