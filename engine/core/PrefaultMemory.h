#pragma once

#include <cstddef>

// Maps in the pages of a block that is about to be written from start to end, in one call rather
// than one page fault per page, and in large pages where the system keeps them on request. Only whole
// pages inside the block are touched; where the system offers no such call this does nothing. Worth it
// for blocks of many pages only.
namespace engine {

void PrefaultForWriting(void* block, std::size_t bytes);

}  // namespace engine
