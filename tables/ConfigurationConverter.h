#pragma once

#include "engine/core/Debug.h"
#include "tables/ConfigurationData.h"
#include "tables/RowFields.h"
#include "tables/Table.h"
#include "tables/TextCase.h"

#include <string>
#include <string_view>
#include <unordered_map>

// Fills a configuration record from a keyword/value table: each row names a field (any letter case)
// and gives its value; a later row for the same field wins.
class ConfigurationConverter {
public:
    template <class Record>
    static Record ConverterRowColumn(const Table<ConfigurationData>& table);

    // The text one row hands to the field's conversion: "{v0,v1,...}" for arrays, value 0 otherwise.
    static std::string ValueText(const ConfigurationData& row, bool arrayField);
    static bool IsArrayField(FieldType type);
};

template <class Record>
Record ConfigurationConverter::ConverterRowColumn(const Table<ConfigurationData>& table) {
    std::unordered_map<std::string, const RowField<Record>*> fieldsByName;
    for (const RowField<Record>& field : Record::Fields()) {
        fieldsByName.try_emplace(LowerAscii(field.name), &field);
    }

    Record record{};
    for (const auto& [key, row] : table) {
        const auto found = fieldsByName.find(LowerAscii(row.keyword));
        if (found == fieldsByName.end())
            continue;
        const RowField<Record>& field = *found->second;
        if (row.value.empty()) {
            engine::Debug::LogWarning("Configuration keyword " + row.keyword +
                                      " has no value; the row is skipped");
            continue;
        }
        if (field.apply == nullptr) {
            engine::Debug::LogError(std::string("정의되지 않은 타입입니다. 타입:") + field.typeName);
            continue;
        }
        field.apply(record, ValueText(row, IsArrayField(field.type)));
    }
    return record;
}
