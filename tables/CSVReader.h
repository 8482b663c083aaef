#pragma once

#include "engine/core/Debug.h"
#include "tables/CsvReadHelper.h"
#include "tables/LineEnds.h"
#include "tables/RowFields.h"
#include "tables/Table.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The binding of one header column to a row field.
template <class Row>
struct FieldTypeActionData {
    FieldType mType = FieldType::Unsupported;
    std::string_view mFieldName;                        // empty when the column binds no field
    void (*mAction)(Row&, std::string_view) = nullptr;  // none: the column is ignored
    std::optional<std::int32_t> (*mCellKey)(std::string_view) = nullptr;
    bool mHeaderIsExactName = false;  // the header cell spells the field as declared
};

// A column that reaches its field, as each row applies it.
template <class Row>
struct ColumnSetter {
    std::size_t mColumn = 0;
    void (*mAction)(Row&, std::string_view) = nullptr;
};

// Reads one CSV table text into rows. Two dialects share the cell rules: the bundle reader (Read)
// and the reader of built-in resources (ReadFromResource); they differ in line ends, the column
// count rule, how header cells must spell the fields, and key 0.
class CSVReader {
public:
    // Lines end at LF, CR or CRLF; a line whose column count differs from the header's is skipped.
    // A text without any line gives an empty table.
    template <class Row>
    static Table<Row> Read(std::string_view text);

    // Lines split at CRLF, LFCR, LF or CR; a line with fewer columns than the header is skipped, extra
    // columns are ignored; a value reaches the row only when its header cell spells the field exactly;
    // key 0 ends the reading with a log line naming `resourcePath`. At most one line gives none.
    template <class Row>
    static std::optional<Table<Row>> ReadFromResource(std::string_view text, std::string_view resourcePath);

    template <class Row>
    static std::vector<FieldTypeActionData<Row>> GetFieldTypeList(
        const std::vector<std::string_view>& header);

    // Calls `line(text)` for each line as a stream reader returns them.
    template <class Fn>
    static void ForEachStreamLine(std::string_view text, Fn&& line);
    // Calls `line(text)` for each line split at CRLF, LFCR, LF or CR, while it answers true; a text
    // without a separator is one line.
    template <class Fn>
    static void ForEachResourceLine(std::string_view text, Fn&& line);

    static bool IsReadableFieldType(FieldType type) {
        return type != FieldType::Unsupported && type != FieldType::Vector4;
    }
    static std::string LowerTrimmed(std::string_view text);
    // `lowered` becomes the text trimmed and in lower case, in place: a header of many cells allocates once.
    static void LowerTrimmedInto(std::string_view text, std::string& lowered);

private:
    static constexpr std::size_t kQuotedCellLength = 32;  // of a cell named in a log line

    // Each field of the row type by its trimmed lower-case name (the first of a name wins), built once.
    template <class Row>
    static const std::unordered_map<std::string, const RowField<Row>*>& FieldsByLowerName();

    // Lines after the header long enough for `columns` cells: an upper bound on the rows.
    static std::size_t CountRowCandidates(std::string_view text, std::size_t columns);
    // The row key, or none (with a warning) when the key cell cannot be a key.
    template <class Row>
    static std::optional<std::int32_t> ReadKey(const std::vector<FieldTypeActionData<Row>>& bindings,
                                               const std::vector<std::string_view>& columns, bool clean,
                                               std::string& scratch);
    // The bound columns with a setter, once per file rather than per row.
    template <class Row>
    static std::vector<ColumnSetter<Row>> GetColumnSetters(
        const std::vector<FieldTypeActionData<Row>>& bindings, bool builtIn);
    template <class Row>
    static void ReadLine(const std::vector<ColumnSetter<Row>>& setters,
                         const std::vector<std::string_view>& columns, bool clean, std::string& scratch,
                         Row& row);
};

template <class Row>
const std::unordered_map<std::string, const RowField<Row>*>& CSVReader::FieldsByLowerName() {
    static const std::unordered_map<std::string, const RowField<Row>*> byName = [] {
        std::unordered_map<std::string, const RowField<Row>*> names;
        for (const RowField<Row>& field : Row::Fields())
            names.try_emplace(LowerTrimmed(field.name), &field);
        return names;
    }();
    return byName;
}

template <class Row>
std::vector<FieldTypeActionData<Row>> CSVReader::GetFieldTypeList(
    const std::vector<std::string_view>& header) {
    const auto& fields = FieldsByLowerName<Row>();
    std::vector<FieldTypeActionData<Row>> bindings;
    bindings.reserve(header.size());
    std::string wanted;
    for (std::string_view cell : header) {
        FieldTypeActionData<Row> binding;
        LowerTrimmedInto(cell, wanted);
        if (const auto found = fields.find(wanted); found != fields.end()) {
            const RowField<Row>& field = *found->second;
            binding.mType = field.type;
            binding.mFieldName = field.name;
            binding.mCellKey = field.cellKey;
            binding.mHeaderIsExactName = cell == field.name;
            if (IsReadableFieldType(field.type)) {
                binding.mAction = field.apply;
            } else {
                engine::Debug::LogError("정의되지 않은 타입입니다.");
            }
        }
        bindings.push_back(binding);
    }
    return bindings;
}

