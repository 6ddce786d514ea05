#pragma once
// The step that the casting answer and the raid-fish choice share once they have stored the
// hooked fish's record: both rage tables on "SceneManager" read the documents the record names.
struct cFishInfo;

/// Calls ReadTable of the RageTable with the record's m_RageTable and of the RageValueTable
/// with its m_RageValueTable (an absent name loads nothing). A table missing from
/// "SceneManager" is logged and skipped.
void ReadFishRageTables(const cFishInfo& fish);
