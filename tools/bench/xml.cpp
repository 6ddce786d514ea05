// XML loading beside pugixml's own parse of the same text (the least a load must do), and the
// id lookups the fight calls per frame, at n, 10n and 100n records:
//   fish load     "Fish" with n fish: parse and records, over pugixml's default parse alone; beside
//                 it pugixml's parse in place (as the load parses) and rapidxml's, where installed
//   sound list    "Sounds" with n sounds, then the clip list built from them
//   lookups       a fish by file name, a model by item id (present and absent)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <pugixml.hpp>
#if __has_include(<rapidxml/rapidxml.hpp>)
#include <rapidxml/rapidxml.hpp>
#define TW_HAVE_RAPIDXML 1
#endif
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/state/SharedObject2.h"
#include "data/items/CTotalLoad.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlDocument.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {

const int kScale[] = {1, 10, 100};

using bench::Measure;

std::string FishDoc(int n) {
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FishList>\n";
  for (int i = 0; i < n; ++i) {
    const std::string id = std::to_string(1000 + i);
    s += "  <Fish index=\"" + id + "\" file=\"f" + id +
         "_01_01\" category=\"13\" name=\"Silver Herring\" ename=\"Silver Herring\" min_weight=\"0.2\" "
         "max_weight=\"1.5\" min_length=\"10\" max_length=\"40\" rarity=\"1\" pattern=\"1\" fire=\"0\" "
         "ice=\"0\" "
         "earth=\"0\" aqua_pattern=\"1\" desc=\"A quick fish of the shallows.\\nIt bites at dawn.\" "
         "favorite_bait=\"bait_001\\nbait_004\" gold=\"120\" live_stage=\"1-1\" life=\"200\" strength=\"21\" "
         "move_speed=\"1.5\" start_tension=\"40\" sbg_recovery=\"1.0\" fish_type=\"2\" rage_table=\"rage_2\" "
         "rage_value_table=\"rage_value_2\" def=\"5\" reel_res=\"0.2\" impact=\"4\" min_path=\"1\" "
         "max_path=\"4\" "
         "min_speed=\"1.0\" max_speed=\"3.0\" tension_regi_descend=\"0.1\" />\n";
  }
  return s + "</FishList>\n";
}

std::string SoundDoc(int n) {
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SoundList>\n";
  for (int i = 0; i < n; ++i)
    s += "  <Sound index=\"" + std::to_string(i) + "\" file=\"sfx_" + std::to_string(i) +
         "\" loop=\"0\" desc=\"a sound\" />\n";
  return s + "</SoundList>\n";
}

void Header(const char* title, const char* a, const char* b) {
  std::printf("\n%s\n%10s %14s %10s %14s %10s\n", title, "n", a, "ratio", b, "x");
}

void Row(int n, double us, double& prev, double other) {
  if (prev > 0)
    std::printf("%10d %14.1f %10.2f %14.1f %10.2f\n", n, us, us / prev, other, us / other);
  else
    std::printf("%10d %14.1f %10s %14.1f %10.2f\n", n, us, "-", other, us / other);
  prev = us;
  std::fflush(stdout);
}

void FishLoad(int reps) {
  std::printf(
      "\nfish load: \"Fish\" read into records (x: over pugixml's parse alone)\n%10s %12s %8s %8s "
      "%12s %12s %8s %12s %8s\n",
      "n", "load (us)", "ratio", "x", "parse (us)", "in place", "x", "rapidxml", "x");
  double prev = 0;
  for (int k : kScale) {
    const int n = 600 * k;
    const std::string text = FishDoc(n);
    // Best of many: the machine is shared, and the smallest load is a fraction of a millisecond.
    const double parse = Measure(reps, nullptr, [&] {
      pugi::xml_document doc;
      if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) std::abort();
    });
    // The in-place parses take a copy of the text each, untimed, as the load does.
    std::string owned;
    const double inPlace = Measure(
        reps, [&] { owned = text; },
        [&] {
          pugi::xml_document doc;
          if (!doc.load_buffer_inplace(owned.data(), owned.size() + 1, pugi::parse_default,
                                       pugi::encoding_utf8))
            std::abort();
        });
    double rapid = 0;
#if defined(TW_HAVE_RAPIDXML)
    rapid = Measure(
        reps, [&] { owned = text; },
        [&] {
          rapidxml::xml_document<> doc;
          doc.parse<0>(owned.data());
          if (!doc.first_node()) std::abort();
        });
#endif
    // The load parses in place the text it owns, as it does the asset's text; taking that text
    // stands for reading the asset, and is not timed.
    const double load = Measure(
        reps,
        [&] {
          XmlDatabase::ResetForTests();
          owned = text;
        },
        [&] {
          XmlDatabase::GetInstance()->ChildFishInfoElement(xmldoc::ParseOwned(std::move(owned), "Fish"));
        });
    if (XmlDatabase::GetInstance()->GetFishInfoCount() != n) std::abort();
    char ratio[16] = "-";
    if (prev > 0) std::snprintf(ratio, sizeof ratio, "%.2f", load / prev);
    std::printf("%10d %12.1f %8s %8.2f %12.1f %12.1f %8.2f %12.1f %8.2f\n", n, load, ratio, load / parse,
                parse, inPlace, inPlace / parse, rapid, rapid / parse);
    std::fflush(stdout);
    prev = load;
  }
}

