#pragma once
// The pieces of the asset-archive update that need no frame loop: the archive table, the
// remembered hashes, the download list and the progress shown while downloading.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/launcher/CDNConfig.h"  // the content server's own records, kept beside the update
#include "core/state/GlobalEnums.h"
#include "platform/ArchiveManifest.h"

/// One downloadable archive and the index it is registered under.
struct ArchiveSlot {
  std::string_view file;
  RESOURCE_IDX idx;
};

/// The downloadable archives in the order they are opened.
inline constexpr std::array<ArchiveSlot, 13> kArchiveSlots{{
    {"fish.twk", RESOURCE_IDX::FISH_MODEL},
    {"rod.twk", RESOURCE_IDX::ROD},
    {"float.twk", RESOURCE_IDX::FLOAT},
    {"stage.twk", RESOURCE_IDX::STAGE},
    {"item.twk", RESOURCE_IDX::ITEM},
    {"doc_en.twk", RESOURCE_IDX::DOC_EN},
    {"doc_kr.twk", RESOURCE_IDX::DOC_KR},
    {"doc_cn.twk", RESOURCE_IDX::DOC_CN},
    {"doc_jp.twk", RESOURCE_IDX::DOC_JP},
    {"ui_kr.twk", RESOURCE_IDX::UI_KR},
    {"ui_cn.twk", RESOURCE_IDX::UI_CN},
    {"ui_en.twk", RESOURCE_IDX::UI_EN},
    {"ui_jp.twk", RESOURCE_IDX::UI_JP},
}};

bool IsKnownArchive(std::string_view name);

/// Preference key of the remembered hashes, and the folder below the persistent data.
inline constexpr std::string_view kRememberedHashesKey = "assetbundle_ver";
inline constexpr std::string_view kDownloadFolderName = "DonwloadAssets";
std::filesystem::path DownloadFolder();

using HashMap = std::map<std::string, std::string>;

/// The remembered hashes from their preference text; empty when absent, and (logged) when the
/// text is damaged, so everything is fetched again. Non-text values are skipped.
HashMap ReadRememberedHashes(std::string_view text);
std::string WriteRememberedHashes(const HashMap& hashes);

struct DownloadPlan {
  std::vector<std::string> downloads;  ///< manifest order
  /// Every known manifest archive with its new hash, and every stored archive the manifest no
  /// longer lists with the hash remembered when it was stored: the hash each archive is opened by.
  HashMap updated;
};

/// Archives whose manifest hash differs from the remembered one (or is not remembered). Names
/// outside the archive table are left out and logged; a remembered archive the manifest no
/// longer lists keeps its remembered hash (logged), so the copy stored earlier is still opened.
DownloadPlan PlanDownloads(const engine::ArchiveManifest& manifest, const HashMap& remembered);

/// The bar's value while archive `i` of `n` downloads: the larger of `current` and
/// i/n + f/n, f being the received share (at least 0.1; 0 while the length is unknown).
float DownloadProgress(int i, int n, long long received, long long expected, float current);
/// The label beside the bar: the value times 100 with two decimals and a percent sign.
std::string ProgressLabel(float value);
