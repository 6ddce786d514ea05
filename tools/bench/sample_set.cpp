// Loading the whole sample data set of one language, cold: the localised texts, every CSV table
// and every XML document (with the character models and sounds the documents name), into fresh
// stores with emptied resource caches. At 1x (the shipped set) and 10x (every record, row and
// entry repeated ten times), to show the cost grows with the data and not faster.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/InstallApp.h"
#include "app/assets/AssetLoad.h"
#include "core/InstallCore.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/language/LocalTableList.h"
#include "core/language/LocalTableSetter.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "data/InstallData.h"
#include "data/aquarium/AquaBackTable.h"
#include "data/aquarium/AquaFishMoveParse.h"
#include "data/aquarium/AquaIconTable.h"
#include "data/fishing/AutoBaitTable.h"
#include "data/fishing/BundleFishRotate.h"
#include "data/fishing/GlobalTable.h"
#include "data/fishing/LevBasicState.h"
#include "data/fishing/LoadBaitBuffScript.h"
#include "data/fishing/LuckyCasting.h"
#include "data/fishing/LuckyCasting2.h"
#include "data/fishing/ReelSpoolSoundTable.h"
#include "data/tables/BanWordList.h"
#include "data/tables/DailyQuests.h"
#include "data/tables/ExpTable.h"
#include "data/tables/HidenCollectionTable.h"
#include "data/tables/LoadingFishInfo.h"
#include "data/tables/LoadingTipTable.h"
#include "data/tables/LocalCashPrice.h"
#include "data/tables/ReadPackageItemIcon.h"
#include "data/tables/SettingTable.h"
#include "data/tables/SkillTable.h"
#include "data/tables/TutorialTextInfo.h"
#include "data/tables/VibratorData.h"
#include "data/xml/XmlDatabase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/Settings.h"

namespace fs = std::filesystem;