void SoundList() {
  Header("sound list: n sounds, then their clip list (x: over pugixml's parse alone)", "list (us)",
         "parse (us)");
  double prev = 0;
  for (int k : kScale) {
    const int n = 300 * k;
    const std::string text = SoundDoc(n);
    const double parse = Measure(3, nullptr, [&] {
      pugi::xml_document doc;
      if (!doc.load_buffer(text.data(), text.size())) std::abort();
    });
    const double list = Measure(
        3,
        [&] {
          XmlDatabase::ResetForTests();
          auto doc = xmldoc::Parse(text, "Sounds");
          XmlDatabase::GetInstance()->ChildSoundElement(doc->document_element());
        },
        [] { XmlDatabase::GetInstance()->LoadSoundList(); });
    Row(n, list, prev, parse);
  }
}

void Lookups() {
  std::printf("\nlookups: us per call\n%10s %14s %14s %14s\n", "n", "fish by file", "model by id",
              "absent id");
  for (int k : kScale) {
    const int n = 600 * k;
    XmlDatabase::ResetForTests();
    const std::string text = FishDoc(n);
    XmlDatabase* db = XmlDatabase::GetInstance();
    db->ChildFishInfoElement(xmldoc::ParseOwned(text, "Fish"));
    const std::string last = "f" + std::to_string(1000 + n - 1) + "_01_01";
    const int calls = std::max(20, 600000 / n);
    const double fish = Measure(3, nullptr, [&] {
      for (int i = 0; i < calls; ++i)
        if (!db->GetFishInfoByFishID(last)) std::abort();
    });
    SharedObject2* so = SharedObject2::GetInstance();
    so->equipListEx.assign(static_cast<std::size_t>(n), TotalInfo{});
    for (int i = 0; i < n; ++i) {
      so->equipListEx[static_cast<std::size_t>(i)].ItemId = "rod_" + std::to_string(i);
      so->equipListEx[static_cast<std::size_t>(i)].m3DRandering = "Rod_" + std::to_string(i);
    }
    so->equipListEx.shrink_to_fit();  // a list of its own, as a load leaves it
    const std::string lastItem = "rod_" + std::to_string(n - 1);
    const std::string absent = "rod_absent";
    const double model = Measure(3, nullptr, [&] {
      for (int i = 0; i < calls; ++i)
        if (CTotalLoad::Get3DEquip(lastItem).empty()) std::abort();
    });
    const double none = Measure(3, nullptr, [&] {
      for (int i = 0; i < calls; ++i)
        if (!CTotalLoad::Get3DEquip(absent).empty()) std::abort();
    });
    std::printf("%10d %14.3f %14.3f %14.3f\n", n, fish / calls, model / calls, none / calls);
    std::fflush(stdout);
  }
}

}  // namespace

// With "fish", only the fish load runs (for a profiler); "fish N" takes the best of N runs instead of
// 15 (one for an instruction count).
int main(int argc, char** argv) {
  engine::Log::SetConsoleEnabled(false);
  const bool fishOnly = argc > 1 && std::string(argv[1]) == "fish";
  FishLoad(fishOnly && argc > 2 ? std::max(1, std::atoi(argv[2])) : 15);
  if (fishOnly) return 0;
  SoundList();
  Lookups();
  engine::Runtime::Reset();
  return 0;
}
