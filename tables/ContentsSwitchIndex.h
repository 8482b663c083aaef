#pragma once

#include "tables/ContentsTable.h"
#include "tables/ContentsTutorialTable.h"
#include "tables/ContentsWappingTable.h"
#include "tables/OrderedMap.h"
#include "tables/Table.h"

#include <cstdint>

// The switch values of contents and tutorials on the configured server domain.
class ContentsSwitchIndex {
public:
    // The server environments of the configuration asset; only Qa and Production have columns of
    // their own, every other domain reads the Dev column.
    enum class Domain : std::int32_t { Dev = 0, Alpha = 1, Beta = 2, Qa = 3, Production = 4 };

    void RebuildContents(const Table<ContentsTable>* table, Domain domain);  // ContentsTableWrapping
    void RebuildTutorials(const Table<ContentsTutorialTable>* table,
                          Domain domain);  // ContentsTutorialTableWrapping

    std::int32_t GetContentsWappingTableValue(ContentsType type) const;
    std::int32_t GetContentsTutorialWappingTableValue(std::int32_t tutorialIndex) const;

private:
    OrderedMap<ContentsType, ContentsWappingTable> mContentsWappingTable;
    OrderedMap<std::int32_t, ContentsTutorialWappingTable> mContentsTutorialWappingTable;
};