template <class Row>
std::optional<std::int32_t> CSVReader::ReadKey(const std::vector<FieldTypeActionData<Row>>& bindings,
                                               const std::vector<std::string_view>& columns, bool clean,
                                               std::string& scratch) {
    if (bindings.empty() || bindings[0].mAction == nullptr)
        return 0;
    const std::string_view cell = clean ? CsvReadHelper::CleanCell(columns[0], scratch) : columns[0];
    const std::optional<std::int32_t> key = bindings[0].mCellKey(cell);
    if (!key)
        engine::Debug::LogWarning("Row skipped, its key is out of range: " +
                                  std::string(cell.substr(0, kQuotedCellLength)));
    return key;
}

template <class Row>
std::vector<ColumnSetter<Row>> CSVReader::GetColumnSetters(
    const std::vector<FieldTypeActionData<Row>>& bindings, bool builtIn) {
    std::vector<ColumnSetter<Row>> setters;
    for (std::size_t c = 0; c < bindings.size(); ++c) {
        // In a built-in file the value goes under the header's own spelling, so only an exact
        // spelling reaches the field.
        if (bindings[c].mAction != nullptr && (!builtIn || bindings[c].mHeaderIsExactName))
            setters.push_back({c, bindings[c].mAction});
    }
    return setters;
}

template <class Row>
void CSVReader::ReadLine(const std::vector<ColumnSetter<Row>>& setters,
                         const std::vector<std::string_view>& columns, bool clean, std::string& scratch,
                         Row& row) {
    for (const ColumnSetter<Row>& setter : setters) {
        const std::string_view cell = columns[setter.mColumn];
        setter.mAction(row, clean ? CsvReadHelper::CleanCell(cell, scratch) : cell);
    }
}

template <class Row>
Table<Row> CSVReader::Read(std::string_view text) {
    text = CsvReadHelper::SkipByteOrderMark(text);
    Table<Row> table;
    std::vector<FieldTypeActionData<Row>> bindings;
    std::vector<ColumnSetter<Row>> setters;
    std::vector<std::string_view> columns;
    std::string scratch;
    bool haveHeader = false;
    ForEachStreamLine(text, [&](std::string_view line) {
        // A blank line holds no key; a padded file must cost nothing per line.
        if (haveHeader && line.empty())
            return;
        const bool clean = CsvReadHelper::GetColumn(line, columns);
        if (!haveHeader) {
            bindings = GetFieldTypeList<Row>(columns);
            setters = GetColumnSetters(bindings, false);
            haveHeader = true;
            // Reserving up front spares the regrowth of a large table; lines too short for a row (blank
            // padding) reserve nothing.
            const std::size_t headerEnd = static_cast<std::size_t>(line.data() - text.data()) + line.size();
            table.Reserve(CountRowCandidates(text.substr(headerEnd), bindings.size()));
            return;
        }
        if (columns.size() != bindings.size())
            return;
        // The row is built in its place in the table; a repeated key starts its row afresh.
        const std::optional<std::int32_t> key = ReadKey(bindings, columns, clean, scratch);
        if (key)
            ReadLine(setters, columns, clean, scratch, table.ResetOrAdd(*key));
    });
    return table;
}

template <class Row>
std::optional<Table<Row>> CSVReader::ReadFromResource(std::string_view text, std::string_view resourcePath) {
    text = CsvReadHelper::SkipByteOrderMark(text);
    if (text.find_first_of("\r\n") == std::string_view::npos)
        return std::nullopt;

    Table<Row> table;
    std::vector<std::string_view> columns;
    std::string scratch;
    std::vector<FieldTypeActionData<Row>> bindings;
    std::vector<ColumnSetter<Row>> setters;
    bool haveHeader = false;
    // Lines are taken one at a time: a list of all of them would cost more than the text itself.
    ForEachResourceLine(text, [&](std::string_view line) {
        if (!haveHeader) {
            CsvReadHelper::GetColumn(line, columns);
            bindings = GetFieldTypeList<Row>(columns);
            setters = GetColumnSetters(bindings, true);
            haveHeader = true;
            return true;
        }
        if (line.empty())
            return true;
        const bool clean = CsvReadHelper::GetColumn(line, columns);
        if (columns.size() < bindings.size())
            return true;
        const std::optional<std::int32_t> key = ReadKey(bindings, columns, clean, scratch);
        if (!key)
            return true;
        if (*key == 0) {
            engine::Debug::LogError("Invalid TableIndex(0)!!! : " + std::string(resourcePath));
            return false;
        }
        ReadLine(setters, columns, clean, scratch, table.ResetOrAdd(*key));
        return true;
    });
    return table;
}

template <class Fn>
void CSVReader::ForEachStreamLine(std::string_view text, Fn&& line) {
    LineEnds ends(text);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = ends.Next(start);
        line(text.substr(start, end - start));
        if (end == text.size())
            return;
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

template <class Fn>
void CSVReader::ForEachResourceLine(std::string_view text, Fn&& line) {
    LineEnds ends(text);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = ends.Next(start);
        if (end == text.size()) {
            line(text.substr(start));
            return;
        }
        if (!line(text.substr(start, end - start)))
            return;
        const char next = end + 1 < text.size() ? text[end + 1] : '\0';
        const bool pair = (text[end] == '\r' && next == '\n') || (text[end] == '\n' && next == '\r');
        start = end + (pair ? 2 : 1);
    }
}
