/*
 * Lists both account-link fields, built on the first call and shared by later ones.
 */
#include "tables/BuiltInConfiguration.h"

const RowFields<BuiltInConfiguration>& BuiltInConfiguration::Fields() {
    static const RowFields<BuiltInConfiguration> fields{
        ROW_FIELD(BuiltInConfiguration, joinURL),
        ROW_FIELD(BuiltInConfiguration, forgotPassURL),
    };
    return fields;
}
