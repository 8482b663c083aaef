/*
 * Reduces the content and tutorial switch tables to one value per key, taken from the column of
 * the chosen server domain. The domain is applied while rebuilding and not stored, so a change of
 * domain shows up in the getters after both rebuilds have run again.
 */
#include "tables/ContentsSwitchIndex.h"

#include "engine/core/Debug.h"

namespace {
template <class Row>
std::int32_t ValueFor(const Row& row, ContentsSwitchIndex::Domain domain) {
    switch (domain) {
        case ContentsSwitchIndex::Domain::Production:
            return row.Production;
        case ContentsSwitchIndex::Domain::Qa:
            return row.Qa;
        // Alpha (1) and Beta (2) land here along with Dev.
        default:
            return row.Dev;
    }
}
}  // namespace

void ContentsSwitchIndex::RebuildContents(const Table<ContentsTable>* table, Domain domain) {
    // Clearing before the null check means a missing table leaves an empty index, not the values
    // of an earlier load.
    mContentsWappingTable.Clear();
    if (table == nullptr)
        return;
    for (const auto& [key, row] : *table) {
        if (!mContentsWappingTable.TryAdd(row.contentsType, ContentsWappingTable{ValueFor(row, domain)})) {
            engine::Debug::LogError("contentsType already 데이터 타입 에러!");
        }
    }
}

void ContentsSwitchIndex::RebuildTutorials(const Table<ContentsTutorialTable>* table, Domain domain) {
    mContentsTutorialWappingTable.Clear();
    if (table == nullptr)
        return;
    for (const auto& [key, row] : *table) {
        if (!mContentsTutorialWappingTable.TryAdd(row.tutorial,
                                                  ContentsTutorialWappingTable{ValueFor(row, domain)})) {
            engine::Debug::LogError("ContentsTutorialTableWrapping already 데이터 타입 에러!");
        }
    }
}

std::int32_t ContentsSwitchIndex::GetContentsWappingTableValue(ContentsType type) const {
    const auto* row = mContentsWappingTable.Find(type);
    // A stored 0 and an unknown type give the same answer.
    return row ? row->value : 0;
}

std::int32_t ContentsSwitchIndex::GetContentsTutorialWappingTableValue(std::int32_t tutorialIndex) const {
    const auto* row = mContentsTutorialWappingTable.Find(tutorialIndex);
    return row ? row->value : 0;
}
