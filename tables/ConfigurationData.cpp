/*
 * Builds the field list of a keyword/value row on the first call and shares it afterwards.
 */
#include "tables/ConfigurationData.h"

const RowFields<ConfigurationData>& ConfigurationData::Fields() {
    static const RowFields<ConfigurationData> fields{
        ROW_FIELD(ConfigurationData, index),
        ROW_FIELD(ConfigurationData, keyword),
        ROW_FIELD(ConfigurationData, value),
    };
    return fields;
}
