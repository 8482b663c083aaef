/*
 * Renders the stored values of a configuration row as one cell text. IsArrayField tells which
 * field types need the braced list that ConvertCell splits again.
 */
#include "tables/ConfigurationConverter.h"

std::string ConfigurationConverter::ValueText(const ConfigurationData& row, bool arrayField) {
    if (row.value.empty())
        return {};
    if (!arrayField)
        return row.value.front();
    // The values "1", "2" and "3" give "{1,2,3}". A comma inside a value later acts as a separator
    // too.
    std::string text = "{" + row.value.front();
    for (std::size_t i = 1; i < row.value.size(); ++i)
        text += "," + row.value[i];
    return text + "}";
}

bool ConfigurationConverter::IsArrayField(FieldType type) {
    switch (type) {
        case FieldType::IntArray:
        case FieldType::FloatArray:
        case FieldType::EnumArray:
        case FieldType::DefaultArray:
        case FieldType::Vector2Array:
        case FieldType::Vector3Array:
        case FieldType::Vector4Array:
            // A single vector or color is no array here, so ValueText called with this answer
            // takes all its components from the first value.
            return true;
        default:
            return false;
    }
}
