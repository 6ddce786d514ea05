#pragma once
// A private assets folder with every built-in folder registered, English documents, and an
// empty XML database.
#include <string>

#include "core/language/LanguageFixture.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlDocument.h"
#include "platform/Resources.h"

namespace testenv {

class XmlTest : public LanguageTest {
 protected:
  void SetUp() override {
    LanguageTest::SetUp();
    UseTempFolders();
  }
  static XmlDatabase& Db() { return *XmlDatabase::GetInstance(); }
  /// Writes `<name>.xml` of `lang` with `body` inside a root element.
  void Doc(const std::string& name, const std::string& body, const std::string& lang = "en") {
    WriteDoc(lang, name + ".xml", "<?xml version=\"1.0\"?>\n<Root>\n" + body + "\n</Root>\n");
    engine::Resources::BuiltIn().ClearCache();  // a document written again is read again
  }
};

}  // namespace testenv
