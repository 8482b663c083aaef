#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>
#include <string>

// A window template row, whichever of the two template tables it comes from.
class iUIPrefab {
public:
    virtual ~iUIPrefab() = default;
    virtual std::int32_t GetIndex() const = 0;
    virtual const std::string& GetPath() const = 0;
    virtual bool GetBundle() const = 0;  // loaded from an asset bundle; only the value 1 counts
    virtual PreLoadType GetPreloadState() const = 0;
};

struct UIPrefabRow : iUIPrefab {
    std::int32_t index = 0;
    std::int32_t bundle = 0;
    std::int32_t preloadstate = 0;
    std::string path;

    std::int32_t GetIndex() const override { return index; }
    const std::string& GetPath() const override { return path; }
    bool GetBundle() const override { return bundle == 1; }
    PreLoadType GetPreloadState() const override { return static_cast<PreLoadType>(preloadstate); }
};

// A downloaded window template ("uiprefab.csv" in the tables bundle; ids from 30000).
struct UIPrefabTable : UIPrefabRow {
    static const RowFields<UIPrefabTable>& Fields();
};

// A built-in window template ("uiprefab.csv" among the built-in resources; ids below 30000).
struct ResourceUIPrefabTable : UIPrefabRow {
    static const RowFields<ResourceUIPrefabTable>& Fields();
};