namespace {

// The shipped assets are only read here. The benchmark loads from a copy made under the temp
// folder, so scaling never touches them.
const fs::path kAssets = TW_DEFAULT_ASSETS_DIR;

// Binary mode keeps line ends as they are, so text.size() is the file's size in bytes. A file that
// can't be opened comes back as an empty string.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// An ofstream doesn't make missing folders, so the parents are created first. A file already at
// the path is replaced.
void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Every record of an XML document `times` times; copy r has its index attributes moved by r * stride
// (the character animations stay numbered 0 .. n - 1).
std::string ScaleXml(const std::string& text, int times, int stride) {
  // The records are what lies between the end of the root's opening tag and the last closing tag.
  // The search for the root starts after "?>", so the document needs an XML declaration, with the
  // root element as the next tag.
  const std::size_t open = text.find('>', text.find('<', text.find("?>") + 2)) + 1;
  const std::size_t close = text.rfind("</");
  const std::string body = text.substr(open, close - open);
  std::string out = text.substr(0, open);
  // The pattern also matches inside longer attribute names that end in index, so those numbers
  // move too. The iterators below point into body and this regex, so both must outlive the loop.
  const std::regex index(R"re(index="(\d+)")re");
  for (int r = 0; r < times; ++r) {
    std::string copy;
    auto last = body.cbegin();
    for (std::sregex_iterator it(body.begin(), body.end(), index), end; it != end; ++it) {
      copy.append(last, (*it)[0].first);
      // With a stride of 100000, index="7" stays 7 in copy 0 and becomes 200007 in copy 2. Copies
      // can't collide while the original numbers stay below the stride. At 100 copies the largest
      // shift is 99 * 100000 = 9,900,000, well within an int.
      copy += "index=\"" + std::to_string(std::stoi((*it)[1].str()) + r * stride) + "\"";
      last = (*it)[0].second;
    }
    // The text after the last match, or the whole body when nothing matched, still has to be
    // added.
    copy.append(last, body.cend());
    out += copy;
  }
  return out + text.substr(close);
}

// Every data row of a CSV table `times` times.
std::string ScaleCsv(const std::string& text, int times) {
  // The header line is kept once. Without any line end find gives npos, which wraps to 0 here, and
  // the whole text then counts as rows.
  const std::size_t header = text.find('\n') + 1;
  std::string out = text.substr(0, header);
  std::string rows = text.substr(header);
  // A last row without a line end would run into the first row of the next copy: "a,1" twice would
  // read "a,1a,1".
  if (!rows.empty() && rows.back() != '\n') rows += '\n';
  for (int r = 0; r < times; ++r) out += rows;
  return out;
}

// Every entry of a JSON array `times` times.
std::string ScaleJson(const std::string& text, int times) {
  // The cut runs from the first '[' to the last ']', so nested arrays stay whole and anything
  // outside the outer brackets is dropped. "[1,2]" twice gives "[1,2,1,2]". The array must hold at
  // least one entry, as the commas between copies are written regardless.
  const std::size_t open = text.find('[') + 1;
  const std::size_t close = text.rfind(']');
  const std::string entries = text.substr(open, close - open);
  std::string out = "[";
  for (int r = 0; r < times; ++r) out += (r ? "," : "") + entries;
  return out + "]";
}

// The sample set of English, `times` over, in its own assets folder; returns its size in bytes.
std::size_t MakeSampleSet(const fs::path& root, int times) {
  std::size_t bytes = 0;
  const fs::path docs = kAssets / "ResourceBundle/doc/en";
  for (const auto& entry : fs::directory_iterator(docs)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    std::string text = Read(entry.path());
    // At 1x each file is copied byte for byte. balance.xml is left as it is at every scale.
    // Animation.xml moves by 6 per copy, so numbers 0 to 5 go on as 6 to 11 in copy 1 and leave no
    // gaps; the other documents only need numbers that don't meet.
    if (times > 1 && ext == ".xml" && name != "balance.xml") {
      text = ScaleXml(text, times, name == "Animation.xml" ? 6 : 100000);
    } else if (times > 1 && ext == ".csv") {
      text = ScaleCsv(text, times);
    } else if (times > 1 && ext == ".json") {
      text = ScaleJson(text, times);
    }
    Write(root / "ResourceBundle/doc/en" / name, text);
    bytes += text.size();
  }
  // The models, pictures and sounds are copied once at every scale, since the repeated records go
  // on naming the same files. Their paths relative to the assets folder are kept, so those names
  // still resolve.
  for (const char* folder : {"2D", "3D", "Sounds"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
      if (!entry.is_regular_file()) continue;
      const fs::path to = root / fs::relative(entry.path(), kAssets);
      const std::string text = Read(entry.path());
      Write(to, text);
      bytes += text.size();
    }
  }
  return bytes;
}

// Run before each timed pass, so that every pass reads and parses the files again and doesn't find
// the results of the one before.
void ResetStores() {
  ResetDataState();
  LocalHelper::ResetForTests();
  LocalTableList::ResetForTests();
  engine::Resources::BuiltIn().ClearCache();
}

void BM_LoadSampleSet(benchmark::State& state) {
  const int times = static_cast<int>(state.range(0));
  // Each scale has a folder of its own. It is removed first, because a run that was stopped early
  // may have left files there that would be loaded along with the new ones.
  const fs::path root = fs::temp_directory_path() / ("tw-bench-sample-set-" + std::to_string(times));
  fs::remove_all(root);
  const std::size_t bytes = MakeSampleSet(root, times);

  engine::Log::SetConsoleEnabled(false);
  // The assets folder is switched to the copy before anything is installed or loaded.
  engine::Settings::Set("assets.dir", root.string());
  engine::Scenes::ResetForTests();
  engine::Runtime::Reset();
  Subsystems::Reset();
  InstallCore();
  InstallData();
  InstallApp();
  ResourceMgrEx::Instance().resourceBundle.clear();
  for (int i = 0; i < kResourceIdxCount; ++i) {
    const auto idx = static_cast<RESOURCE_IDX>(i);
    ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
  }
  SharedObject2::GetInstance()->SetResourceScheme(ResourceManagementScheme::RESOURCES);

  // Declared after the set-up, so only messages from the passes are counted, all of them together,
  // for the "problems" counter.
  engine::LogCapture log;  // a sound set loads without a line
  for (auto _ : state) {
    state.PauseTiming();
    ResetStores();
    state.ResumeTiming();
    LocalHelper::Init(LOCAL_LANGUAGE::EN);
    engine::GameObject* manager = engine::GameObject::Create("SceneManager");
    // Adding the components only puts the tables in place; most of the reading happens when the
    // frames below are stepped. LoadingFishInfo is also asked directly for its two files.
    manager->AddComponent<AssetLoad>();
    manager->AddComponent<CConvertKorean>();
    manager->AddComponent<SettingTable>();
    manager->AddComponent<DailyQuests>();
    manager->AddComponent<TutorialTextInfo>();
    manager->AddComponent<ExpTable>();
    manager->AddComponent<LoadingTipTable>();
    manager->AddComponent<LocalCashPrice>();
    manager->AddComponent<ReadPackageItemIcon>();
    manager->AddComponent<HidenCollectionTable>();
    manager->AddComponent<BanWordList>();
    manager->AddComponent<VibratorData>();
    manager->AddComponent<SkillTable>();
    manager->AddComponent<GlobalTable>();
    manager->AddComponent<LevBasicState>();
    manager->AddComponent<LuckyCasting>();
    manager->AddComponent<LuckyCasting2>();
    manager->AddComponent<AutoBaitTable>();
    manager->AddComponent<LoadBaitBuffScript>();
    manager->AddComponent<ReelSpoolSoundTable>();
    manager->AddComponent<BundleFishRotate>();
    manager->AddComponent<AquaBackTable>();
    manager->AddComponent<AquaFishMoveParse>();
    manager->AddComponent<AquaIconTable>();
    auto* fish = manager->AddComponent<LoadingFishInfo>();
    fish->LoadingFishInfoFileM();
    fish->LoadingFishInfoFileF();
    engine::Runtime::Get().StepFrames(2);  // the tables' starts, and the one read a frame later
    XmlDatabase::GetInstance()->InitXmlData();
    benchmark::DoNotOptimize(XmlDatabase::GetInstance()->GetFishInfoCount());
    // Taking the objects down isn't part of a load. Without it each pass would leave another
    // SceneManager with all its tables behind. The timer has to run again at the end of the body,
    // as the next pass begins by pausing it.
    state.PauseTiming();
    engine::DestroyImmediate(manager);
    state.ResumeTiming();
  }
  // The size counts the whole copied set, pictures and sounds included, so the rate is the set's
  // size over the load time and not the bytes really read.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  state.counters["fish"] = XmlDatabase::GetInstance()->GetFishInfoCount();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["problems"] = log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error);
  Subsystems::Reset();
  engine::Runtime::Reset();
  fs::remove_all(root);
}
// The argument is the number of copies, ten times more at each step, so a time that grows much
// more than tenfold between two rows means the cost rises faster than the data.
BENCHMARK(BM_LoadSampleSet)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
